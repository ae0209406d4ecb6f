// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A short click read from a WAV file, checked before anything plays it: a
// header with an absurd rate or block size, a sound of more than a few
// seconds or an oversized file is refused, so a bad file can neither crash
// the audio library nor hold a move for minutes.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <chrono>
#include <optional>

namespace wav {

enum class SampleFormat { U8, S16, S24, S32, Float32 };

struct Clip
{
    SampleFormat format = SampleFormat::S16;
    int channels = 0;
    int rate = 0;       // frames a second
    QByteArray samples; // whole frames, little-endian, as in the file

    int frameBytes() const;
    // Playing time, from the sample data itself.
    std::chrono::milliseconds length() const;
};

// The limits of a sane click.
inline constexpr qint64 MaxFileBytes = 1 << 20;
inline constexpr std::chrono::milliseconds MaxLength{3000};
inline constexpr int MinRate = 8000;
inline constexpr int MaxRate = 192000;
inline constexpr int MaxChannels = 8;

// The clip in a WAV file's bytes, or nothing when they are not a short PCM
// or float WAV within the limits above.
std::optional<Clip> parse(QByteArrayView bytes);

// The clip in the file at `path`; nothing for a missing, special, oversized
// or unacceptable file. Reads at most MaxFileBytes.
std::optional<Clip> read(const QString &path);

} // namespace wav
