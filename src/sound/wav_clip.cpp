// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/wav_clip.h"

#include <QFile>
#include <QFileInfo>

namespace wav {

namespace {

// Reads four bytes at `at` as an unsigned little-endian number, lowest byte first; the caller must
// make sure all four lie inside `b`. Bytes 10 00 00 00 give 16.
quint32 le32(QByteArrayView b, qsizetype at)
{
    const auto u = [&](qsizetype i) { return quint32(quint8(b[at + i])); };
    return u(0) | (u(1) << 8) | (u(2) << 16) | (u(3) << 24);
}

// The two-byte form of le32, with the same precondition: bytes 02 00 give 2.
quint16 le16(QByteArrayView b, qsizetype at)
{
    return quint16(quint8(b[at]) | (quint8(b[at + 1]) << 8));
}

// What readFormat accepted, carried into the Clip made when the data chunk is reached; the rate
// fits an int because it is at most MaxRate.
struct Format
{
    SampleFormat format;
    int channels;
    int rate;
};

// Tag 1 is integer PCM of 8, 16, 24 or 32 bits, and tag 3 is 32-bit float; every other pair is
// refused, which also keeps bits between 8 and 32 for the size checks in readFormat.
std::optional<SampleFormat> sampleFormat(quint16 tag, int bits)
{
    constexpr quint16 Pcm = 1, Float = 3;
    if (tag == Pcm) {
        switch (bits) {
        case 8: return SampleFormat::U8;
        case 16: return SampleFormat::S16;
        case 24: return SampleFormat::S24;
        case 32: return SampleFormat::S32;
        default: return std::nullopt;
        }
    }
    if (tag == Float && bits == 32)
        return SampleFormat::Float32;
    return std::nullopt;
}

// The "fmt " chunk: every field must agree with the others, since a player
// divides by them.
std::optional<Format> readFormat(QByteArrayView chunk)
{
    // The basic fields take the first 16 bytes, so a shorter chunk cannot be read.
    if (chunk.size() < 16)
        return std::nullopt;
    quint16 tag = le16(chunk, 0);
    const int channels = le16(chunk, 2);
    const quint32 rate = le32(chunk, 4);
    const quint32 byteRate = le32(chunk, 8);
    const int blockAlign = le16(chunk, 12);
    const int bits = le16(chunk, 14);
    constexpr quint16 Extensible = 0xFFFE;
    if (tag == Extensible) {
        // The real format tag opens the sub-format GUID.
        if (chunk.size() < 40)
            return std::nullopt;
        tag = le16(chunk, 24);
    }
    const std::optional<SampleFormat> format = sampleFormat(tag, bits);
    if (!format || channels < 1 || channels > MaxChannels || rate < quint32(MinRate) || rate > quint32(MaxRate))
        return std::nullopt;
    // The sizes must follow from one another. For 16-bit stereo at 44100, the block align must be
    // 2 * 16 / 8 = 4 and the byte rate 44100 * 4 = 176400; any other pair is refused.
    if (blockAlign != channels * bits / 8 || byteRate != rate * quint32(blockAlign))
        return std::nullopt;
    return Format{*format, channels, int(rate)};
}

} // namespace

// Bytes in one frame, one sample per channel: stereo S24 gives 6. The return after the switch runs
// only for a value outside the enum.
int Clip::frameBytes() const
{
    switch (format) {
    case SampleFormat::U8: return channels;
    case SampleFormat::S16: return 2 * channels;
    case SampleFormat::S24: return 3 * channels;
    case SampleFormat::S32:
    case SampleFormat::Float32: return 4 * channels;
    }
    return channels;
}

std::chrono::milliseconds Clip::length() const
{
    const qint64 frames = frameBytes() > 0 ? samples.size() / frameBytes() : 0;
    // Rounds up so that a very short click still counts: 441 frames at 44100 give (441000 + 44099)
    // / 44100 = 10 ms, and a single frame gives 1 ms, not 0.
    return std::chrono::milliseconds(rate > 0 ? (frames * 1000 + rate - 1) / rate : 0);
}

std::optional<Clip> parse(QByteArrayView bytes)
{
    // The first twelve bytes are the RIFF header: the tag, a size that is not used, and the WAVE
    // form type. Chunks start after them.
    if (bytes.size() > MaxFileBytes || bytes.size() < 12 || bytes.first(4) != "RIFF" || bytes.sliced(8, 4) != "WAVE")
        return std::nullopt;

    std::optional<Format> format;
    qsizetype at = 12;
    // Walks the chunks in file order, each an id and a four-byte size before its body; the walk
    // stops when fewer than eight bytes remain for a header.
    while (at + 8 <= bytes.size()) {
        const QByteArrayView id = bytes.sliced(at, 4);
        const qint64 declared = le32(bytes, at + 4);
        const qsizetype body = at + 8;
        // Streamed files may leave a size open; the end of the file counts then.
        const qsizetype size = qsizetype(std::min<qint64>(declared, bytes.size() - body));
        if (id == "fmt ") {
            // A later fmt chunk replaces an earlier one, and a bad one ends the parse.
            format = readFormat(bytes.sliced(body, size));
            if (!format)
                return std::nullopt;
        } else if (id == "data") {
            // Sample data that comes before any format cannot be read.
            if (!format)
                return std::nullopt;
            Clip clip{format->format, format->channels, format->rate, {}};
            // A partial frame at the end is dropped: with 4-byte frames, 1001 bytes keep 1000.
            const qsizetype whole = size - size % clip.frameBytes();
            clip.samples = bytes.sliced(body, whole).toByteArray();
            // Data that is empty, or that plays longer than MaxLength, is refused.
            if (clip.samples.isEmpty() || clip.length() > MaxLength)
                return std::nullopt;
            return clip;
        }
        // Chunks are padded to an even length.
        at = qsizetype(body + declared + (declared & 1));
    }
    // Running out of chunks without reaching a data chunk yields nothing.
    return std::nullopt;
}

std::optional<Clip> read(const QString &path)
{
    // A FIFO or device would block the open or never end.
    const QFileInfo info(path);
    // The size is checked before opening, so an oversized file is never read.
    if (!info.isFile() || info.size() > MaxFileBytes)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Reads one byte past the limit, so a file that grew after the size check is still refused by
    // parse.
    return parse(file.read(MaxFileBytes + 1));
}

} // namespace wav
