// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A loaded click as the key click sees it. The real one writes to the audio
// server; tests put in one that needs no sound device.

#include <chrono>
#include <optional>

class ClickSound
{
public:
    virtual ~ClickSound() = default;

    // Starts one click and tells how long from now it will have been heard:
    // its own length plus the output's latency. Nothing when it cannot play
    // now, as while the audio server is away or not yet reached; the sound
    // finds its way back by itself, and a later click may play again.
    virtual std::optional<std::chrono::milliseconds> play() = 0;

    // The user has just asked for sound: an output that was lost is looked
    // for again now rather than at a later click.
    virtual void reconnect() {}
};
