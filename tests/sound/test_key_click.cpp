// SPDX-License-Identifier: GPL-3.0-or-later
// The key click: loaded once, and a wait that lasts as long as the click
// takes to be heard, no longer, with the GUI running meanwhile; the real
// click on the audio server, timed; and a server that is missing, silent or
// late never holding a move, and found again once it is there.

#include "sound/pulse_click_sound.h"
#include "sound/sound_key_click.h"
#include "sound/wav_clip.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <pulse/simple.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <memory>

using namespace std::chrono_literals;

namespace {

// Says how long its click takes, like the audio server does, without one.
class FakeClickSound final : public ClickSound
{
public:
    std::optional<std::chrono::milliseconds> heardAfter = 80ms;
    int plays = 0;
    int reconnects = 0;
    std::optional<std::chrono::milliseconds> play() override
    {
        ++plays;
        return heardAfter;
    }
    void reconnect() override { ++reconnects; }
};

// Plays the click and waits as the game does, on a timer for as long as the
// click says; the time from the play to the end of that wait.
qint64 timedClick(KeyClick &click)
{
    QElapsedTimer clock;
    clock.start();
    const std::chrono::milliseconds heard = click.play();
    if (heard.count() > 0) {
        QEventLoop loop;
        QTimer::singleShot(heard, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return clock.elapsed();
}

std::unique_ptr<ClickSound> shippedOnServer()
{
    std::optional<wav::Clip> clip = wav::read(QFINDTESTDATA("../../resources/keyclick.wav"));
    return clip ? PulseClickSound::open(std::move(*clip)) : nullptr;
}

std::unique_ptr<ClickSound> onServer(wav::SampleFormat format, int channels, int rate)
{
    wav::Clip clip{format, channels, rate, {}};
    clip.samples = QByteArray(clip.frameBytes() * (rate / 50), '\0'); // 20 ms
    return PulseClickSound::open(std::move(clip));
}

// Clicks every 20 ms until one plays, which it does once the stream is
// connected; how long that took, or -1 after `timeoutMs`.
qint64 msUntilItPlays(ClickSound &sound, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!sound.play()) {
        if (clock.elapsed() > timeoutMs)
            return -1;
        QTest::qSleep(20);
    }
    return clock.elapsed();
}

// The socket of the server the suite runs, as the client library finds it.
QByteArray serverSocket()
{
    const QByteArray set = qgetenv("PULSE_SERVER");
    if (set.startsWith("unix:"))
        return set.mid(5);
    return qgetenv("XDG_RUNTIME_DIR") + "/pulse/native";
}

// Points the client library at `address` for as long as it lives.
class PulseServerAt
{
public:
    explicit PulseServerAt(const QByteArray &address) : m_before(qgetenv("PULSE_SERVER"))
    {
        qputenv("PULSE_SERVER", address);
    }
    ~PulseServerAt()
    {
        if (m_before.isNull())
            qunsetenv("PULSE_SERVER");
        else
            qputenv("PULSE_SERVER", m_before);
    }
    PulseServerAt(const PulseServerAt &) = delete;
    PulseServerAt &operator=(const PulseServerAt &) = delete;

private:
    QByteArray m_before;
};

bool serverRuns()
{
    const pa_sample_spec spec{PA_SAMPLE_S16LE, 44100, 1};
    pa_simple *probe =
        pa_simple_new(nullptr, "probe", PA_STREAM_PLAYBACK, nullptr, "probe", &spec, nullptr, nullptr, nullptr);
    if (probe)
        pa_simple_free(probe);
    return probe != nullptr;
}

QString waitsText(const QList<qint64> &waits)
{
    QStringList parts;
    for (qint64 wait : waits)
        parts << QString::number(wait);
    return parts.join(QLatin1Char(' '));
}

} // namespace

class TestKeyClick : public QObject
{
    Q_OBJECT

private slots:
    // The click starts and returns at once, saying how long it takes to be
    // heard; the waiting is the caller's, on a timer, so no event loop runs
    // inside a play.
    void playReturnsAtOnceWithTheSoundsLength()
    {
        auto owned = std::make_unique<FakeClickSound>();
        FakeClickSound *const fake = owned.get();
        SoundKeyClick click([&owned] { return std::move(owned); });

        bool eventRan = false;
        QTimer::singleShot(0, this, [&] { eventRan = true; });
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(click.play(), 80ms);
        QVERIFY(clock.elapsed() < 40);
        QVERIFY(!eventRan);
        QCOMPARE(fake->plays, 1);

        // A sound that says less than nothing is not waited for.
        fake->heardAfter = -5ms;
        QCOMPARE(click.play(), 0ms);
    }

