// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game from the keyboard, with no change to the layout. While the main
// window holds the focus, typing a move's number (1 to 24; a second digit
// within a second makes a two-digit number) puts the focus on that move's
// button, so the focus mark shows it and a screen reader reads its name;
// Return, the keypad's Enter or Space then presses it. A pattern written
// "10, 11, 12" is played as 1 0 Return 1 1 Return 1 2 Return. U, R and S put
// the focus on Undo Last Move, Reset All and Scramble. None of these keys is
// a menu shortcut or mnemonic; typing into the scramble depth box keeps its
// keys.

#include <QElapsedTimer>
#include <QObject>

class Window1;

class MoveKeys : public QObject
{
    Q_OBJECT

public:
    static constexpr int SecondDigitMs = 1000;

    explicit MoveKeys(Window1 &window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // True for a key of the game's, which has then moved the focus.
    // `timestamp` is the key event's own time in ms, 0 where it has none.
    bool handleKey(int key, Qt::KeyboardModifiers modifiers, quint64 timestamp);
    bool secondDigitInTime(quint64 timestamp) const;
    void focusMove(int number);

    Window1 &m_window;
    int m_firstDigit = -1; // the digit a second one may follow
    QElapsedTimer m_sinceDigit;
    quint64 m_digitTimestamp = 0;
};
