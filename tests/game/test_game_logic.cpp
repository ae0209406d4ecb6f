// SPDX-License-Identifier: GPL-3.0-or-later
// The game without a window: a view that writes down what the game asks of
// it, in order, a key click that writes down each play, and a clock the test
// moves by hand. Every command is submitted the way a button submits it; no
// event loop runs while a command does, so anything the game does between
// two clock ticks is what a command does from one timer to the next.

#include "game/game.h"

#include "support/start_position.h"

#include <QtTest>

#include <functional>
#include <map>

using namespace std::chrono_literals;

namespace {

class RecordingView : public GameView
{
public:
    QStringList steps;
    QString depthText = QStringLiteral("3");
    cube::CubeState net{};
    cube::Snapshot picture;

    void showNet(const cube::CubeState &cube) override
    {
        net = cube;
        steps << QStringLiteral("net");
    }
    void showPicture(const cube::Snapshot &snapshot) override
    {
        picture = snapshot;
        steps << QStringLiteral("picture");
    }
    void showCounter(std::size_t depth) override { steps << QStringLiteral("counter %1").arg(depth); }
    void takeFocus() override { steps << QStringLiteral("focus"); }
    QString scrambleDepthText() const override { return depthText; }
};

class RecordingClick : public KeyClick
{
public:
    QStringList *steps = nullptr;
    std::chrono::milliseconds length = 30ms;
    int plays = 0;
    std::chrono::milliseconds play() override
    {
        ++plays;
        *steps << QStringLiteral("click");
        return length;
    }
};

// Time stands still until the test moves it; what falls due runs then, in
// the order it falls due, and is written down as "heard".
class FakeClock : public GameClock
{
public:
    QStringList *steps = nullptr;
    std::chrono::milliseconds now{0};
    std::multimap<std::chrono::milliseconds, std::function<void()>> due;

    void after(std::chrono::milliseconds wait, std::function<void()> then) override
    {
        due.emplace(now + wait, std::move(then));
    }
    void advance(std::chrono::milliseconds by)
    {
        const auto until = now + by;
        while (!due.empty() && due.begin()->first <= until) {
            now = due.begin()->first;
            auto then = std::move(due.begin()->second);
            due.erase(due.begin());
            *steps << QStringLiteral("heard");
            then();
        }
        now = until;
    }
    // Runs until nothing waits on the clock.
    void runOut()
    {
        while (!due.empty())
            advance(due.begin()->first - now);
    }
};

struct PlayedGame
{
    Settings settings;
    RecordingView view;
    RecordingClick click;
    FakeClock clock;
    Game game{view, settings};

    explicit PlayedGame(bool soundOn = true)
    {
        settings.SoundFlag = soundOn;
        click.steps = &view.steps;
        clock.steps = &view.steps;
        game.setKeyClick(&click);
        game.setClock(&clock);
        game.setRandom(QRandomGenerator(20261212));
        game.open();
        QObject::connect(&game.logRows(), &QAbstractItemModel::rowsInserted, [this](const QModelIndex &, int row) {
            view.steps << QStringLiteral("log %1").arg(game.logRows().cellText(row, 1));
        });
        QObject::connect(&game.logRows(), &QAbstractItemModel::modelReset,
                         [this] { view.steps << QStringLiteral("log cleared"); });
        view.steps.clear();
    }

    // The undo stack as move numbers, newest first.
    QList<int> undoMoves() const
    {
        QList<int> moves;
        for (std::size_t i = 0; i < game.undoStack().depth(); ++i)
            moves << game.undoStack().at(i);
        return moves;
    }
    QList<int> loggedMoves() const
    {
        QList<int> moves;
        for (int r = 0; r < game.logRows().rowCount(); ++r)
            moves << game.logRows().cellText(r, 1).toInt();
        return moves;
    }
    cube::CubeState start() const { return solvedCube(); }
    // What the view shows agrees with the game, once no command runs.
    bool viewAgrees() const
    {
        return !game.isBusy() && view.net == game.cube() && view.picture == cube::snapshotOf(game.cube());
    }
};

using Command = std::function<void(PlayedGame &)>;

} // namespace

Q_DECLARE_METATYPE(Command)

