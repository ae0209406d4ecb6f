// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer harness of the key click's WAV check: any bytes as the click's
// file. Besides crashes and sanitizer findings it checks what the check
// promises the player: a clip it lets through is a short run of whole frames
// within the limits, and a stream format the audio server takes, so that no
// file is accepted at load only to be refused by the server at the first
// click.

#include "sound/pulse_format.h"
#include "sound/wav_clip.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void check(bool holds, const char *what, const wav::Clip &clip)
{
    if (holds)
        return;
    std::fprintf(stderr, "accepted clip breaks \"%s\": format %d, %d channels, %d Hz, %lld sample bytes\n", what,
                 int(clip.format), clip.channels, clip.rate, static_cast<long long>(clip.samples.size()));
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<wav::Clip> clip = wav::parse(bytes);
    if (!clip)
        return 0;
    const wav::Clip &c = *clip;
    check(c.channels >= 1 && c.channels <= wav::MaxChannels, "channels within the limit", c);
    check(c.rate >= wav::MinRate && c.rate <= wav::MaxRate, "rate within the limits", c);
    check(!c.samples.isEmpty() && c.samples.size() % c.frameBytes() == 0, "whole frames, at least one", c);
    check(c.samples.size() <= bytes.size(), "samples from the file", c);
    check(c.length() <= wav::MaxLength, "no longer than a click may be", c);

    const std::optional<PulseFormat> format = pulseFormat(c);
    check(format.has_value(), "a format the server takes", c);
    check(pa_frame_size(&format->spec) == std::size_t(c.frameBytes()), "the server's frame size", c);
    // The move waits as long as the clip says; the server plays as long as
    // its own count of the same bytes, within the millisecond rounded up.
    const pa_usec_t played = pa_bytes_to_usec(std::uint64_t(c.samples.size()), &format->spec);
    const long long waitUs = c.length().count() * 1000LL;
    check(waitUs >= static_cast<long long>(played) && waitUs - static_cast<long long>(played) <= 1000,
          "the wait matches the server's length", c);
    return 0;
}
