// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/pulse_click_sound.h"

#include "sound/pulse_format.h"
#include "sound/pulse_library.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>

namespace {
using Clock = std::chrono::steady_clock;
} // namespace

struct PulseClickSound::Stream
{
    Stream(wav::Clip c, const PulseFormat &f) : clip(std::move(c)), format(f) {}
    ~Stream()
    {
        if (simple)
            pa_simple_free(simple);
    }
    Stream(const Stream &) = delete;
    Stream &operator=(const Stream &) = delete;

    // The worker: connects when asked to, and writes one click whenever one
    // is pending on a connected stream.
    void run();
    pa_simple *connect() const;
    // Whether a click may start a connection now; under mutex.
    bool mayRetry(Clock::time_point now) const
    {
        return !connecting && (!lastFailure || now - *lastFailure >= RetryInterval);
    }

    const wav::Clip clip;
    const PulseFormat format;
    pa_simple *simple = nullptr; // the worker's alone

    std::mutex mutex;
    std::condition_variable wake;
    bool ready = false;                           // guarded by mutex: simple is connected
    bool connecting = true;                       // guarded by mutex: a connection is wanted or underway
    bool pending = false;                         // guarded by mutex: a click waits for the worker
    Clock::time_point askedAt;                    // guarded by mutex: when the pending click was asked for
    std::optional<Clock::time_point> lastFailure; // guarded by mutex
    bool stopping = false;                        // guarded by mutex
    bool busy = false;                            // guarded by mutex: in a call to the server
    std::atomic<qint64> latencyUs{-1};            // after the last write; -1 unknown
};

pa_simple *PulseClickSound::Stream::connect() const
{
    // The server's default buffer waits for two seconds of sound before it
    // starts; a click must start with its first frame and stop at its end.
    pa_buffer_attr buffer;
    buffer.maxlength = uint32_t(-1);
    buffer.tlength = uint32_t(pa_usec_to_bytes(50'000, &format.spec));
    buffer.prebuf = uint32_t(clip.frameBytes());
    buffer.minreq = uint32_t(-1);
    buffer.fragsize = uint32_t(-1);
    int error = 0;
    return pa_simple_new(nullptr, "Tolvane Puzzle", PA_STREAM_PLAYBACK, nullptr, "Key click", &format.spec, &format.map,
                         &buffer, &error);
}

void PulseClickSound::Stream::run()
{
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return stopping || connecting || (pending && ready); });
        if (stopping)
            return;

        if (connecting) {
            busy = true;
            lock.unlock();
            pa_simple *const connected = connect();
            lock.lock();
            busy = false;
            simple = connected;
            ready = connected != nullptr;
            connecting = false;
            if (!ready) {
                lastFailure = Clock::now();
                pending = false;
            }
            continue;
        }

        pending = false;
        // A click that waited for a connection too long would sound after
        // its move, as if for nothing.
        if (Clock::now() - askedAt > LateClickLimit)
            continue;
        busy = true;
        lock.unlock();

        int error = 0;
        const bool written =
            pa_simple_write(simple, clip.samples.constData(), size_t(clip.samples.size()), &error) >= 0;
        const pa_usec_t latency = written ? pa_simple_get_latency(simple, &error) : pa_usec_t(-1);
        if (latency != pa_usec_t(-1))
            latencyUs = qint64(latency);
        if (!written) {
            pa_simple_free(simple);
            simple = nullptr;
        }

        lock.lock();
        busy = false;
        if (!written) {
            ready = false;
            // The server has gone, perhaps only to come straight back, as
            // after a restart: connect again now and play this click then,
            // if that is soon enough. Otherwise a later click tries again.
            if (mayRetry(Clock::now())) {
                connecting = true;
                pending = true;
            }
        }
    }
}

std::unique_ptr<ClickSound> PulseClickSound::open(wav::Clip clip)
{
    const std::optional<PulseFormat> format = pulseFormat(clip);
    if (!format)
        return nullptr;
    auto stream = std::make_shared<Stream>(std::move(clip), *format);
    std::thread worker([stream] { stream->run(); });
    return std::unique_ptr<ClickSound>(new PulseClickSound(stream, std::move(worker)));
}

PulseClickSound::PulseClickSound(std::shared_ptr<Stream> stream, std::thread worker)
    : m_stream(std::move(stream)), m_worker(std::move(worker))
{}

PulseClickSound::~PulseClickSound()
{
    bool stuck = false;
    {
        const std::lock_guard lock(m_stream->mutex);
        m_stream->stopping = true;
        stuck = m_stream->busy;
    }
    m_stream->wake.notify_all();
    // A call the server holds must not keep the program from ending: the
    // worker then finishes on its own and frees the stream it shares.
    if (stuck)
        m_worker.detach();
    else
        m_worker.join();
}

std::optional<std::chrono::milliseconds> PulseClickSound::play()
{
    bool ready = false;
    {
        Stream &s = *m_stream;
        const std::lock_guard lock(s.mutex);
        const Clock::time_point now = Clock::now();
        if (!s.ready && s.mayRetry(now))
            s.connecting = true;
        ready = s.ready;
        // A click that finds the connection underway plays when it comes,
        // if it comes within LateClickLimit; the move does not wait for it.
        if (s.ready || s.connecting) {
            s.pending = true;
            s.askedAt = now;
        }
    }
    m_stream->wake.notify_all();
    if (!ready)
        return std::nullopt;

    const std::chrono::milliseconds length = m_stream->clip.length();
    const qint64 latencyUs = m_stream->latencyUs;
    if (latencyUs < 0)
        return length + OutputLatencyMargin;
    // The latency measured after a write covers that click and the device.
    const auto reported = std::chrono::milliseconds((latencyUs + 999) / 1000);
    return std::clamp(reported, length, length + OutputLatencyMargin);
}

void PulseClickSound::reconnect()
{
    {
        const std::lock_guard lock(m_stream->mutex);
        if (m_stream->ready || m_stream->connecting)
            return;
        m_stream->connecting = true;
    }
    m_stream->wake.notify_all();
}