class TestGameLogic : public QObject
{
    Q_OBJECT

private slots:
    // The steps of every command in the order the game takes them, with the
    // sound on: "heard" is where the clock resumes the command.
    void stepsInOrder_data()
    {
        QTest::addColumn<Command>("before");
        QTest::addColumn<Command>("command");
        QTest::addColumn<QStringList>("steps");
        const Command nothing = [](PlayedGame &) {};
        const auto moves = [](std::initializer_list<int> numbers) {
            return Command([numbers = QList<int>(numbers)](PlayedGame &g) {
                for (int n : numbers)
                    g.game.move(n);
                g.clock.runOut();
            });
        };
        QTest::newRow("move 1 clicks before it publishes")
            << nothing << moves({1}) << QStringList{"click", "heard", "picture", "net", "counter 1", "log 1", "focus"};
        QTest::newRow("move 12 clicks after")
            << nothing << moves({12})
            << QStringList{"picture", "net", "click", "heard", "counter 1", "log 12", "focus"};
        QTest::newRow("undo makes the reverse, then trims")
            << moves({12}) << Command([](PlayedGame &g) { g.game.undo(); })
            << QStringList{"picture", "net", "click", "heard", "counter 2", "log 4", "focus", "counter 0"};
        QTest::newRow("reset") << moves({5}) << Command([](PlayedGame &g) { g.game.reset(); })
                               << QStringList{"counter 0", "net", "click", "heard", "log cleared", "focus", "picture"};
        QTest::newRow("undo at the start does nothing")
            << nothing << Command([](PlayedGame &g) { g.game.undo(); }) << QStringList{};
        QTest::newRow("scramble of 2: reset, then its moves") << moves({7}) << Command([](PlayedGame &g) {
            g.view.depthText = QStringLiteral("2");
            g.game.scramble();
        }) << QStringList{"counter 0", "net", "click", "heard", "log cleared", "focus",  "picture",
                          "picture",   "net", "click", "heard", "counter 1",   "log 18", "focus",
                          "picture",   "net", "click", "heard", "counter 2",   "log 22", "focus"};
    }
    void stepsInOrder()
    {
        QFETCH(Command, before);
        QFETCH(Command, command);
        QFETCH(QStringList, steps);
        PlayedGame g;
        before(g);
        g.view.steps.clear();

        // Nothing processes events inside a command: a timer already due
        // has not run when the command hands over to the clock.
        bool eventRan = false;
        QTimer::singleShot(0, [&] { eventRan = true; });
        command(g);
        g.clock.runOut();
        QVERIFY(!eventRan);

        QCOMPARE(g.view.steps, steps);
        QVERIFY(g.viewAgrees());
    }

    // With the sound off nothing waits: each command has ended when its
    // submit returns, and the clock is never asked.
    void soundOffRunsEachCommandThrough()
    {
        PlayedGame g(false);
        g.game.move(3);
        g.game.move(7);
        g.game.move(3);
        QVERIFY(!g.game.isBusy());
        QCOMPARE(g.undoMoves(), (QList<int>{7, 3, 7}));
        QCOMPARE(g.loggedMoves(), (QList<int>{3, 7, 3}));
        g.view.depthText = QStringLiteral("10");
        g.game.scramble();
        QVERIFY(!g.game.isBusy());
        QCOMPARE(g.game.undoStack().depth(), std::size_t(10));
        QVERIFY(g.clock.due.empty());
        QCOMPARE(g.click.plays, 0);
        QVERIFY(g.viewAgrees());
    }

    // Clicks made while a command waits for its key click run after it, in
    // the order they were made, each one whole: the cube, the undo stack,
    // the counter and the log agree whenever no command runs.
    void burstsDuringAWait_data()
    {
        QTest::addColumn<QList<int>>("first"); // moves made before, sound off
        QTest::addColumn<QString>("burst");    // commands, the first one waits
        QTest::addColumn<QList<int>>("logged");
        QTest::addColumn<int>("depth");

        QTest::newRow("six moves") << QList<int>{} << "m12 m5 m19 m3 m7 m22" << QList<int>{12, 5, 19, 3, 7, 22} << 6;
        QTest::newRow("six Undos, one too many")
            << QList<int>{12, 5, 19, 3, 7} << "u u u u u u" << QList<int>{12, 5, 19, 3, 7, 3, 7, 20, 11, 4} << 0;
        QTest::newRow("move, then Reset") << QList<int>{} << "m12 r" << QList<int>{} << 0;
        QTest::newRow("Reset, then move") << QList<int>{4} << "r m6" << QList<int>{6} << 1;
        QTest::newRow("move, Undo, move") << QList<int>{} << "m1 u m2" << QList<int>{1, 9, 2} << 1;
        QTest::newRow("two scrambles of 3") << QList<int>{} << "s s" << QList<int>{14, 16, 11} << 3;
    }
    void burstsDuringAWait()
    {
        QFETCH(QList<int>, first);
        QFETCH(QString, burst);
        QFETCH(QList<int>, logged);
        QFETCH(int, depth);
        PlayedGame g;
        g.settings.SoundFlag = false;
        for (int m : first)
            g.game.move(m);
        g.settings.SoundFlag = true;

        // The whole burst arrives during the first command's first click.
        for (const QString &word : burst.split(QLatin1Char(' '))) {
            if (word.startsWith(QLatin1Char('m')))
                g.game.move(word.mid(1).toInt());
            else if (word == QLatin1String("u"))
                g.game.undo();
            else if (word == QLatin1String("r"))
                g.game.reset();
            else
                g.game.scramble();
        }
        QVERIFY(g.game.isBusy());
        g.clock.runOut();

        QCOMPARE(g.loggedMoves(), logged);
        QCOMPARE(int(g.game.undoStack().depth()), depth);
        QCOMPARE(g.view.steps.filter(QStringLiteral("counter")).last(), QStringLiteral("counter %1").arg(depth));
        QVERIFY(g.viewAgrees());
        // Each command clicked once per move it made, one after the other.
        QCOMPARE(g.click.plays, g.view.steps.count(QStringLiteral("heard")));

        // The history undoes exactly what was done: every row ends at the
        // start position.
        for (int i = 0; i < depth; ++i)
            g.game.undo();
        g.clock.runOut();
        QVERIFY(g.undoMoves().isEmpty());
        QCOMPARE(g.game.cube(), g.start());
    }