    // A sound that cannot play just now (its server away) is kept: that move
    // goes on at once, and a later one clicks and waits again, with no
    // second load.
    void aSoundThatCannotPlayNowIsKept()
    {
        int loads = 0;
        auto owned = std::make_unique<FakeClickSound>();
        FakeClickSound *const fake = owned.get();
        fake->heardAfter.reset();
        SoundKeyClick click([&] {
            ++loads;
            return std::move(owned);
        });
        QVERIFY(timedClick(click) < 20);
        QCOMPARE(click.keyclick(), fake);

        fake->heardAfter = 40ms;
        QVERIFY(timedClick(click) >= 39);
        QCOMPARE(loads, 1);
        QCOMPARE(fake->plays, 2);
    }

    // Sound On asks a loaded sound to look for its output again; before the
    // first click there is nothing loaded, and turning the sound on loads
    // nothing.
    void soundOnLooksForTheOutputAgain()
    {
        int loads = 0;
        auto owned = std::make_unique<FakeClickSound>();
        FakeClickSound *const fake = owned.get();
        SoundKeyClick click([&] {
            ++loads;
            return std::move(owned);
        });
        click.soundTurnedOn();
        QCOMPARE(loads, 0);
        QVERIFY(click.keyclick());
        click.soundTurnedOn();
        QCOMPARE(fake->reconnects, 1);
    }

    void loadsAtMostOnce_data()
    {
        QTest::addColumn<bool>("loadSucceeds");
        QTest::newRow("load works") << true;
        QTest::newRow("load fails") << false;
    }
    void loadsAtMostOnce()
    {
        QFETCH(bool, loadSucceeds);
        int loads = 0;
        SoundKeyClick click([&]() -> std::unique_ptr<ClickSound> {
            ++loads;
            if (!loadSucceeds)
                return nullptr;
            auto sound = std::make_unique<FakeClickSound>();
            sound->heardAfter = 5ms;
            return sound;
        });

        // Nothing is loaded until a click is wanted.
        QCOMPARE(loads, 0);
        QVERIFY(!click.loaded());

        ClickSound *const first = click.keyclick();
        QCOMPARE(first != nullptr, loadSucceeds);
        click.play();
        click.play();
        QCOMPARE(click.keyclick(), first);
        QCOMPARE(loads, 1);
        QVERIFY(click.loaded());
    }

