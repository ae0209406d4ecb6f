// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/game_clock.h"

#include <QTimer>

void TimerClock::after(std::chrono::milliseconds wait, std::function<void()> then)
{
    // A precise timer: a coarse one may fire 5 % late, which a scramble of
    // ten clicks would add up.
    QTimer::singleShot(wait, Qt::PreciseTimer, &m_context, std::move(then));
}
