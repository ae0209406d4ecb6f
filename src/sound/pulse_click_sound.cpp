#include "sound/pulse_click_sound.h"

#include <pulse/simple.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>

namespace {

pa_sample_format_t pulseFormat(wav::SampleFormat format)
{
    switch (format) {
    case wav::SampleFormat::U8: return PA_SAMPLE_U8;
    case wav::SampleFormat::S16: return PA_SAMPLE_S16LE;
    case wav::SampleFormat::S24: return PA_SAMPLE_S24LE;
    case wav::SampleFormat::S32: return PA_SAMPLE_S32LE;
    case wav::SampleFormat::Float32: return PA_SAMPLE_FLOAT32LE;
    }
    return PA_SAMPLE_S16LE;
}

} // namespace

struct PulseClickSound::Stream
{
    Stream(pa_simple *s, wav::Clip c) : simple(s), clip(std::move(c)) {}
    ~Stream() { pa_simple_free(simple); }
    Stream(const Stream &) = delete;
    Stream &operator=(const Stream &) = delete;

    // The worker: writes one click whenever one is pending.
    void writeClicks();

    pa_simple *const simple;
    const wav::Clip clip;

    std::mutex mutex;
    std::condition_variable wake;
    bool pending = false;  // guarded by mutex
    bool stopping = false; // guarded by mutex
    bool writing = false;  // guarded by mutex
    std::atomic<bool> failed{false};
    std::atomic<qint64> latencyUs{-1}; // after the last write; -1 unknown
};

void PulseClickSound::Stream::writeClicks()
{
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return pending || stopping; });
        if (stopping)
            return;
        pending = false;
        writing = true;
        lock.unlock();

        int error = 0;
        const bool written = pa_simple_write(simple, clip.samples.constData(), size_t(clip.samples.size()), &error) >= 0;
        const pa_usec_t latency = written ? pa_simple_get_latency(simple, &error) : pa_usec_t(-1);
        if (latency != pa_usec_t(-1))
            latencyUs = qint64(latency);

        lock.lock();
        writing = false;
        if (!written) {
            // The server has gone: the game goes on without sound.
            failed = true;
            return;
        }
    }
}

std::unique_ptr<ClickSound> PulseClickSound::open(wav::Clip clip)
{
    const pa_sample_spec spec{pulseFormat(clip.format), uint32_t(clip.rate), uint8_t(clip.channels)};
    if (!pa_sample_spec_valid(&spec))
        return nullptr;
    // The server's default buffer waits for two seconds of sound before it
    // starts; a click must start with its first frame and stop at its end.
    pa_buffer_attr buffer;
    buffer.maxlength = uint32_t(-1);
    buffer.tlength = uint32_t(pa_usec_to_bytes(50'000, &spec));
    buffer.prebuf = uint32_t(clip.frameBytes());
    buffer.minreq = uint32_t(-1);
    buffer.fragsize = uint32_t(-1);
    int error = 0;
    pa_simple *simple = pa_simple_new(nullptr, "Tolvane Puzzle", PA_STREAM_PLAYBACK, nullptr, "Key click",
                                      &spec, nullptr, &buffer, &error);
    if (!simple)
        return nullptr;
    return std::unique_ptr<ClickSound>(new PulseClickSound(std::make_shared<Stream>(simple, std::move(clip))));
}

PulseClickSound::PulseClickSound(std::shared_ptr<Stream> stream)
    : m_stream(stream), m_worker([stream] { stream->writeClicks(); })
{
}

PulseClickSound::~PulseClickSound()
{
    bool stuck = false;
    {
        const std::lock_guard lock(m_stream->mutex);
        m_stream->stopping = true;
        stuck = m_stream->writing;
    }
    m_stream->wake.notify_one();
    // A write the server holds must not keep the program from ending: the
    // worker then finishes on its own and frees the stream it shares.
    if (stuck)
        m_worker.detach();
    else
        m_worker.join();
}

std::optional<std::chrono::milliseconds> PulseClickSound::play()
{
    if (m_stream->failed)
        return std::nullopt;
    {
        const std::lock_guard lock(m_stream->mutex);
        m_stream->pending = true;
    }
    m_stream->wake.notify_one();

    const std::chrono::milliseconds length = m_stream->clip.length();
    const qint64 latencyUs = m_stream->latencyUs;
    if (latencyUs < 0)
        return length + OutputLatencyMargin;
    // The latency measured after a write covers that click and the device.
    const auto reported = std::chrono::milliseconds((latencyUs + 999) / 1000);
    return std::clamp(reported, length, length + OutputLatencyMargin);
}
