// The key click: loaded once, and a wait that ends with the click, or at
// once when nothing can play, and never hangs on an audio system that does
// not report the end.

#include "app/qt_click_sound.h"
#include "app/sound_key_click.h"

#include <QElapsedTimer>
#include <QFile>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtEndian>

#include <memory>

namespace {

// Plays for a set time on a timer, like the audio system does, without a device.
class FakeClickSound final : public ClickSound
{
    Q_OBJECT

public:
    // Any negative value skips the stop timer in play(), so isPlaying() stays true until the
    // object is destroyed; tests use it to stand for an audio system that never reports the end.
    int playForMs = 80;    // -1: claims to play forever
    int lengthOfClick = 80;
    bool output = true;
    bool failed = false;
    int plays = 0;

    void play() override
    {
        ++plays;
        // Cancels a pending stop first, so a second play() restarts the full playForMs from the
        // new call; a play at 40 ms of an 80 ms click ends at 120 ms, not 80.
        m_stop.stop();
        // Already playing means no change, so a replay emits no stateChanged and listeners see one
        // true…false pair.
        setPlaying(true);
        if (playForMs >= 0) {
            m_stop.setSingleShot(true);
            m_stop.setTimerType(Qt::PreciseTimer);
            m_stop.start(playForMs);
        }
    }
    bool isPlaying() const override { return m_playing; }
    bool isLoading() const override { return false; }
    bool hasFailed() const override { return failed; }
    bool hasOutput() const override { return output; }
    int lengthMs() const override { return lengthOfClick; }

    FakeClickSound() { connect(&m_stop, &QTimer::timeout, this, [this] { setPlaying(false); }); }

private:
    // Emits stateChanged only on a real change; realSoundPlaysTheWholeClick expects exactly {true,
    // false} per click, so repeated emits would break its list.
    void setPlaying(bool on)
    {
        if (m_playing == on)
            return;
        m_playing = on;
        emit stateChanged();
    }
    bool m_playing = false;
    QTimer m_stop;
};

QString shippedClick()
{
    return qEnvironmentVariable("TOLVANE_SOURCE_DIR") + "/resources/keyclick.wav";
}

// Wall time of one playAndWait, including any events the wait handles in between.
qint64 timedClick(SoundKeyClick &click)
{
    QElapsedTimer clock;
    clock.start();
    click.playAndWait();
    return clock.elapsed();
}

} // namespace

class TestKeyClick : public QObject
{
    Q_OBJECT

private slots:
    void returnsAtOnceWhenNothingCanPlay_data();
    void returnsAtOnceWhenNothingCanPlay();
    void waitsForTheWholeClickWhileHandlingEvents();
    void boundedWhenTheSoundNeverEnds();
    void clickDuringAWaitEndsBothWaits();
    void loadsAtMostOnce_data();
    void loadsAtMostOnce();

    void wavFiles_data();
    void wavFiles();
    void realSoundPlaysTheWholeClick();
    void realSoundWithoutOutputReturnsAtOnce();
};

// One row per reason a click cannot play: no sound object at all, a sound with no output device,
// and a sound the audio system refused.
void TestKeyClick::returnsAtOnceWhenNothingCanPlay_data()
{
    QTest::addColumn<bool>("loads");
    QTest::addColumn<bool>("output");
    QTest::addColumn<bool>("failed");
    QTest::newRow("no sound loaded") << false << true << false;
    QTest::newRow("no output device") << true << false << false;
    QTest::newRow("audio system refused the file") << true << true << true;
}

void TestKeyClick::returnsAtOnceWhenNothingCanPlay()
{
    QFETCH(bool, loads);
    QFETCH(bool, output);
    QFETCH(bool, failed);

    // Such a sound would claim to play forever if it were started.
    SoundKeyClick click([&]() -> std::unique_ptr<ClickSound> {
        if (!loads)
            return nullptr;
        auto sound = std::make_unique<FakeClickSound>();
        // If SoundKeyClick played this sound and waited for its end, the wait would run to its
        // bound and fail the 50 ms check, so passing shows it never started.
        sound->playForMs = -1;
        sound->output = output;
        sound->failed = failed;
        return sound;
    });
    QVERIFY(timedClick(click) < 50);
    // The second call goes through the already loaded (or failed) state rather than the first
    // load, and must be just as quick.
    QVERIFY(timedClick(click) < 50);
}

