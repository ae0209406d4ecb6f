// SPDX-License-Identifier: GPL-3.0-or-later
// What counts as a click: a short PCM or float WAV with a header whose fields
// agree. Anything else is refused before an audio library ever sees it.

#include "sound/wav_clip.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <sys/stat.h>

namespace {

// Fields of a WAV fmt chunk. The defaults give 16-bit mono at 44100 Hz, so a frame is 2 bytes and
// a second is 88200 bytes.
struct Header
{
    quint16 tag = 1;
    quint16 channels = 1;
    quint32 rate = 44100;
    quint16 bits = 16;
    // Unset: derived from the fields above, as a sane writer would.
    std::optional<quint32> byteRate = std::nullopt;
    std::optional<quint16> blockAlign = std::nullopt;
};

// Builds a RIFF chunk: id, little-endian size, body, and one pad byte after an odd body. declared
// overrides the size field, so a test can write a size the body does not have.
QByteArray chunk(const QByteArray &id, const QByteArray &body, std::optional<quint32> declared = {})
{
    QByteArray size(4, '\0');
    qToLittleEndian<quint32>(declared.value_or(quint32(body.size())), size.data());
    QByteArray out = id + size + body;
    if (body.size() % 2)
        out += '\0';
    return out;
}

QByteArray fmtChunk(const Header &h)
{
    // Block align and byte rate follow the other fields unless set, and the byte rate follows the
    // align actually written.
    const quint16 align = h.blockAlign.value_or(quint16(h.channels * h.bits / 8));
    QByteArray fmt(16, '\0');
    qToLittleEndian<quint16>(h.tag, fmt.data());
    qToLittleEndian<quint16>(h.channels, fmt.data() + 2);
    qToLittleEndian<quint32>(h.rate, fmt.data() + 4);
    qToLittleEndian<quint32>(h.byteRate.value_or(h.rate * align), fmt.data() + 8);
    qToLittleEndian<quint16>(align, fmt.data() + 12);
    qToLittleEndian<quint16>(h.bits, fmt.data() + 14);
    return chunk("fmt ", fmt);
}

QByteArray riff(const QByteArray &chunks)
{
    // The RIFF size counts WAVE plus the chunks. left() drops the pad byte chunk() would add if
    // the chunks had odd length.
    return chunk("RIFF", "WAVE" + chunks).left(8 + 4 + chunks.size());
}

QByteArray wavFile(const Header &h, qsizetype dataBytes, const QByteArray &before = {})
{
    return riff(fmtChunk(h) + before + chunk("data", QByteArray(dataBytes, '\0')));
}

QString shippedClick()
{
    return QFINDTESTDATA("../../resources/keyclick.wav");
}

} // namespace

class TestWavClip : public QObject
{
    Q_OBJECT

private slots:
    void headers_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("lengthMs"); // -1: refused

        // 8820 bytes are 4410 two-byte frames, which is 100 ms at 44100 Hz. 8-bit stereo at 8000
        // Hz takes 1600 bytes for the same 100 ms.
        QTest::newRow("100 ms of 16-bit mono") << wavFile({}, 8820) << 100;
        QTest::newRow("8-bit stereo") << wavFile({.channels = 2, .rate = 8000, .bits = 8}, 1600) << 100;
        QTest::newRow("24-bit") << wavFile({.rate = 48000, .bits = 24}, 14400) << 100;
        QTest::newRow("float") << wavFile({.tag = 3, .rate = 48000, .bits = 32}, 19200) << 100;
        // The 3-byte LIST body is padded to 4 while its size says 3, so the reader has to step
        // over the pad to find the data.
        QTest::newRow("odd chunk before the data") << wavFile({}, 8820, chunk("LIST", "abc")) << 100;
        // Cutting 4410 bytes leaves the data size at 8820 with only 4410 bytes present, which
        // reads as 50 ms.
        QTest::newRow("data size beyond the file, as streamed") << wavFile({}, 8820).chopped(4410) << 50;
        // 8821 bytes hold 4410 frames and one stray byte, so the clip is still 100 ms.
        QTest::newRow("half a frame at the end is dropped") << wavFile({}, 8821) << 100;
        QTest::newRow("three seconds") << wavFile({.rate = 8000, .bits = 8}, 24000) << 3000;

