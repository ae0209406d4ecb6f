// SPDX-License-Identifier: GPL-3.0-or-later
// The game under a hand's clicks, with the key click on: a button held down
// for a tenth of a second while the last move still clicks, the next press a
// few hundredths after the release; a sound server that restarts under the
// running game; and one that accepts the connection and never answers. Each
// case starts the built program afresh and reads the cube back from the
// screen.

#include "desktop_session.h"

#include "model/start_position.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtTest>

#include <atomic>
#include <thread>
#include <vector>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using namespace contentPlaces;

QByteArray preferences(const char *level = "3")
{
    return QByteArray("#Window1Top 100\n#Window1Left 100\n#MySound SoundOn\n#ScrambleLevel ") + level + '\n';
}

#define START_GAME(run, prefs)                                                                                         \
    GameRun run(prefs);                                                                                                \
    QVERIFY2(run.failure().isEmpty(), qPrintable(run.failure()))

QString runTool(const QString &tool, const QStringList &args, int timeoutMs = 5000, int *exitCode = nullptr)
{
    QProcess p;
    p.start(tool, args);
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
        return {};
    }
    if (exitCode)
        *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

// One click as a hand makes it: the pointer onto the control, the button
// held down, released, and a pause before the next.
struct HandClick
{
    QPoint place;
    int holdMs;
    int gapMs; // after the release
};

QPoint contentOrigin(const GameRun &run)
{
    const auto p = run.placement();
    return p ? QPoint(p->client.left(), p->client.bottom() + 1 - 530) : QPoint();
}

// All of them in one xdotool run, so that the pauses are the hand's, not
// those of starting a program.
void clickByHand(const GameRun &run, const QList<HandClick> &clicks)
{
    const QPoint origin = contentOrigin(run);
    const auto seconds = [](int ms) { return QString::number(ms / 1000.0, 'f', 3); };
    QStringList args;
    for (const HandClick &c : clicks) {
        const QPoint at = origin + c.place;
        args << "mousemove" << QString::number(at.x()) << QString::number(at.y()) << "mousedown"
             << "1"
             << "sleep" << seconds(c.holdMs) << "mouseup"
             << "1"
             << "sleep" << seconds(c.gapMs);
    }
    runTool(QStringLiteral("xdotool"), args, 60000);
}

// Move buttons by number, bursts of two and three on one button among them,
// each held and followed by a pause drawn from the ranges given.
QList<HandClick> handClicks(const QList<int> &moves, int minGap, int maxGap, quint32 seed)
{
    QRandomGenerator random(seed);
    QList<HandClick> clicks;
    for (int move : moves)
        clicks.append({moveButton(move), random.bounded(50, 121), random.bounded(minGap, maxGap + 1)});
    return clicks;
}

// What the net shows after these moves from the start: the faces in the
// picture's order, the Back mirrored as the net draws it.
std::array<QRgb, CubePicture::StickerCount> expectedNet(const QList<int> &moves)
{
    cube::CubeState cube = cube::startPosition();
    for (int move : moves)
        cube = cube::applied(cube, cube::moveByNumber(move).permutation);
    std::array<QRgb, CubePicture::StickerCount> net{};
    for (int face = 0; face < cube::FaceCount; ++face) {
        for (int cell = 0; cell < 9; ++cell) {
            const int r = cell / 3, c = cell % 3;
            const int index = face == cube::Back ? 3 * r + (2 - c) : cell;
            net[std::size_t(face * 9 + cell)] = cube.stickers[std::size_t(face * 9 + index)];
        }
    }
    return net;
}

// Empty when the screen shows the cube these moves make, in this order.
QString netMismatch(const CubePicture &shown, const QList<int> &moves)
{
    const auto expected = expectedNet(moves);
    int wrong = 0;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const QRgb a = shown.stickers[i], b = expected[i];
        if (qAbs(qRed(a) - qRed(b)) > 8 || qAbs(qGreen(a) - qGreen(b)) > 8 || qAbs(qBlue(a) - qBlue(b)) > 8)
            ++wrong;
    }
    if (wrong == 0)
        return {};
    CubePicture want;
    want.stickers = expected;
    return QStringLiteral("%1 stickers differ\n shown    %2\n expected %3")
        .arg(wrong)
        .arg(shown.describe(), want.describe());
}

// The sound server's streams that the process `pid` plays into.
int sinkInputsOf(qint64 pid)
{
    const QString listed = runTool(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("sink-inputs")});
    return int(listed.count(QStringLiteral("application.process.id = \"%1\"").arg(pid)));
}

