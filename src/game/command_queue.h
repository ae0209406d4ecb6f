// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One game command at a time, first in, first out. A command (a move, Undo,
// Reset, Scramble, or a menu command that must not land inside one) may wait
// for its key click; it then ends later, from a timer, by calling the `done`
// it was given, and only then does the next command start. A click the user
// makes meanwhile waits here, in the order the user gave it, and never runs
// between a move's permutation and its undo entry.

#include <cstddef>
#include <deque>
#include <functional>

class CommandQueue
{
public:
    using Done = std::function<void()>;
    // A command gets the `done` to call once it has ended, at once or later.
    using Command = std::function<void(Done done)>;

    // Appends the command; it starts now when no command runs.
    void submit(Command command);
    // A command that ends when it returns.
    void submitNow(std::function<void()> command);

    bool isRunning() const { return m_running; }
    std::size_t waiting() const { return m_waiting.size(); }
    // Forgets the commands that wait, as when the program is closing. The
    // running one still ends.
    void dropWaiting() { m_waiting.clear(); }

private:
    void runWaiting();
    void finish(unsigned long long command);

    std::deque<Command> m_waiting;
    bool m_running = false;
    bool m_draining = false;
    unsigned long long m_started = 0; // the running command's number
};
