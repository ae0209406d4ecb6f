#include "sound/pulse_click_sound.h"

#include "sound/pulse_library.h"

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
    enum class Link { Connecting, Ready, Failed };

    explicit Stream(wav::Clip c) : clip(std::move(c)) {}
    ~Stream()
    {
        if (simple)
            pa_simple_free(simple);
    }
    Stream(const Stream &) = delete;
    Stream &operator=(const Stream &) = delete;

    // The worker: connects, then writes one click whenever one is pending.
    void run();
    bool connect();

    const wav::Clip clip;
    pa_simple *simple = nullptr; // set by the worker before link is Ready

    std::mutex mutex;
    std::condition_variable wake;
    Link link = Link::Connecting; // guarded by mutex
    bool pending = false;         // guarded by mutex
    bool stopping = false;        // guarded by mutex
    bool busy = true;             // guarded by mutex: in a call to the server
    std::atomic<bool> failed{false};
    std::atomic<qint64> latencyUs{-1}; // after the last write; -1 unknown
};

bool PulseClickSound::Stream::connect()
{
    const pa_sample_spec spec{pulseFormat(clip.format), uint32_t(clip.rate), uint8_t(clip.channels)};
    if (!pa_sample_spec_valid(&spec))
        return false;
    // The server's default buffer waits for two seconds of sound before it
    // starts; a click must start with its first frame and stop at its end.
    pa_buffer_attr buffer;
    buffer.maxlength = uint32_t(-1);
    buffer.tlength = uint32_t(pa_usec_to_bytes(50'000, &spec));
    buffer.prebuf = uint32_t(clip.frameBytes());
    buffer.minreq = uint32_t(-1);
    buffer.fragsize = uint32_t(-1);
    int error = 0;
    simple = pa_simple_new(nullptr, "Tolvane Puzzle", PA_STREAM_PLAYBACK, nullptr, "Key click", &spec, nullptr,
                           &buffer, &error);
    return simple != nullptr;
}

void PulseClickSound::Stream::run()
{
    const bool connected = connect();
    std::unique_lock lock(mutex);
    link = connected ? Link::Ready : Link::Failed;
    busy = false;
    wake.notify_all();
    if (!connected)
        return;

    for (;;) {
        wake.wait(lock, [this] { return pending || stopping; });
        if (stopping)
            return;
        pending = false;
        busy = true;
        lock.unlock();

        int error = 0;
        const bool written = pa_simple_write(simple, clip.samples.constData(), size_t(clip.samples.size()), &error) >= 0;
        const pa_usec_t latency = written ? pa_simple_get_latency(simple, &error) : pa_usec_t(-1);
        if (latency != pa_usec_t(-1))
            latencyUs = qint64(latency);

        lock.lock();
        busy = false;
        if (!written) {
            // The server has gone: the game goes on without sound.
            failed = true;
            return;
        }
    }
}

std::unique_ptr<ClickSound> PulseClickSound::open(wav::Clip clip)
{
    auto stream = std::make_shared<Stream>(std::move(clip));
    std::thread worker([stream] { stream->run(); });

    std::unique_lock lock(stream->mutex);
    stream->wake.wait_for(lock, ConnectTimeout, [&stream] { return stream->link != Stream::Link::Connecting; });
    if (stream->link == Stream::Link::Ready) {
        lock.unlock();
        return std::unique_ptr<ClickSound>(new PulseClickSound(stream, std::move(worker)));
    }
    // No server, or one that does not answer: no sound for this run. A worker
    // still waiting on the server ends on its own when the call returns.
    stream->stopping = true;
    const bool waiting = stream->link == Stream::Link::Connecting;
    lock.unlock();
    if (waiting)
        worker.detach();
    else
        worker.join();
    return nullptr;
}

PulseClickSound::PulseClickSound(std::shared_ptr<Stream> stream, std::thread worker)
    : m_stream(std::move(stream)), m_worker(std::move(worker))
{
}

PulseClickSound::~PulseClickSound()
{
    bool stuck = false;
    {
        const std::lock_guard lock(m_stream->mutex);
        m_stream->stopping = true;
        stuck = m_stream->busy;
    }
    m_stream->wake.notify_all();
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
    m_stream->wake.notify_all();

    const std::chrono::milliseconds length = m_stream->clip.length();
    const qint64 latencyUs = m_stream->latencyUs;
    if (latencyUs < 0)
        return length + OutputLatencyMargin;
    // The latency measured after a write covers that click and the device.
    const auto reported = std::chrono::milliseconds((latencyUs + 999) / 1000);
    return std::clamp(reported, length, length + OutputLatencyMargin);
}
