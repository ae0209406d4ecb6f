// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/click_log/focus_return.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace focusReturn {

namespace {

// Watches the shown window until it is exposed or the time is up. No timer
// of its own: the first event after the time is up ends the watch.
class Watch : public QObject
{
public:
    static constexpr const char *Name = "focusReturnWatch";

    Watch(QWindow &shown, QWidget &mainWindow) : QObject(&shown), m_mainWindow(&mainWindow)
    {
        setObjectName(QLatin1StringView(Name));
        m_since.start();
        shown.installEventFilter(this);
    }

    void restart(QWidget &mainWindow)
    {
        m_mainWindow = &mainWindow;
        m_since.restart();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (m_since.hasExpired(WithinMs)) {
            end(watched);
        } else if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
            if (m_mainWindow) {
                m_mainWindow->show();
                m_mainWindow->raise();
                m_mainWindow->activateWindow();
            }
            end(watched);
        }
        return false;
    }

private:
    void end(QObject *watched)
    {
        watched->removeEventFilter(this);
        deleteLater();
    }

    QPointer<QWidget> m_mainWindow;
    QElapsedTimer m_since;
};

} // namespace

void backToMainWindow(QWidget &shown, QWidget &mainWindow)
{
    shown.winId(); // its window, which is what the window system exposes
    QWindow *window = shown.windowHandle();
    if (!window)
        return;
    // Found by name: a class without its own meta-object is any QObject to
    // findChild.
    const auto named = window->findChildren<QObject *>(QLatin1StringView(Watch::Name), Qt::FindDirectChildrenOnly);
    if (Watch *watch = named.isEmpty() ? nullptr : dynamic_cast<Watch *>(named.first()))
        watch->restart(mainWindow);
    else
        new Watch(*window, mainWindow);
}

} // namespace focusReturn
