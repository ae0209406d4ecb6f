// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/command_queue.h"

#include <utility>

void CommandQueue::submit(Command command)
{
    m_waiting.push_back(std::move(command));
    runWaiting();
}

void CommandQueue::submitNow(std::function<void()> command)
{
    submit([command = std::move(command)](const Done &done) {
        command();
        done();
    });
}

// Commands that end at once run one after another in this loop, not inside
// each other's `done`, so a long burst does not deepen the stack.
void CommandQueue::runWaiting()
{
    if (m_draining)
        return;
    m_draining = true;
    while (!m_running && !m_waiting.empty()) {
        Command next = std::move(m_waiting.front());
        m_waiting.pop_front();
        m_running = true;
        const unsigned long long number = ++m_started;
        next([this, number] { finish(number); });
    }
    m_draining = false;
}

void CommandQueue::finish(unsigned long long command)
{
    // A `done` called twice, or one of a command long ended, ends nothing.
    if (!m_running || command != m_started)
        return;
    m_running = false;
    runWaiting();
}
