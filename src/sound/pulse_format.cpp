// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/pulse_format.h"

#include "sound/pulse_library.h"

#include <array>

namespace {

pa_sample_format_t sampleFormat(wav::SampleFormat format)
{
    switch (format) {
    case wav::SampleFormat::U8: return PA_SAMPLE_U8;
    case wav::SampleFormat::S16: return PA_SAMPLE_S16LE;
    case wav::SampleFormat::S24: return PA_SAMPLE_S24LE;
    case wav::SampleFormat::S32: return PA_SAMPLE_S32LE;
    case wav::SampleFormat::Float32: return PA_SAMPLE_FLOAT32LE;
    }
    return PA_SAMPLE_INVALID;
}

// The speaker order of a WAV file's channels. Without a map of its own the
// server knows only some channel counts (not 5 or 7 in every version) and
// refuses a stream of the others.
constexpr std::array<pa_channel_position_t, 8> WavOrder = {
    PA_CHANNEL_POSITION_FRONT_LEFT,
    PA_CHANNEL_POSITION_FRONT_RIGHT,
    PA_CHANNEL_POSITION_FRONT_CENTER,
    PA_CHANNEL_POSITION_LFE,
    PA_CHANNEL_POSITION_REAR_LEFT,
    PA_CHANNEL_POSITION_REAR_RIGHT,
    PA_CHANNEL_POSITION_FRONT_LEFT_OF_CENTER,
    PA_CHANNEL_POSITION_FRONT_RIGHT_OF_CENTER,
};

} // namespace

std::optional<PulseFormat> pulseFormat(const wav::Clip &clip)
{
    if (clip.channels < 1 || std::size_t(clip.channels) > WavOrder.size() || clip.rate <= 0)
        return std::nullopt;
    PulseFormat f{};
    f.spec = {sampleFormat(clip.format), uint32_t(clip.rate), uint8_t(clip.channels)};
    f.map.channels = uint8_t(clip.channels);
    for (int i = 0; i < clip.channels; ++i)
        f.map.map[i] = WavOrder[std::size_t(i)];
    if (clip.channels == 1)
        f.map.map[0] = PA_CHANNEL_POSITION_MONO;
    if (!pa_sample_spec_valid(&f.spec) || !pa_channel_map_compatible(&f.map, &f.spec)
        || pa_frame_size(&f.spec) != std::size_t(clip.frameBytes()))
        return std::nullopt;
    return f;
}
