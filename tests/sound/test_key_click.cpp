// The key click: loaded once, and a wait that lasts as long as the click
// takes to be heard, no longer, with the GUI running meanwhile; and the real
// click on the audio server, timed.

#include "sound/pulse_click_sound.h"
#include "sound/sound_key_click.h"
#include "sound/wav_clip.h"

#include <QElapsedTimer>
#include <QStringList>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <pulse/simple.h>
#include <algorithm>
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
    std::optional<std::chrono::milliseconds> play() override
    {
        ++plays;
        return heardAfter;
    }
};

qint64 timedClick(KeyClick &click)
{
    QElapsedTimer clock;
    clock.start();
    click.playAndWait();
    return clock.elapsed();
}

std::unique_ptr<ClickSound> shippedOnServer()
{
    std::optional<wav::Clip> clip = wav::read(QFINDTESTDATA("../../resources/keyclick.wav"));
    return clip ? PulseClickSound::open(std::move(*clip)) : nullptr;
}

bool serverRuns()
{
    const pa_sample_spec spec{PA_SAMPLE_S16LE, 44100, 1};
    pa_simple *probe = pa_simple_new(nullptr, "probe", PA_STREAM_PLAYBACK, nullptr, "probe", &spec, nullptr, nullptr, nullptr);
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
    void waitsAsLongAsTheSoundSaysWhileHandlingEvents()
    {
        auto owned = std::make_unique<FakeClickSound>();
        FakeClickSound *const fake = owned.get();
        SoundKeyClick click([&owned] { return std::move(owned); });

        // Timing on a loaded machine (a sanitizer build, other builds at
        // work) can miss once; the best of three attempts must pass.
        QString failure;
        int attempts = 0;
        for (; attempts < 3; ++attempts) {
            int ticks = 0;
            QTimer ticker;
            connect(&ticker, &QTimer::timeout, this, [&] { ++ticks; });
            ticker.start(10);
            const qint64 elapsed = timedClick(click);
            if (elapsed >= 79 && elapsed < 130 && ticks >= 5) {
                failure.clear();
                ++attempts;
                break;
            }
            failure = QStringLiteral("waited %1 ms, %2 ticks").arg(elapsed).arg(ticks);
        }
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QCOMPARE(fake->plays, attempts); // one play per click
    }

    // A sound that can no longer play is dropped: the game goes on silently
    // and no later move waits for it.
    void aSoundThatCannotPlayIsDropped()
    {
        int loads = 0;
        auto owned = std::make_unique<FakeClickSound>();
        owned->heardAfter.reset();
        SoundKeyClick click([&] {
            ++loads;
            return std::move(owned);
        });
        QVERIFY(timedClick(click) < 20);
        QCOMPARE(click.keyclick(), nullptr);
        QVERIFY(timedClick(click) < 20);
        QCOMPARE(loads, 1);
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
        click.playAndWait();
        click.playAndWait();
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
            const bool fits = std::all_of(waits.begin(), waits.end(),
                                          [&](qint64 wait) { return wait >= 29 && wait <= longest; });
            if (fits && total < 1000) {
                failure.clear();
                break;
            }
            failure = QStringLiteral("round %1: waits %2, total %3 ms").arg(round + 1).arg(waitsText(waits)).arg(total);
        }
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    // Without a server that takes the stream, loading gives no sound, and
    // soon: a server that accepts the connection and never answers held the
    // first move for 30 s, the audio library's own time-out.
    void noServerMeansNoSound_data()
    {
        QTest::addColumn<bool>("listening");
        QTest::newRow("nothing at the address") << false;
        QTest::newRow("a server that never answers") << true;
    }
    void noServerMeansNoSound()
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
        const QByteArray before = qgetenv("PULSE_SERVER");
        qputenv("PULSE_SERVER", "unix:" + path);

        QElapsedTimer clock;
        clock.start();
        const bool opened = shippedOnServer() != nullptr;
        const qint64 elapsed = clock.elapsed();

        if (before.isNull())
            qunsetenv("PULSE_SERVER");
        else
            qputenv("PULSE_SERVER", before);
        // Closing the socket ends the connection the abandoned load still waits on.
        close(server);
        QVERIFY(!opened);
        QVERIFY2(elapsed < PulseClickSound::ConnectTimeout.count() + 300, qPrintable(QString::number(elapsed)));
    }
};

QTEST_MAIN(TestKeyClick)
#include "test_key_click.moc"
