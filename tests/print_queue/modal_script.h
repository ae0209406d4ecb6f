// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Answers the program's modal dialogs in order, as a person at the screen
// would: each handler gets the next modal dialog that comes up and works its
// controls. The dialogs are the real ones, on the real print queue.

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>

class ModalScript
{
public:
    using Handler = std::function<void(QWidget *dialog)>;

    ModalScript()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start(50);
    }

    void then(Handler handler) { m_handlers.push_back(std::move(handler)); }
    bool done() const { return m_handlers.empty(); }
    int handled() const { return m_handled; }

private:
    void poll()
    {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog || !dialog->isVisible() || dialog->property("tolvaneScriptSeen").toBool() || m_handlers.empty())
            return;
        dialog->setProperty("tolvaneScriptSeen", true);
        Handler handler = std::move(m_handlers.front());
        m_handlers.pop_front();
        ++m_handled;
        // Let the dialog finish showing before its controls are used.
        QTimer::singleShot(200, dialog, [dialog, handler] { handler(dialog); });
    }

    QTimer m_timer;
    std::deque<Handler> m_handlers;
    int m_handled = 0;
};
