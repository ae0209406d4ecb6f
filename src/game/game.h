// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game: the live cube (a value), the picture's snapshot, the undo stack,
// the scramble list and the click log's rows, and the order of the steps of
// every command (a move, Undo, Reset, Scramble). Commands run one at a time,
// first come, first served; a command that waits for its key click goes on
// from the clock, never from a loop of its own. It knows no widget: the
// window is told what to show through GameView, and hands every button's
// command in through move(), undo(), reset() and scramble().

#include "core/key_click.h"
#include "core/settings.h"
#include "game/click_log_model.h"
#include "game/command_queue.h"
#include "game/game_clock.h"
#include "game/game_view.h"
#include "game/undo_stack.h"
#include "model/start_position.h"

#include <QRandomGenerator>

#include <cstdint>
#include <functional>
#include <vector>

class Game
{
public:
    // The key click plays when `settings.SoundFlag` is set as a command asks
    // for it.
    Game(GameView &view, const Settings &settings);

    void setKeyClick(KeyClick *keyClick) { m_keyClick = keyClick; }
    // Null puts back the timer clock.
    void setClock(GameClock *clock) { m_clock = clock ? clock : &m_timerClock; }
    void setRandom(QRandomGenerator random) { m_random = random; }

    // The start position on both views, as the window opens.
    void open();

    // The commands of the move buttons (1 to 24), Undo, Reset and Scramble:
    // each starts now, or once the commands before it have ended.
    void move(int number);
    void undo();
    void reset();
    void scramble();
    // Anything else that must not land inside a command, such as a menu
    // command or a dialog: it runs now when no command runs, otherwise after
    // the running one and those already waiting.
    void whenIdle(std::function<void()> command) { m_commands.submitNow(std::move(command)); }
    bool isBusy() const { return m_commands.isRunning() || m_commands.waiting() > 0; }
    // Forgets the commands that wait, as when the window is closing.
    void dropWaitingCommands() { m_commands.dropWaiting(); }

    // Moves 1 to 24 shuffled into the scramble list.
    void fillScrambleList();

    const cube::CubeState &cube() const { return m_cube; }
    const cube::Snapshot &picture() const { return m_picture; }
    const UndoStack &undoStack() const { return m_undo; }
    ClickLogModel &logRows() { return m_logRows; }
    const ClickLogModel &logRows() const { return m_logRows; }
    const std::vector<std::int32_t> &scrambleActions() const { return m_scrambleActions; }

private:
    using Then = std::function<void()>;

    // The protocol every move runs, whoever asked for it: a click, Undo or
    // Scramble. `then` runs once the move has ended.
    void playMove(int number, Then then);
    void endMove(int number, const Then &then);
    void playUndo(Then then);
    void playReset(Then then);
    void playScramble(Then then);
    void scramblePass(std::size_t pass, Then then);
    // Starts the key click when the sound is on; `then` runs once it has
    // been heard, or at once.
    void afterKeyClick(Then then);

    // Publishing: the net and the picture's snapshot.
    void RefreshAll();
    void CopyColor();

    GameView &m_view;
    const Settings &m_settings;
    KeyClick *m_keyClick = nullptr;
    TimerClock m_timerClock;
    GameClock *m_clock = &m_timerClock;
    cube::CubeState m_cube = cube::startPosition();
    cube::Snapshot m_picture;
    UndoStack m_undo;
    ClickLogModel m_logRows;
    std::vector<std::int32_t> m_scrambleActions = std::vector<std::int32_t>(24, 0);
    QRandomGenerator m_random{QRandomGenerator::securelySeeded()};
    // Last: a command still waiting when the game goes must find the rest.
    CommandQueue m_commands;
};