    // A menu command or dialog asked for during a move's click runs once the
    // move has ended, never between its permutation and its log row.
    void otherCommandsWaitForTheMove()
    {
        PlayedGame g;
        g.game.move(12);
        QStringList seen;
        g.game.whenIdle([&] { seen << g.view.steps.last() << QString::number(g.game.logRows().rowCount()); });
        g.game.move(5);
        QVERIFY(seen.isEmpty());
        g.clock.advance(30ms);
        // Move 12 ended, the command ran, and move 5 started after it.
        QCOMPARE(seen, (QStringList{"focus", "1"}));
        QCOMPARE(g.view.steps.last(), QStringLiteral("click"));
        g.clock.runOut();
        QCOMPARE(g.loggedMoves(), (QList<int>{12, 5}));

        // With nothing running it runs at once.
        bool ran = false;
        g.game.whenIdle([&] { ran = true; });
        QVERIFY(ran);
    }

    // The picture keeps its last snapshot while move 1 clicks: the cube has
    // turned, the views have not been told yet.
    void viewsHearOfAMoveOnlyWhenTold()
    {
        PlayedGame g;
        g.game.move(1);
        QCOMPARE(g.game.cube(), cube::applied(g.start(), cube::moveByNumber(1).permutation));
        QCOMPARE(g.view.net, g.start());
        QCOMPARE(g.view.picture, cube::snapshotOf(g.start()));
        QCOMPARE(g.game.undoStack().depth(), std::size_t(0));
        g.clock.runOut();
        QVERIFY(g.viewAgrees());
        QCOMPARE(g.undoMoves(), QList<int>{9});
    }

    // The golden seed gives one scramble; its moves are logged in the list's
    // order and undone by as many Undos.
    void scrambleWithAGoldenSeed()
    {
        PlayedGame g;
        g.view.depthText = QStringLiteral("5");
        g.game.scramble();
        g.clock.runOut();
        const QList<int> moves = g.loggedMoves();
        QCOMPARE(moves, (QList<int>{18, 22, 20, 24, 12}));
        for (int i = 0; i < moves.size(); ++i)
            QCOMPARE(g.game.scrambleActions()[std::size_t(i)], moves[i]);
        QCOMPARE(g.click.plays, 6); // the Reset's and one a move
        for (int i = 0; i < 5; ++i)
            g.game.undo();
        g.clock.runOut();
        QCOMPARE(g.game.cube(), g.start());
    }

    // The depth is read again on every pass: lowered during the first
    // move's click, the scramble stops there; raised, it goes on.
    void scrambleReadsTheDepthOnEveryPass_data()
    {
        QTest::addColumn<QString>("changedTo");
        QTest::addColumn<int>("moves");
        QTest::newRow("lowered") << "2" << 2;
        QTest::newRow("raised") << "5" << 3; // only the entries kept at the start
        QTest::newRow("cleared") << "" << 1;
    }
    void scrambleReadsTheDepthOnEveryPass()
    {
        QFETCH(QString, changedTo);
        QFETCH(int, moves);
        PlayedGame g;
        g.view.depthText = QStringLiteral("3");
        g.game.scramble();
        g.clock.advance(30ms); // the Reset's click heard, the first move clicks
        QCOMPARE(g.click.plays, 2);
        g.view.depthText = changedTo;
        g.clock.runOut();
        QCOMPARE(g.loggedMoves().size(), moves);
        QCOMPARE(int(g.game.undoStack().depth()), moves);
    }

    // Commands still waiting when the window closes are dropped; the one
    // that runs ends whole.
    void droppedCommandsNeverRun()
    {
        PlayedGame g;
        g.game.move(12);
        g.game.move(5);
        g.game.scramble();
        g.game.dropWaitingCommands();
        g.clock.runOut();
        QCOMPARE(g.loggedMoves(), QList<int>{12});
        QVERIFY(!g.game.isBusy());
    }

    // A click that cannot be heard (zero length) does not wait.
    void aSilentClickDoesNotWait()
    {
        PlayedGame g;
        g.click.length = 0ms;
        g.game.move(2);
        QVERIFY(!g.game.isBusy());
        QCOMPARE(g.click.plays, 1);
        QVERIFY(g.clock.due.empty());
    }
};

QTEST_GUILESS_MAIN(TestGameLogic)
#include "test_game_logic.moc"
