#include "game/command_queue.h"

#include <utility>

void CommandQueue::submit(Command command)
{
    if (std::exchange(m_pressFromCommand, false)) {
        command();
        return;
    }
    if (m_running) {
        m_waiting.push_back(std::move(command));
        return;
    }

    m_running = true;
    command();
    // Commands queued while this one ran, and those they queue in turn, run
    // here one after another, never inside each other.
    while (!m_waiting.empty()) {
        Command next = std::move(m_waiting.front());
        m_waiting.pop_front();
        next();
    }
    m_running = false;
}

void CommandQueue::pressFromCommand(const std::function<void()> &press)
{
    m_pressFromCommand = true;
    press();
    // A press that raised nothing must not hand its pass to the next click.
    m_pressFromCommand = false;
}
