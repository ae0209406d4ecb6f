#pragma once
// One game command at a time. A command (a move, Undo, Reset, Scramble) may
// wait for its key click, and the GUI keeps running meanwhile; a click the
// user makes in that wait must not run inside it, where it would land between
// a move's permutation and its undo entry. Such a command waits its turn here
// and runs once the running one has ended, in the order the user gave them.
// The presses a running command makes itself (Undo's move, Scramble's Reset
// and moves) are part of it and run at once.

#include <cstddef>
#include <deque>
#include <functional>

class CommandQueue
{
public:
    using Command = std::function<void()>;

    // Runs the command now when no command runs, or when the running command
    // made this request itself through pressFromCommand(); otherwise queues
    // it. Whoever starts a command also runs every command queued meanwhile.
    void submit(Command command);

    // Runs `press`, treating the first submit() it makes as part of the
    // running command.
    void pressFromCommand(const std::function<void()> &press);

    bool isRunning() const { return m_running; }
    std::size_t waiting() const { return m_waiting.size(); }
    // Forgets the commands that wait, as when the program is closing.
    void dropWaiting() { m_waiting.clear(); }

private:
    std::deque<Command> m_waiting;
    bool m_running = false;
    bool m_pressFromCommand = false;
};