void TestKeyClick::waitsForTheWholeClickWhileHandlingEvents()
{
    auto owned = std::make_unique<FakeClickSound>();
    FakeClickSound *const fake = owned.get();
    fake->playForMs = 80;
    SoundKeyClick click([&owned] { return std::move(owned); });

    int ticks = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, this, [&] { ++ticks; });
    // Ticks every 10 ms; about 8 fire during an 80 ms wait only if the wait keeps handling events,
    // and the check asks for at least 3.
    ticker.start(10);

    const qint64 elapsed = timedClick(click);
    // 75 rather than 80 allows a few milliseconds of timer imprecision; the fake's own stop is the
    // only thing that should end the wait.
    QVERIFY2(elapsed >= 75, qPrintable(QString::number(elapsed)));
    QVERIFY2(elapsed < 80 + SoundKeyClick::WaitSlackMs, qPrintable(QString::number(elapsed)));
    QVERIFY(!fake->isPlaying());
    QVERIFY2(ticks >= 3, qPrintable(QString::number(ticks)));
}

void TestKeyClick::boundedWhenTheSoundNeverEnds()
{
    SoundKeyClick click([] {
        auto sound = std::make_unique<FakeClickSound>();
        sound->playForMs = -1;
        // The reported length is all the wait has to go on, so it should end near 30 +
        // WaitSlackMs: a few ms early is tolerated, up to 200 ms late.
        sound->lengthOfClick = 30;
        return sound;
    });
    const qint64 elapsed = timedClick(click);
    QVERIFY2(elapsed >= 30 + SoundKeyClick::WaitSlackMs - 5, qPrintable(QString::number(elapsed)));
    QVERIFY2(elapsed < 30 + SoundKeyClick::WaitSlackMs + 200, qPrintable(QString::number(elapsed)));
}

void TestKeyClick::clickDuringAWaitEndsBothWaits()
{
    // A second move handled while the first waits plays the same sound again;
    // the first then waits for that click's end too, and neither hangs.
    auto owned = std::make_unique<FakeClickSound>();
    FakeClickSound *const fake = owned.get();
    fake->playForMs = 80;
    SoundKeyClick click([&owned] { return std::move(owned); });

    qint64 innerElapsed = -1;
    // Fires at 40 ms while the outer wait is handling events, so the inner call plays the same
    // fake again and restarts its 80 ms stop timer.
    QTimer::singleShot(40, this, [&] { innerElapsed = timedClick(click); });
    const qint64 outerElapsed = timedClick(click);

    QCOMPARE(fake->plays, 2);
    QVERIFY2(innerElapsed >= 75, qPrintable(QString::number(innerElapsed)));
    // The restart pushes the click's end to about 120 ms; the outer wait follows that end instead
    // of returning at 80 ms.
    QVERIFY2(outerElapsed >= 40 + 75, qPrintable(QString::number(outerElapsed)));
    QVERIFY2(outerElapsed < 40 + 80 + SoundKeyClick::WaitSlackMs, qPrintable(QString::number(outerElapsed)));
}

void TestKeyClick::loadsAtMostOnce_data()
{
    QTest::addColumn<bool>("loadSucceeds");
    QTest::newRow("load works") << true;
    QTest::newRow("load fails") << false;
}

void TestKeyClick::loadsAtMostOnce()
{
    QFETCH(bool, loadSucceeds);
    int loads = 0;
    SoundKeyClick click([&]() -> std::unique_ptr<ClickSound> {
        ++loads;
        // A failed load counts too: loadsAtMostOnce expects one call even when it returns null, so
        // a failure is never retried.
        if (!loadSucceeds)
            return nullptr;
        auto sound = std::make_unique<FakeClickSound>();
        sound->playForMs = 5;
        return sound;
    });

    // Nothing is loaded until a click is wanted.
    QCOMPARE(loads, 0);
    QVERIFY(!click.loaded());

    ClickSound *const first = click.keyclick();
    QCOMPARE(first != nullptr, loadSucceeds);
    click.playAndWait();
    click.playAndWait();
    QCOMPARE(click.keyclick(), first);
    QCOMPARE(loads, 1);
    QVERIFY(click.loaded());
}