bool soundServerAnswers()
{
    int code = -1;
    runTool(QStringLiteral("pactl"), {QStringLiteral("info")}, 2000, &code);
    return code == 0;
}

// Stops the stage's sound server and starts a new one with the same null
// sink, as a user's session does after `pulseaudio -k` or a crash.
QString restartSoundServer()
{
    const QString sink = runTool(QStringLiteral("pactl"), {QStringLiteral("get-default-sink")}).trimmed();
    runTool(QStringLiteral("pulseaudio"), {QStringLiteral("--kill")});
    QElapsedTimer clock;
    clock.start();
    while (soundServerAnswers()) {
        if (clock.elapsed() > 5000)
            return QStringLiteral("the sound server did not stop");
        QThread::msleep(50);
    }
    int code = -1;
    runTool(QStringLiteral("pulseaudio"), {QStringLiteral("-D"), QStringLiteral("--exit-idle-time=-1")}, 10000, &code);
    clock.restart();
    while (!soundServerAnswers()) {
        if (clock.elapsed() > 5000)
            return QStringLiteral("the sound server did not come back (pulseaudio -D gave %1)").arg(code);
        QThread::msleep(50);
    }
    runTool(QStringLiteral("pactl"),
            {QStringLiteral("load-module"), QStringLiteral("module-null-sink"), QStringLiteral("sink_name=") + sink});
    runTool(QStringLiteral("pactl"), {QStringLiteral("set-default-sink"), sink});
    return {};
}

// A sound server's socket that takes every connection and never says a
// word, as a stopped (SIGSTOP) server does.
class SilentServer
{
public:
    explicit SilentServer(const QString &path)
    {
        m_socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        qstrncpy(address.sun_path, QFile::encodeName(path).constData(), sizeof address.sun_path);
        m_listening = m_socket >= 0
                      && ::bind(m_socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0
                      && ::listen(m_socket, 16) == 0;
        if (m_listening)
            m_acceptor = std::thread([this] {
                for (;;) {
                    const int client = ::accept(m_socket, nullptr, nullptr);
                    if (client < 0 || m_stopping)
                        break;
                    m_clients.push_back(client);
                }
            });
    }
    ~SilentServer()
    {
        m_stopping = true;
        ::shutdown(m_socket, SHUT_RDWR);
        if (m_acceptor.joinable())
            m_acceptor.join();
        for (int client : m_clients)
            ::close(client);
        ::close(m_socket);
    }
    SilentServer(const SilentServer &) = delete;
    SilentServer &operator=(const SilentServer &) = delete;
    bool listening() const { return m_listening; }

private:
    int m_socket = -1;
    bool m_listening = false;
    std::atomic<bool> m_stopping{false};
    std::vector<int> m_clients; // the acceptor's until it has ended
    std::thread m_acceptor;
};

} // namespace

class TestDesktopHand : public QObject
{
    Q_OBJECT

private slots:
    // Every click a hand completes is one move, in order, however short the
    // pause after the last move's click: the stickers read back are those of
    // all the moves clicked. Bursts of two and three on one button among
    // them.
    void everyHeldClickCounts_data()
    {
        QTest::addColumn<QList<int>>("moves");
        QTest::addColumn<int>("minGap");
        QTest::addColumn<int>("maxGap");
        const QList<int> moves = {1, 1, 5, 13, 13, 13, 2, 10, 17, 22, 22, 8, 4, 4, 4, 19, 12, 15, 15, 6, 24, 3, 3, 9};
        QTest::newRow("gaps of 10 to 30 ms") << moves << 10 << 30;
        QTest::newRow("gaps of 10 to 150 ms") << moves << 10 << 150;
    }
    void everyHeldClickCounts()
    {
        QFETCH(QList<int>, moves);
        QFETCH(int, minGap);
        QFETCH(int, maxGap);
        START_GAME(run, preferences());
        QElapsedTimer clock;
        clock.start();
        clickByHand(run, handClicks(moves, minGap, maxGap, quint32(minGap * 1000 + maxGap)));
        QVERIFY2(run.waitUntilStill(clock, 800, 20000) >= 0, "the game went on moving");
        const QString mismatch = netMismatch(run.picture(), moves);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }

