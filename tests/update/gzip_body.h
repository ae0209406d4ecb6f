// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Gzip bodies written bit by bit, so the tests need no compression library:
// a short text stored as it is, and zeros that expand about a thousandfold.

#include <QByteArray>
#include <QtGlobal>

#include <array>
#include <initializer_list>

namespace gzipBody {

// Deflate packs numbers from the lowest bit up, Huffman codes from their
// highest bit.
class BitWriter
{
public:
    void number(quint32 value, int bits)
    {
        for (int i = 0; i < bits; ++i)
            bit((value >> i) & 1u);
    }
    void code(quint32 code, int bits)
    {
        for (int i = bits - 1; i >= 0; --i)
            bit((code >> i) & 1u);
    }
    // Zero bits cost nothing to write: the bytes are already zero.
    void zeros(qint64 bits)
    {
        const qint64 end = bitCount_ + bits;
        bytes_.resize((end + 7) / 8, '\0');
        bitCount_ = end;
    }
    QByteArray bytes() const { return bytes_; }

private:
    void bit(quint32 b)
    {
        if (bitCount_ % 8 == 0)
            bytes_.append('\0');
        if (b)
            bytes_[bitCount_ / 8] = char(bytes_[bitCount_ / 8] | (1 << (bitCount_ % 8)));
        ++bitCount_;
    }

    QByteArray bytes_;
    qint64 bitCount_ = 0;
};

// One dynamic Huffman block: a literal zero, then `repeats` copies of "258
// bytes from distance 1", each coded in two bits, then the end of the block.
// 1 + 258 * repeats bytes come out of it.
inline QByteArray deflateZeros(quint32 repeats)
{
    BitWriter w;
    w.number(1, 1);  // last block
    w.number(2, 2);  // dynamic Huffman codes
    w.number(29, 5); // 286 literal/length codes
    w.number(0, 5);  // 1 distance code
    w.number(14, 4); // 18 code-length codes
    // Code lengths of the code-length alphabet, in deflate's order
    // 16 17 18 0 8 7 9 6 10 5 11 4 12 3 13 2 14 1: symbol 18 gets 1 bit
    // (code 0), symbols 1 and 2 get 2 bits (codes 10 and 11).
    for (int length : {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 2})
        w.number(length, 3);

    const auto lengthTwo = [&] { w.code(0b11, 2); };
    const auto lengthOne = [&] { w.code(0b10, 2); };
    const auto zerosRun = [&](int n) {
        w.code(0b0, 1);
        w.number(n - 11, 7);
    };
    // Literal 0 and end-of-block get 2 bits, length 258 (symbol 285) 1 bit.
    lengthTwo();   // symbol 0
    zerosRun(138); // symbols 1..138
    zerosRun(117); // symbols 139..255
    lengthTwo();   // symbol 256
    zerosRun(28);  // symbols 257..284
    lengthOne();   // symbol 285
    lengthOne();   // distance 1, the only distance code
    // So symbol 285 is code 0, literal 0 is 10, end-of-block 11, distance 1 is 0.

    w.code(0b10, 2); // the literal zero
    w.zeros(2 * qint64(repeats));
    w.code(0b11, 2); // end of block
    return w.bytes();
}

// The CRC-32 of `count` zero bytes. Each zero bit is the same linear step on
// the register, so a gigabyte takes a few dozen squarings of that step
// rather than a billion turns of the byte loop.
inline quint32 crc32OfZeros(quint64 count)
{
    using Map = std::array<quint32, 32>; // image of each register bit
    const auto apply = [](const Map &map, quint32 x) {
        quint32 out = 0;
        for (int i = 0; x; ++i, x >>= 1)
            if (x & 1u)
                out ^= map[i];
        return out;
    };
    const auto compose = [&](const Map &a, const Map &b) { // a after b
        Map out{};
        for (int i = 0; i < 32; ++i)
            out[i] = apply(a, b[i]);
        return out;
    };
    Map step{}; // one zero bit
    step[0] = 0xedb88320u;
    for (int i = 1; i < 32; ++i)
        step[i] = 1u << (i - 1);
    Map power{};
    for (int i = 0; i < 32; ++i)
        power[i] = 1u << i;
    for (quint64 bits = count * 8; bits; bits >>= 1) {
        if (bits & 1u)
            power = compose(step, power);
        step = compose(step, step);
    }
    return ~apply(power, 0xffffffffu);
}

inline quint32 crc32(const QByteArray &data)
{
    quint32 crc = 0xffffffffu;
    for (const char byte : data) {
        crc ^= quint8(byte);
        for (int i = 0; i < 8; ++i)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

inline void appendLittleEndian(QByteArray &bytes, quint32 value, int count = 4)
{
    for (int i = 0; i < count; ++i)
        bytes += char((value >> (8 * i)) & 0xff);
}

inline QByteArray gzip(const QByteArray &deflated, quint32 crc, quint64 size)
{
    QByteArray body("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\xff", 10);
    body += deflated;
    appendLittleEndian(body, crc);
    appendLittleEndian(body, quint32(size)); // modulo 2^32, as gzip keeps it
    return body;
}

// `text` (up to 64 KiB) in one stored block.
inline QByteArray gzipStored(const QByteArray &text)
{
    QByteArray deflated(1, '\x01'); // last block, stored; the rest of the byte is padding
    appendLittleEndian(deflated, quint32(text.size()), 2);
    appendLittleEndian(deflated, ~quint32(text.size()), 2);
    return gzip(deflated + text, crc32(text), text.size());
}

inline QByteArray gzipZeros(quint32 repeats)
{
    const quint64 size = 1 + 258 * quint64(repeats);
    return gzip(deflateZeros(repeats), crc32OfZeros(size), size);
}

// About 1 GiB of zeros in a body just under 1 MiB.
inline QByteArray oneGiB()
{
    return gzipZeros(4161790);
}

} // namespace gzipBody
