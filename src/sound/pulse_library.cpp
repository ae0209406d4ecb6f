// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/pulse_library.h"

#include <pulse/error.h>

#include <dlfcn.h>

namespace pulse {

namespace {

// What the click sees when the library is missing: no stream can be opened,
// so the click is simply not there, as when no server runs.
pa_simple *noStream(const char *, const char *, pa_stream_direction_t, const char *, const char *,
                    const pa_sample_spec *, const pa_channel_map *, const pa_buffer_attr *, int *error)
{
    if (error)
        *error = PA_ERR_NOTSUPPORTED;
    return nullptr;
}
int noWrite(pa_simple *, const void *, size_t, int *error)
{
    if (error)
        *error = PA_ERR_NOTSUPPORTED;
    return -1;
}
pa_usec_t noLatency(pa_simple *, int *error)
{
    if (error)
        *error = PA_ERR_NOTSUPPORTED;
    return pa_usec_t(-1);
}
void noFree(pa_simple *) {}
int noSpec(const pa_sample_spec *)
{
    return 0;
}
size_t noBytes(pa_usec_t, const pa_sample_spec *)
{
    return 0;
}
int noMap(const pa_channel_map *, const pa_sample_spec *)
{
    return 0;
}
size_t noFrame(const pa_sample_spec *)
{
    return 0;
}

constexpr Library Missing{noStream, noWrite, noLatency, noFree, noSpec, noBytes, noMap, noFrame};

template <class F>
bool resolve(void *handle, const char *name, F &function)
{
    function = reinterpret_cast<F>(dlsym(handle, name));
    return function != nullptr;
}

Library open()
{
    // The run-time name: the development link is not installed with the
    // program. RTLD_LOCAL keeps its symbols out of everyone else's way.
    void *const handle = dlopen("libpulse-simple.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return Missing;
    Library library{};
    const bool all = resolve(handle, "pa_simple_new", library.simpleNew)
                     && resolve(handle, "pa_simple_write", library.simpleWrite)
                     && resolve(handle, "pa_simple_get_latency", library.simpleGetLatency)
                     && resolve(handle, "pa_simple_free", library.simpleFree)
                     && resolve(handle, "pa_sample_spec_valid", library.sampleSpecValid)
                     && resolve(handle, "pa_usec_to_bytes", library.usecToBytes)
                     && resolve(handle, "pa_channel_map_compatible", library.channelMapCompatible)
                     && resolve(handle, "pa_frame_size", library.frameSize);
    // Kept open for the run even when incomplete: a stream may still use it.
    return all ? library : Missing;
}

} // namespace

const Library &library()
{
    static const Library opened = open();
    return opened;
}

} // namespace pulse
