#pragma once
// The game: the live cube, the undo stack, the scramble list and the click
// log's rows, and the order of the steps of every command (a move, Undo,
// Reset, Scramble). Commands run one at a time. It knows no widget: the
// window is reached only through GameView, and the window hands every
// button's command in through submit().

#include "game/click_log_model.h"
#include "game/command_queue.h"
#include "game/game_view.h"
#include "game/undo_stack.h"
#include "model/module1.h"

#include <QRandomGenerator>

#include <cstdint>
#include <vector>

class Game
{
public:
    explicit Game(GameView &view);

    // A button's command: it runs now, or after the command that is running
    // (one that waits for its key click) has ended.
    void submit(CommandQueue::Command command) { m_commands.submit(std::move(command)); }
    // Forgets the commands that wait, as when the window is closing.
    void dropWaitingCommands() { m_commands.dropWaiting(); }

    // The commands of the move buttons (1 to 24), Undo, Reset and Scramble.
    void move(int number);
    void undo();
    void reset();
    void scramble();
    // Moves 1 to 24 shuffled into the scramble list.
    void fillScrambleList();

    void setRandom(QRandomGenerator random) { m_random = random; }

    cube::Module1 &model() { return m_model; }
    const cube::Module1 &model() const { return m_model; }
    UndoStack &undoStack() { return m_undo; }
    const UndoStack &undoStack() const { return m_undo; }
    ClickLogModel &logRows() { return m_logRows; }
    const std::vector<std::int32_t> &scrambleActions() const { return m_scrambleActions; }

private:
    // Presses a button from inside the running command: its command runs
    // now, as part of this one.
    void pressMoveButton(int number);
    void pressReset();

    GameView &m_view;
    cube::Module1 m_model;
    UndoStack m_undo;
    ClickLogModel m_logRows;
    CommandQueue m_commands;
    std::vector<std::int32_t> m_scrambleActions = std::vector<std::int32_t>(24, 0);
    QRandomGenerator m_random{QRandomGenerator::securelySeeded()};
};
