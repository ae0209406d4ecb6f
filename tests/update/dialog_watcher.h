// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Watches the real message boxes of the update check from inside the event
// loop: how long the loop was held up at worst, and what each box looked
// like; then answers the box as a person would.
//
// A hold-up is measured in the GUI thread's own processor time, so that the
// other programs on a busy machine, which delay every turn of the loop, do
// not count as the check's.

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <ctime>

struct SeenBox
{
    QString text;
    QString informativeText; // as laid out in the box
    QRect frame;             // on the screen
    QRect screen;            // the screen's available area
    QList<QRect> buttons;    // on the screen
    QImage image;
};

class DialogWatcher
{
public:
    // `answer`: the button pressed in the first box, where it has one; other
    // boxes are dismissed with OK.
    explicit DialogWatcher(QMessageBox::StandardButton answer) : answer_(answer)
    {
        QObject::connect(&tick_, &QTimer::timeout, [this] { look(); });
    }

    void start()
    {
        last_ = threadMs();
        tick_.start(5);
    }
    void stop() { tick_.stop(); }

    // The most processor time the GUI thread spent between two turns of the
    // event loop, in ms.
    qint64 longestStall() const { return longest_; }
    QList<SeenBox> boxes;

private:
    static qint64 threadMs()
    {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
    }

    void look()
    {
        const qint64 now = threadMs();
        longest_ = std::max(longest_, now - last_);
        last_ = now;

        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || box == answered_)
            return;
        answered_ = box;
        boxes << seen(*box);
        const auto pressed = boxes.size() == 1 ? answer_ : QMessageBox::Ok;
        // Answered from the loop rather than from inside this tick, so the
        // box's own exec() returns in the ordinary way.
        QTimer::singleShot(0, box, [box, pressed] {
            if (QAbstractButton *button = box->button(pressed))
                button->click();
            else if (QAbstractButton *ok = box->button(QMessageBox::Ok))
                ok->click();
        });
        // What follows the answer is timed afresh.
        last_ = threadMs();
    }

    static SeenBox seen(QMessageBox &box)
    {
        SeenBox s;
        s.text = box.text();
        if (auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel")))
            s.informativeText = label->text();
        s.frame = box.frameGeometry();
        s.screen = box.screen()->availableGeometry();
        for (QAbstractButton *button : box.buttons())
            s.buttons << QRect(button->mapToGlobal(QPoint(0, 0)), button->size());
        s.image = box.grab().toImage();
        return s;
    }

    QMessageBox::StandardButton answer_;
    QTimer tick_;
    qint64 last_ = 0;
    qint64 longest_ = 0;
    QPointer<QMessageBox> answered_;
};
