// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The PulseAudio client library, opened the first time a click is loaded
// instead of with the program: the client and its sound-file codecs are a
// dozen libraries that every start paid for, and a game with the sound off
// never uses. The calls the click makes keep their own names: after this
// header they go through the opened library, or through stand-ins that fail
// (no stream, an invalid sample spec) when it cannot be opened.

#include <pulse/simple.h>

namespace pulse {

struct Library
{
    decltype(&::pa_simple_new) simpleNew;
    decltype(&::pa_simple_write) simpleWrite;
    decltype(&::pa_simple_get_latency) simpleGetLatency;
    decltype(&::pa_simple_free) simpleFree;
    decltype(&::pa_sample_spec_valid) sampleSpecValid;
    decltype(&::pa_usec_to_bytes) usecToBytes;
    decltype(&::pa_channel_map_compatible) channelMapCompatible;
    decltype(&::pa_frame_size) frameSize;
};

// Opened once, on the first call from any thread, and kept for the run.
const Library &library();

} // namespace pulse

#define pa_simple_new (pulse::library().simpleNew)
#define pa_simple_write (pulse::library().simpleWrite)
#define pa_simple_get_latency (pulse::library().simpleGetLatency)
#define pa_simple_free (pulse::library().simpleFree)
#define pa_sample_spec_valid (pulse::library().sampleSpecValid)
#define pa_usec_to_bytes (pulse::library().usecToBytes)
#define pa_channel_map_compatible (pulse::library().channelMapCompatible)
#define pa_frame_size (pulse::library().frameSize)
