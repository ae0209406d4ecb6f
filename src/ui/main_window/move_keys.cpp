// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window/move_keys.h"

#include "ui/main_window/window1.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>

MoveKeys::MoveKeys(Window1 &window) : QObject(&window), m_window(window)
{
    // Keys the focused control leaves alone come up to the window; the
    // hidden box the focus rests in after a depth is chosen would search
    // its empty list with them instead.
    window.installEventFilter(this);
    window.ComboBox2->installEventFilter(this);
}

bool MoveKeys::eventFilter(QObject *, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    return handleKey(key->key(), key->modifiers(), key->timestamp());
}

// The keys' own times, where the window system gives them, so that a busy
// moment of the program between two digits typed in time does not split the
// number; the program's clock where it does not.
bool MoveKeys::secondDigitInTime(quint64 timestamp) const
{
    if (timestamp != 0 && m_digitTimestamp != 0 && timestamp >= m_digitTimestamp)
        return timestamp - m_digitTimestamp <= quint64(SecondDigitMs);
    return m_sinceDigit.isValid() && m_sinceDigit.elapsed() <= SecondDigitMs;
}

bool MoveKeys::handleKey(int key, Qt::KeyboardModifiers modifiers, quint64 timestamp)
{
    if (modifiers & ~(Qt::KeypadModifier | Qt::ShiftModifier)) {
        m_firstDigit = -1;
        return false;
    }
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        const int digit = key - Qt::Key_0;
        const bool inTime = m_firstDigit > 0 && secondDigitInTime(timestamp);
        const int twoDigits = 10 * m_firstDigit + digit;
        if (inTime && twoDigits <= 24) {
            focusMove(twoDigits);
            m_firstDigit = -1;
        } else {
            // 1 and 2 may begin 10 to 24; 0 begins no move.
            if (digit > 0)
                focusMove(digit);
            m_firstDigit = digit <= 2 ? digit : -1;
            m_sinceDigit.start();
            m_digitTimestamp = timestamp;
        }
        return true;
    }
    m_firstDigit = -1;
    QPushButton *button = nullptr;
    switch (key) {
    case Qt::Key_U: button = m_window.Undo; break;
    case Qt::Key_R: button = m_window.Reset; break;
    case Qt::Key_S: button = m_window.Scramble; break;
    default: return false;
    }
    if (modifiers & Qt::ShiftModifier)
        return false;
    button->setFocus(Qt::ShortcutFocusReason);
    return true;
}

void MoveKeys::focusMove(int number)
{
    m_window.moveButton(number)->setFocus(Qt::ShortcutFocusReason);
}
