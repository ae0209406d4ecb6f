// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The stream format in which the audio server plays a clip: its samples as
// they are, and its channels in the order a WAV file stores them, so the
// server mixes any channel count down to the output it has.

#include "sound/wav_clip.h"

#include <pulse/channelmap.h>
#include <pulse/sample.h>

#include <optional>

struct PulseFormat
{
    pa_sample_spec spec;
    pa_channel_map map;
};

// The format for `clip`, or nothing when the server would refuse a stream
// of it (as it refuses seven channels without a channel map of their own).
std::optional<PulseFormat> pulseFormat(const wav::Clip &clip);
