#pragma once
// The click played through the PulseAudio server (PipeWire desktops serve the
// same protocol). One playback stream is opened when the click is loaded and
// kept for the run. The connection and the writes go through one worker
// thread: a server that has just woken its output, or that hangs, may hold a
// call for seconds (30 s for a connection to a stopped server), and the GUI
// must never wait on it. The move's wait is a timer on the GUI thread,
// as long as the click takes to be heard.

#include "sound/click_sound.h"
#include "sound/wav_clip.h"

#include <memory>
#include <thread>

class PulseClickSound final : public ClickSound
{
public:
    // How far past its own length a click may be heard: the output's latency,
    // as the server last reported it, is believed up to this much. The null
    // sink reports about 5 ms, desktop sound cards 20 to 40 ms.
    static constexpr std::chrono::milliseconds OutputLatencyMargin{50};

    // How long loading waits for the server to take the stream.
    static constexpr std::chrono::milliseconds ConnectTimeout{500};

    // The clip on a new stream, or nullptr when no server takes it within
    // ConnectTimeout.
    static std::unique_ptr<ClickSound> open(wav::Clip clip);
    ~PulseClickSound() override;

    // Hands the click to the worker and returns at once. A click asked for
    // while the worker still writes the last one is not played a second time
    // late; it merges with the one already pending.
    std::optional<std::chrono::milliseconds> play() override;

private:
    struct Stream; // what the worker shares, kept alive by whichever ends last

    PulseClickSound(std::shared_ptr<Stream> stream, std::thread worker);

    std::shared_ptr<Stream> m_stream;
    std::thread m_worker;
};
