/*
 * Plays the key click through QSoundEffect, and finds and checks its WAV file before one is made.
 * keyClickFile::openShipped takes the first existing candidate from find(), and open() reads that
 * file's playing time from its RIFF header with wavLengthMs. Only a file whose header parses
 * yields a QtClickSound, which carries that length. The effect's playing and status changes both
 * come out as the one stateChanged signal. The status queries read the effect's current status at
 * each call.
 */
#include "app/qt_click_sound.h"

#include "app/build_config.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include <algorithm>
#include <array>
#include <limits>

QtClickSound::QtClickSound(const QString &wavPath, int lengthMs)
    : m_effect(new QSoundEffect(this)), m_lengthMs(lengthMs)
{
    // Both signals feed stateChanged, which a waiter re-checks. They are connected before
    // setSource, so a status change raised by starting the load is not missed.
    connect(m_effect, &QSoundEffect::playingChanged, this, &ClickSound::stateChanged);
    connect(m_effect, &QSoundEffect::statusChanged, this, &ClickSound::stateChanged);
    m_effect->setSource(QUrl::fromLocalFile(wavPath));
}

void QtClickSound::play() { m_effect->play(); }

bool QtClickSound::isPlaying() const { return m_effect->isPlaying(); }

bool QtClickSound::isLoading() const
{
    // Null counts as loading as well, so a sound whose file has not begun decoding is treated as
    // under way, not as ended.
    return m_effect->status() == QSoundEffect::Loading || m_effect->status() == QSoundEffect::Null;
}

bool QtClickSound::hasFailed() const { return m_effect->status() == QSoundEffect::Error; }

// Asks the media devices on every call, so an output added or removed during the run is seen.
bool QtClickSound::hasOutput() const { return !QMediaDevices::audioOutputs().isEmpty(); }

int QtClickSound::lengthMs() const { return m_lengthMs; }

namespace keyClickFile {

namespace {

const QLatin1StringView WavName("keyclick.wav");

quint32 le32(const char *p)
{
    const auto *u = reinterpret_cast<const unsigned char *>(p);
    // The top byte is widened to quint32 before its shift: an unsigned char promotes to int, and a
    // value of 0x80 or more shifted by 24 would not fit in it.
    return u[0] | (u[1] << 8) | (u[2] << 16) | (quint32(u[3]) << 24);
}

quint16 le16(const char *p)
{
    const auto *u = reinterpret_cast<const unsigned char *>(p);
    return quint16(u[0] | (u[1] << 8));
}

} // namespace

QStringList candidates()
{
    const QString appDir = QCoreApplication::applicationDirPath();
    return {appDir + QLatin1String("/resources/") + WavName,
            QLatin1String(build::InstalledDataDir) + QLatin1Char('/') + WavName,
            appDir + QLatin1String("/../share/tolvane-puzzle/") + WavName};
}

QString find()
{
    for (const QString &path : candidates()) {
        // isFile follows links, and the canonical path resolves them along with the "/../" in the
        // third candidate.
        if (QFileInfo(path).isFile())
            return QFileInfo(path).canonicalFilePath();
    }
    return {};
}

std::optional<int> wavLengthMs(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    std::array<char, 12> riff{};
    if (file.read(riff.data(), riff.size()) != qint64(riff.size())
        || QByteArray(riff.data(), 4) != "RIFF" || QByteArray(riff.data() + 8, 4) != "WAVE")
        return std::nullopt;

    quint32 byteRate = 0;
    // A WAV has a handful of chunks; a file that claims hundreds is damaged.
    for (int chunk = 0; chunk < 64; ++chunk) {
        std::array<char, 8> head{};
        if (file.read(head.data(), head.size()) != qint64(head.size()))
            return std::nullopt;
        const QByteArray id(head.data(), 4);
        const quint32 size = le32(head.data() + 4);
        // body is where the chunk's content starts. The next chunk header lies size bytes on, plus
        // one for an odd size, so a size of 5 skips 6 bytes.
        const qint64 body = file.pos();
        if (id == "fmt ") {
            std::array<char, 16> fmt{};
            // The fmt chunk must hold at least 16 bytes. Format, channels, byte rate and bits per
            // sample are read from offsets 0, 2, 8 and 14.
            if (size < fmt.size() || file.read(fmt.data(), fmt.size()) != qint64(fmt.size()))
                return std::nullopt;
            const quint16 format = le16(fmt.data());
            const quint16 channels = le16(fmt.data() + 2);
            const quint16 bits = le16(fmt.data() + 14);
            byteRate = le32(fmt.data() + 8);
            const bool knownFormat = format == 1 || format == 3 || format == 0xFFFE;
            if (!knownFormat || channels == 0 || byteRate == 0 || bits == 0 || bits % 8 != 0)
                return std::nullopt;
        } else if (id == "data") {
            // A data chunk met before any fmt chunk has no byte rate to divide by.
            if (byteRate == 0)
                return std::nullopt;
            // Streamed files may leave the size open; the file's end counts then.
            const qint64 available = std::max<qint64>(0, file.size() - body);
            const qint64 bytes = std::min<qint64>(size, available);
            // Rounds up. At 88200 bytes a second, 4410 bytes give 50 ms and 4411 bytes give 51 ms.
            const qint64 ms = (bytes * 1000 + byteRate - 1) / byteRate;
            return int(std::min<qint64>(ms, std::numeric_limits<int>::max()));
        }
        // Chunks are padded to an even length.
        if (!file.seek(body + size + (size & 1)))
            return std::nullopt;
    }
    // No data chunk was found within 64 chunks.
    return std::nullopt;
}

std::unique_ptr<ClickSound> open(const QString &path)
{
    if (path.isEmpty())
        return nullptr;
    const std::optional<int> length = wavLengthMs(path);
    if (!length)
        return nullptr;
    // Only the header is checked here. Whether the audio system can decode the file shows later,
    // through hasFailed().
    return std::make_unique<QtClickSound>(path, *length);
}

std::unique_ptr<ClickSound> openShipped() { return open(find()); }

} // namespace keyClickFile
