// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the game waits for a key click: it hands the rest of the command to
// the clock, which runs it once the wait has passed, from the event loop. No
// game code waits in a loop of its own. Tests put in a clock they advance by
// hand.

#include <QObject>

#include <chrono>
#include <functional>

class GameClock
{
public:
    virtual ~GameClock() = default;
    virtual void after(std::chrono::milliseconds wait, std::function<void()> then) = 0;
};

// A single-shot timer per wait; waits still pending die with the clock.
class TimerClock final : public GameClock
{
public:
    void after(std::chrono::milliseconds wait, std::function<void()> then) override;

private:
    QObject m_context;
};