void TestKeyClick::wavFiles_data()
{
    QTest::addColumn<QByteArray>("bytes"); // empty: the shipped click
    QTest::addColumn<bool>("opens");
    QTest::addColumn<int>("lengthMs");

    // Builds a mono 16-bit WAV: format tag, one channel, sample rate half the byte rate, block
    // align 2, then an optional extra chunk before the data chunk. At 88200 bytes per second, 8820
    // data bytes give 100 ms.
    auto wav = [](quint16 format, quint32 byteRate, const QByteArray &data, const QByteArray &extra) {
        QByteArray fmt(16, '\0');
        qToLittleEndian<quint16>(format, fmt.data());
        qToLittleEndian<quint16>(1, fmt.data() + 2);
        qToLittleEndian<quint32>(byteRate / 2, fmt.data() + 4);
        qToLittleEndian<quint32>(byteRate, fmt.data() + 8);
        qToLittleEndian<quint16>(2, fmt.data() + 12);
        qToLittleEndian<quint16>(16, fmt.data() + 14);
        QByteArray size(4, '\0');
        QByteArray body = "WAVEfmt " + QByteArray("\x10\0\0\0", 4) + fmt + extra + "data";
        qToLittleEndian<quint32>(quint32(data.size()), size.data());
        body += size + data;
        // The RIFF size covers everything after itself, starting at "WAVE".
        qToLittleEndian<quint32>(quint32(body.size()), size.data());
        return "RIFF" + size + body;
    };
    // An odd-sized chunk before the data is padded to even length.
    const QByteArray listChunk = QByteArray("LIST\x03\0\0\0abc\0", 12);

    QTest::newRow("shipped click") << QByteArray() << true << 30;
    QTest::newRow("100 ms of PCM") << wav(1, 88200, QByteArray(8820, '\0'), {}) << true << 100;
    QTest::newRow("chunk before data") << wav(1, 88200, QByteArray(8820, '\0'), listChunk) << true << 100;
    // Cutting 4410 bytes leaves half the samples while the header still claims 8820, so the
    // expected 50 ms comes from the bytes present, not the declared size.
    QTest::newRow("data size beyond the file")
        << wav(1, 88200, QByteArray(8820, '\0'), {}).chopped(4410) << true << 50;
    // Format 2 is not plain PCM and must be refused, as must a zero byte rate, which would leave
    // no way to turn bytes into milliseconds.
    QTest::newRow("compressed format") << wav(2, 88200, QByteArray(8820, '\0'), {}) << false << 0;
    QTest::newRow("zero byte rate") << wav(1, 0, QByteArray(8820, '\0'), {}) << false << 0;
    // Without data, the last 8 bytes are the "data" tag and its size, so chopping them leaves a
    // file with no data chunk.
    QTest::newRow("no data chunk") << wav(1, 88200, {}, {}).chopped(8) << false << 0;
    QTest::newRow("text file") << QByteArray("not a sound at all\n") << false << 0;
    QTest::newRow("empty file") << QByteArray("") << false << 0;
}

void TestKeyClick::wavFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, opens);
    QFETCH(int, lengthMs);

    QTemporaryDir dir;
    QString path = shippedClick();
    // An empty byte array marks the shipped file, but the "empty file" row also has empty bytes
    // and must still write an empty file, hence the tag check.
    if (!bytes.isEmpty() || QTest::currentDataTag() == QByteArray("empty file")) {
        path = dir.filePath("keyclick.wav");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    const std::unique_ptr<ClickSound> sound = keyClickFile::open(path);
    QCOMPARE(sound != nullptr, opens);
    if (sound)
        QCOMPARE(sound->lengthMs(), lengthMs);
    // A path that does not exist yields no sound rather than an empty one.
    QCOMPARE(keyClickFile::open(dir.filePath("missing.wav")), nullptr);
}

void TestKeyClick::realSoundPlaysTheWholeClick()
{
    if (QMediaDevices::audioOutputs().isEmpty())
        QSKIP("no audio output (scripts/run-tests.sh starts a PulseAudio null sink)");

    ClickSound *sound = nullptr;
    // Records transitions only; repeated stateChanged signals without a change are filtered by
    // comparing with last.
    QList<bool> playing; // each change of isPlaying(), starting from stopped
    bool last = false;
    SoundKeyClick click([&] {
        auto opened = keyClickFile::open(shippedClick());
        sound = opened.get();
        if (sound)
            connect(sound, &ClickSound::stateChanged, this, [&] {
                if (sound->isPlaying() != last)
                    playing.append(last = sound->isPlaying());
            });
        return opened;
    });

    // Two rounds check that the one loaded sound plays its whole click again, not only on first
    // use.
    for (int round = 0; round < 2; ++round) {
        playing.clear();
        const qint64 elapsed = timedClick(click);
        QVERIFY(sound);
        // The lower bound of 15 ms, half the 30 ms click, shows the wait followed the sound
        // instead of returning at once.
        QVERIFY2(elapsed >= 15, qPrintable(QString::number(elapsed)));
        QVERIFY2(elapsed < 30 + SoundKeyClick::WaitSlackMs, qPrintable(QString::number(elapsed)));
        QCOMPARE(playing, (QList<bool>{true, false}));
    }
}

void TestKeyClick::realSoundWithoutOutputReturnsAtOnce()
{
    if (!QMediaDevices::audioOutputs().isEmpty())
        QSKIP("an audio output exists");
    // Here the file still opens (keyclick() is non-null), so the quick return must come from the
    // missing output, not a failed load.
    SoundKeyClick click([] { return keyClickFile::open(shippedClick()); });
    QVERIFY(click.keyclick());
    QVERIFY(timedClick(click) < 50);
}

QTEST_MAIN(TestKeyClick)
#include "test_key_click.moc"
