// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The key click that moves and Reset play when the sound is on.

#include <chrono>

class KeyClick
{
public:
    virtual ~KeyClick() = default;
    // Starts the click and returns at once, telling how long from now it will
    // have been heard; zero when nothing plays. Whoever waits for it does so
    // from a timer, so the click never runs an event loop of its own.
    virtual std::chrono::milliseconds play() = 0;
    // The user has just turned the sound on: a sound output that was lost
    // or never found is looked for again now.
    virtual void soundTurnedOn() {}
};