    // The shipped 30 ms click on the server: each wait ends once the click
    // has been heard, within the output margin, every time (the end of a
    // play is not reported late from the fourth play on, as it once was).
    // Eleven clicks are a Reset and a scramble of ten.
    void realClickOnTheServer()
    {
        if (!serverRuns())
            QSKIP("no audio server (scripts/run-tests.sh starts a PulseAudio null sink)");
        SoundKeyClick click(&shippedOnServer);
        QVERIFY(click.keyclick());
        // The stream connects on the worker; until then clicks are silent.
        QVERIFY(msUntilItPlays(*click.keyclick(), 5000) >= 0);

        // The best of three rounds must pass: one slow round on a loaded
        // machine says nothing, three in a row do.
        QString failure;
        for (int round = 0; round < 3; ++round) {
            QElapsedTimer all;
            all.start();
            QList<qint64> waits;
            for (int i = 0; i < 11; ++i)
                waits << timedClick(click);
            const qint64 total = all.elapsed();
            qInfo() << "waits (ms):" << waits << "total:" << total;
            const qint64 longest = 30 + PulseClickSound::OutputLatencyMargin.count() + 40;
            const bool fits =
                std::all_of(waits.begin(), waits.end(), [&](qint64 wait) { return wait >= 29 && wait <= longest; });
            if (fits && total < 1000) {
                failure.clear();
                break;
            }
            failure = QStringLiteral("round %1: waits %2, total %3 ms").arg(round + 1).arg(waitsText(waits)).arg(total);
        }
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    // Loading never waits for the server, and a click with no stream is
    // silent at once: a server that accepts the connection and never
    // answers held the first move for half a second, once for 30 s.
    void noServerMeansNoWait_data()
    {
        QTest::addColumn<bool>("listening");
        QTest::newRow("nothing at the address") << false;
        QTest::newRow("a server that never answers") << true;
    }
    void noServerMeansNoWait()
    {
        QFETCH(bool, listening);
        QTemporaryDir dir;
        const QByteArray path = QFile::encodeName(dir.filePath("native"));
        const int server = socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(server >= 0);
        if (listening) {
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            qstrncpy(address.sun_path, path.constData(), sizeof address.sun_path);
            QCOMPARE(bind(server, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
            QCOMPARE(listen(server, 4), 0); // and never accepts
        }
        qint64 opening = 0, playing = 0, dropping = 0;
        std::optional<std::chrono::milliseconds> heard;
        {
            const PulseServerAt at("unix:" + path);
            QElapsedTimer clock;
            clock.start();
            std::unique_ptr<ClickSound> sound = shippedOnServer();
            opening = clock.restart();
            QVERIFY(sound);
            QTest::qSleep(100); // the connection underway or failed
            clock.restart();
            heard = sound->play();
            playing = clock.restart();
            sound.reset();
            dropping = clock.elapsed();
        }
        // Closing the socket ends the connection the dropped sound's worker
        // still waits on.
        close(server);
        QVERIFY(!heard);
        const QString times =
            QStringLiteral("open %1 ms, play %2 ms, drop %3 ms").arg(opening).arg(playing).arg(dropping);
        QVERIFY2(opening < 100 && playing < 50 && dropping < 100, qPrintable(times));
    }

    // A server that was not there at the first click is found later: by a
    // click once RetryInterval has passed since the failed try, no sooner,
    // or at once when the sound is turned on.
    void aServerThatAppearsIsFound_data()
    {
        QTest::addColumn<bool>("soundTurnedOn");
        QTest::newRow("by a later click") << false;
        QTest::newRow("by Sound On") << true;
    }
    void aServerThatAppearsIsFound()
    {
        QFETCH(bool, soundTurnedOn);
        if (!serverRuns())
            QSKIP("no audio server (scripts/run-tests.sh starts a PulseAudio null sink)");
        // The address is a link that leads nowhere until the server "comes".
        QTemporaryDir dir;
        const QString link = dir.filePath("native");
        const QString server = QFile::decodeName(serverSocket());
        const PulseServerAt at("unix:" + QFile::encodeName(link));
        std::unique_ptr<ClickSound> sound = shippedOnServer();
        QVERIFY(sound);
        QElapsedTimer sinceFailure;
        sinceFailure.start();
        QTest::qSleep(200); // the first try fails at once: nothing there
        QVERIFY(!sound->play());
        QVERIFY(QFile::link(server, link));

        if (soundTurnedOn) {
            sound->reconnect();
            const qint64 found = msUntilItPlays(*sound, 3000);
            QVERIFY2(found >= 0 && found < 2000, qPrintable(QString::number(found)));
            QVERIFY(sinceFailure.elapsed() < PulseClickSound::RetryInterval.count());
            return;
        }
        const qint64 found = msUntilItPlays(*sound, int(PulseClickSound::RetryInterval.count()) + 3000);
        QVERIFY2(found >= 0, "no click found the server");
        const qint64 after = sinceFailure.elapsed();
        qInfo("a click found the server %lld ms after the failed try", after);
        QVERIFY2(after >= PulseClickSound::RetryInterval.count(), qPrintable(QString::number(after)));
    }

    // Clips of any channel count the check lets through play on the server,
    // their channels mapped as a WAV file orders them: without a map of
    // their own the server refused 7 and 8 channels at the first click,
    // after loading had accepted them.
    void everyAcceptedLayoutPlays_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("rate");
        QTest::newRow("mono, 8 bits, 8 kHz") << int(wav::SampleFormat::U8) << 1 << 8000;
        QTest::newRow("5 channels, float, 48 kHz") << int(wav::SampleFormat::Float32) << 5 << 48000;
        QTest::newRow("7 channels, 32 bits, 96 kHz") << int(wav::SampleFormat::S32) << 7 << 96000;
        QTest::newRow("8 channels, 24 bits, 192 kHz") << int(wav::SampleFormat::S24) << 8 << 192000;
    }
    void everyAcceptedLayoutPlays()
    {
        QFETCH(int, format);
        QFETCH(int, channels);
        QFETCH(int, rate);
        if (!serverRuns())
            QSKIP("no audio server (scripts/run-tests.sh starts a PulseAudio null sink)");
        std::unique_ptr<ClickSound> sound = onServer(wav::SampleFormat(format), channels, rate);
        QVERIFY(sound);
        QVERIFY(msUntilItPlays(*sound, 5000) >= 0);
    }
};

QTEST_MAIN(TestKeyClick)
#include "test_key_click.moc"
