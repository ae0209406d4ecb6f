// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The click played through the PulseAudio server (PipeWire desktops serve the
// same protocol). One playback stream is kept for the run. The connection and
// the writes go through one worker thread: a server that has just woken its
// output, or that hangs, may hold a call for seconds (30 s for a connection
// to a server that never answers), and the GUI must never wait on it. The
// move's wait is a timer on the GUI thread, as long as the click takes to be
// heard.
//
// A server that goes away (restarted, killed), that is not there yet at the
// first click, or that has no output yet, is looked for again: right after a
// write fails, then at a click at most once every RetryInterval, and whenever
// the user turns the sound on. Until the stream is back, clicks are silent
// and no move waits for them.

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

    // A failed connection is tried again at a click no sooner than this.
    static constexpr std::chrono::milliseconds RetryInterval{3000};

    // A click asked for while the stream was being connected is still played
    // when the connection comes this soon; later it would belong to no move.
    static constexpr std::chrono::milliseconds LateClickLimit{100};

    // The clip on a stream that the worker starts connecting at once; returns
    // without waiting for the server. nullptr only for a clip no server
    // plays (see pulseFormat()).
    static std::unique_ptr<ClickSound> open(wav::Clip clip);
    ~PulseClickSound() override;

    // Hands the click to the worker and returns at once. A click asked for
    // while the worker still writes the last one is not played a second time
    // late; it merges with the one already pending. Nothing while there is
    // no stream: the move then does not wait.
    std::optional<std::chrono::milliseconds> play() override;

    // Connects now when there is no stream and no connection underway.
    void reconnect() override;

private:
    struct Stream; // what the worker shares, kept alive by whichever ends last

    PulseClickSound(std::shared_ptr<Stream> stream, std::thread worker);

    std::shared_ptr<Stream> m_stream;
    std::thread m_worker;
};