        QTest::newRow("1 sample a second") << wavFile({.rate = 1}, 100) << -1;
        QTest::newRow("1 byte a second") << wavFile({.byteRate = 1}, 100) << -1;
        QTest::newRow("zero byte rate") << wavFile({.byteRate = 0}, 100) << -1;
        // The derived byte rate is 44100 × 2 = 88200, so 44100 is half of it.
        QTest::newRow("byte rate disagrees with rate") << wavFile({.byteRate = 44100}, 100) << -1;
        // The byte rate is derived from the given align, 7 × 44100, so only the align disagrees
        // with 1 × 16 / 8 = 2.
        QTest::newRow("block size disagrees with bits") << wavFile({.blockAlign = 7}, 100) << -1;
        QTest::newRow("zero block size") << wavFile({.blockAlign = 0}, 100) << -1;
        QTest::newRow("no channels") << wavFile({.channels = 0}, 100) << -1;
        QTest::newRow("255 channels") << wavFile({.channels = 255}, 510) << -1;
        // 2000 bytes are 1 ms at this rate, so length alone does not refuse it.
        QTest::newRow("rate above 192 kHz") << wavFile({.rate = 1'000'000}, 2000) << -1;
        QTest::newRow("12-bit samples") << wavFile({.bits = 12}, 100) << -1;
        QTest::newRow("compressed format") << wavFile({.tag = 2}, 100) << -1;
        QTest::newRow("64-bit float") << wavFile({.tag = 3, .bits = 64}, 800) << -1;
        // 8-bit mono at 8000 Hz is 8000 bytes a second: 24000 is exactly three seconds, and 24100
        // is just over.
        QTest::newRow("over three seconds") << wavFile({.rate = 8000, .bits = 8}, 24100) << -1;
        QTest::newRow("empty data") << wavFile({}, 0) << -1;
        QTest::newRow("data before fmt") << riff(chunk("data", QByteArray(100, '\0')) + fmtChunk({})) << -1;
        QTest::newRow("no data chunk") << riff(fmtChunk({})) << -1;
        QTest::newRow("short fmt chunk") << riff(chunk("fmt ", QByteArray(10, '\0'))) << -1;
        // The LIST size runs far past the end of the file, with a data chunk after it.
        QTest::newRow("chunk size beyond the file")
            << riff(fmtChunk({}) + chunk("LIST", "ab", 0xFFFFFFF0u) + chunk("data", "xx")) << -1;
        // The data alone fills MaxFileBytes, so the file with its headers is larger.
        QTest::newRow("over the size cap") << wavFile({.channels = 8, .rate = 192000}, wav::MaxFileBytes) << -1;
        QTest::newRow("text file") << QByteArray("not a sound at all\n") << -1;
        QTest::newRow("empty") << QByteArray() << -1;
    }
    void headers()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, lengthMs);
        const std::optional<wav::Clip> clip = wav::parse(bytes);
        QCOMPARE(clip ? int(clip->length().count()) : -1, lengthMs);
        // A parsed clip must also hold whole frames only, as the half-frame row checks.
        if (clip)
            QCOMPARE(clip->samples.size() % clip->frameBytes(), 0);
    }

    void theShippedClickIsThirtyMilliseconds()
    {
        const std::optional<wav::Clip> clip = wav::read(shippedClick());
        QVERIFY(clip);
        QCOMPARE(clip->length().count(), 30);
        QCOMPARE(clip->rate, 44100);
    }

    // A file that is not a plain file is never opened: a FIFO would block
    // the open until a writer came.
    void filesThatAreNotClicks()
    {
        QTemporaryDir dir;
        QVERIFY(!wav::read(dir.filePath("missing.wav")));
        QVERIFY(!wav::read(dir.path()));
        const QString fifo = dir.filePath("fifo.wav");
        QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QVERIFY(!wav::read(fifo));

        // A huge file is refused by its size, without being read.
        const QString huge = dir.filePath("huge.wav");
        QFile f(huge);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(wavFile({}, 8820));
        QVERIFY(f.resize(212 * 1024 * 1024)); // sparse: costs no disk
        f.close();
        QVERIFY(!wav::read(huge));
    }
};

QTEST_GUILESS_MAIN(TestWavClip)
#include "test_wav_clip.moc"
