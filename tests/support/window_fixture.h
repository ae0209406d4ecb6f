// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A main window opened the way the program opens it, with no sound unless a
// test gives one.

#include "core/key_click.h"
#include "core/settings.h"
#include "model/moves.h"
#include "support/start_position.h"
#include "ui/click_log/click_log.h"
#include "ui/main_window/window1.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QtTest/qtestsystem.h>

#include <chrono>

#include <functional>
#include <memory>

struct OpenWindow
{
    Settings settings;
    std::unique_ptr<Window1> window;

    explicit OpenWindow(QString scrambleLevel = QStringLiteral("3"))
    {
        settings.Window1Top = 70;
        settings.Window1Left = 20;
        settings.ScrambleLevel = scrambleLevel;
        window = std::make_unique<Window1>(settings);
        window->setScrambleRandom(QRandomGenerator(20261212));
        window->Event_Open();
    }

    Window1 &w() { return *window; }
    void press(int move) { window->moveButton(move)->click(); }
    void press(std::initializer_list<int> moves)
    {
        for (int m : moves)
            press(m);
    }
    QString counter() const { return window->MyUndoSteps->text(); }
    // Waits until the game has no command running or waiting.
    bool settled(int timeoutMs = 10000)
    {
        return QTest::qWaitFor([this] { return !window->game().isBusy(); }, timeoutMs);
    }

    QStringList undoNames() const
    {
        QStringList names;
        for (std::size_t i = 0; i < window->MyUndo().depth(); ++i)
            names << QLatin1StringView(cube::moveByNumber(window->MyUndo().at(i)).name);
        return names;
    }

    // Rows of the click log as "click:button".
    QStringList logRows()
    {
        QStringList rows;
        const ClickLogModel &m = window->clickLog().rows();
        for (int r = 0; r < m.rowCount(); ++r)
            rows << m.cellText(r, 0) + QLatin1Char(':') + m.cellText(r, 1);
        return rows;
    }

    cube::CubeState startPosition() const { return solvedCube(); }
};

// Puts a window's client area at `topLeft`, the place the program stores;
// QWidget::move() would place the frame, which the window manager owns.
inline void moveClientTo(QWidget &window, QPoint topLeft)
{
    window.setGeometry(QRect(topLeft, window.size()));
}

// A click that "plays" by running a callback, so a test can look at the
// window in the middle of a move. Heard at once, the callback runs inside
// play(); given a length, the move goes on from the game's timer and the
// callback runs from the event loop meanwhile, as the user's clicks do.
class ProbeKeyClick : public KeyClick
{
public:
    std::function<void()> whilePlaying;
    std::chrono::milliseconds heardAfter{0};
    int plays = 0;
    int turnedOn = 0;
    std::chrono::milliseconds play() override
    {
        ++plays;
        if (whilePlaying) {
            if (heardAfter.count() > 0)
                QTimer::singleShot(0, [callback = whilePlaying] { callback(); });
            else
                whilePlaying();
        }
        return heardAfter;
    }
    void soundTurnedOn() override { ++turnedOn; }
};