    // Reset, then Scramble a moment later: the scramble is made every time.
    // Its moves are random, so the counter tells: it reads the scramble's
    // depth, as after a careful scramble, and not the 0 Reset leaves.
    void resetThenScramble()
    {
        START_GAME(run, preferences("4"));
        QVERIFY(run.clickAndSettle(Scramble));
        QVERIFY(!run.counterShowsZero());
        const QImage depthFour = run.picture().counter;

        for (int gap : {10, 30, 60, 100, 150}) {
            QElapsedTimer clock;
            clock.start();
            clickByHand(run, {{moveButton(7), 80, 40}, {Reset, 90, gap}, {Scramble, 70, 0}});
            QVERIFY2(run.waitUntilStill(clock, 800, 10000) >= 0, "the game went on moving");
            const CubePicture shown = run.picture();
            const QByteArray after = QByteArray::number(gap) + " ms after Reset";
            QVERIFY2(!run.counterShowsZero(), "the scramble " + after + " was lost");
            QVERIFY2(shown.counter == depthFour, "the scramble " + after + " left a counter that is not 4");
            QVERIFY(!shown.showsStartPosition());
        }
    }

    // The sound server restarts under the running game: the click comes
    // back by itself (the game's stream appears on the new server), and no
    // move is lost meanwhile.
    void clickComesBackAfterTheServerRestarts()
    {
        START_GAME(run, preferences());
        QList<int> moves = {3};
        QVERIFY(run.clickAndSettle(moveButton(3)));
        QTRY_COMPARE_WITH_TIMEOUT(sinkInputsOf(run.pid()), 1, 5000);

        const QString restarted = restartSoundServer();
        QVERIFY2(restarted.isEmpty(), qPrintable(restarted));
        QCOMPARE(sinkInputsOf(run.pid()), 0);

        // A careful player's moves, one every half second, until the click
        // is back; the game tries again at most every few seconds.
        QElapsedTimer clock;
        clock.start();
        const int rounds[] = {5, 14, 21, 9, 11};
        int played = 0;
        while (sinkInputsOf(run.pid()) == 0 && clock.elapsed() < 15000) {
            const int move = rounds[played++ % 5];
            moves << move;
            QVERIFY(run.clickAndSettle(moveButton(move)));
            QThread::msleep(400);
        }
        qInfo("the click was back %lld ms after the restart, after %d moves", clock.elapsed(), played);
        QCOMPARE(sinkInputsOf(run.pid()), 1);
        const QString mismatch = netMismatch(run.picture(), moves);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }

    // A sound server that accepts the connection and never answers: the
    // first move, which loads the click, shows at once, and so does the
    // next; Quit still ends the game. Best of three starts: one slow start
    // on a busy machine says nothing about the game.
    void firstMoveAgainstASilentServer()
    {
        QTemporaryDir dir;
        const SilentServer server(dir.filePath(QStringLiteral("native")));
        QVERIFY(server.listening());
        const QByteArray before = qgetenv("PULSE_SERVER");
        qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(dir.filePath(QStringLiteral("native"))));
        const auto restore = qScopeGuard([&] {
            if (before.isNull())
                qunsetenv("PULSE_SERVER");
            else
                qputenv("PULSE_SERVER", before);
        });

        QString failure;
        for (int attempt = 1; attempt <= 3; ++attempt) {
            START_GAME(run, preferences());
            QList<qint64> times;
            for (int move : {2, 16}) {
                const auto stickersBefore = run.picture().stickers;
                QElapsedTimer clock;
                clock.start();
                run.click({moveButton(move)});
                const qint64 clicked = clock.elapsed();
                // The stickers, not the whole picture: the pressed button
                // repaints at once, even in a window that then freezes.
                while (run.picture().stickers == stickersBefore && clock.elapsed() < clicked + 3000)
                    QThread::msleep(2);
                QVERIFY2(run.picture().stickers != stickersBefore, "the move never showed");
                times << clock.elapsed() - clicked;
                QVERIFY(run.waitUntilStill(clock, 200, 3000) >= 0);
            }
            qInfo("attempt %d: moves showed %lld and %lld ms after xdotool clicked", attempt, times[0], times[1]);
            const QString mismatch = netMismatch(run.picture(), {2, 16});
            QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
            // The click's worker still waits on the server; the program
            // ends all the same, and saves.
            QVERIFY(run.quit());
            QVERIFY(run.preferences().startsWith("#Window1Top "));
            if (times[0] <= 100 && times[1] <= 100)
                return;
            failure = QStringLiteral("moves showed %1 and %2 ms after the click").arg(times[0]).arg(times[1]);
        }
        QFAIL(qPrintable(failure));
    }
};

QTEST_MAIN(TestDesktopHand)
#include "test_desktop_hand.moc"
