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
    // its own length plus the output's latency. Nothing when it cannot play,
    // as when the audio server has gone away; it will not play again then.
    virtual std::optional<std::chrono::milliseconds> play() = 0;
};
