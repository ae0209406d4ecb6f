// SPDX-License-Identifier: GPL-3.0-or-later
// The game on a real desktop: a window manager that frames and places its
// windows, a sound server that times every key click, and a player who
// clicks faster than a move takes. Each case starts the built program afresh
// and checks, from screenshots only, that the cube, the counter and the
// windows end where a player expects them.

#include "desktop_session.h"

#include <QRegularExpression>
#include <QtTest>

namespace {

using namespace contentPlaces;

// Sound on, as on a first run, at a place clear of the screen's edges.
QByteArray preferences(int top, int left, const char *sound = "SoundOn", const char *level = "3")
{
    return QStringLiteral("#Window1Top %1\n#Window1Left %2\n#MySound %3\n#ScrambleLevel %4\n")
        .arg(top)
        .arg(left)
        .arg(QLatin1StringView(sound), QLatin1StringView(level))
        .toLatin1();
}

#define START_GAME(run, prefs)                                                                                         \
    GameRun run(prefs);                                                                                                \
    QVERIFY2(run.failure().isEmpty(), qPrintable(run.failure()))

} // namespace

class TestDesktop : public QObject
{
    Q_OBJECT

private slots:
    // Clicks made while a command runs come after it, in order; careful
    // Undos then walk the cube back to the start.
    void quickClicksThenSlowUndos_data()
    {
        QTest::addColumn<QList<QPoint>>("slowFirst");
        QTest::addColumn<QList<QPoint>>("burst");
        QTest::addColumn<int>("undos");
        const QList<QPoint> sixMoves = {moveButton(1), moveButton(5),  moveButton(13),
                                        moveButton(2), moveButton(10), moveButton(17)};
        QTest::newRow("six moves in one go") << QList<QPoint>() << sixMoves << 6;
        QTest::newRow("six quick Undos") << sixMoves << QList<QPoint>(6, Undo) << 0;
    }
    void quickClicksThenSlowUndos()
    {
        QFETCH(QList<QPoint>, slowFirst);
        QFETCH(QList<QPoint>, burst);
        QFETCH(int, undos);
        START_GAME(run, preferences(100, 100));
        for (const QPoint &place : slowFirst)
            QVERIFY(run.clickAndSettle(place));

        QElapsedTimer clock;
        clock.start();
        run.click(burst);
        QVERIFY2(run.waitUntilStill(clock, 800, 20000) >= 0, "the game went on moving");

        QCOMPARE(run.undoToZero(12), undos);
        QVERIFY2(run.picture().showsStartPosition(), qPrintable(run.picture().describe()));
    }

    // Mid-game, when the click has become the slow part of a move.
    void moveAndResetTogether()
    {
        START_GAME(run, preferences(100, 100));
        for (int move : {1, 14, 22, 8})
            QVERIFY(run.clickAndSettle(moveButton(move)));
        QElapsedTimer clock;
        clock.start();
        run.click({moveButton(4), Reset});
        QVERIFY(run.waitUntilStill(clock, 800, 10000) >= 0);
        QVERIFY2(run.picture().showsStartPosition(), qPrintable(run.picture().describe()));
        QVERIFY2(run.counterShowsZero(), "Reset after the move leaves a counter that is not 0");
    }

    // Two whole scrambles of 10, one after the other: the second starts with
    // its own Reset, so ten Undos lead back.
    void doubleClickOnScramble()
    {
        START_GAME(run, preferences(100, 100, "SoundOn", "10"));
        QElapsedTimer clock;
        clock.start();
        run.click({Scramble, Scramble});
        QVERIFY2(run.waitUntilStill(clock, 800, 30000) >= 0, "the game went on moving");
        QVERIFY(!run.picture().showsStartPosition());

        const int undos = run.undoToZero(24);
        QVERIFY2(run.picture().showsStartPosition(), qPrintable(run.picture().describe()));
        QCOMPARE(undos, 10);
    }

    // With the key click on a live sound server: a scramble of 10 is done
    // within a second, and a move after it shows at once.
    void soundDoesNotSlowTheGame()
    {
        START_GAME(run, preferences(100, 100, "SoundOn", "10"));
        // xdotool releases the button just before it exits; the tenth of a
        // second it takes to start is not the game's.
        QElapsedTimer clock;
        clock.start();
        run.click({Scramble});
        qint64 clicked = clock.elapsed();
        const qint64 settled = run.waitUntilStill(clock, 800, 10000);
        QVERIFY2(settled >= 0, "the game went on moving");
        // No change seen after xdotool returned: all of it came before.
        const qint64 took = std::max<qint64>(settled - clicked, 0);
        qInfo("scramble of 10 with sound settled %lld ms after xdotool clicked", took);
        QVERIFY(!run.picture().showsStartPosition());
        QVERIFY(!run.counterShowsZero());
        QVERIFY2(took <= 1000, qPrintable(QStringLiteral("took %1 ms").arg(took)));

        const QImage before = run.grabContent();
        clock.start();
        run.click({moveButton(2)});
        clicked = clock.elapsed();
        const qint64 shown = run.waitForChange(before, clock, 2000);
        qInfo("move 2 showed %lld ms after xdotool clicked (%lld ms after it started)", shown - clicked, shown);
        QVERIFY(shown >= 0);
        QVERIFY2(shown - clicked <= 100, qPrintable(QStringLiteral("took %1 ms").arg(shown - clicked)));
    }

    // Open, drag the window by its title bar, quit: three times over. The
    // window opens where it was left, to the pixel, and the file says so.
    void positionSurvivesOpenMoveQuit()
    {
        QByteArray file = preferences(100, 150, "SoundOff");
        QPoint expected(150, 100);
        for (int cycle = 1; cycle <= 3; ++cycle) {
            START_GAME(run, file);
            const auto opened = run.placement();
            QVERIFY(opened);
            QCOMPARE(opened->client.topLeft(), expected);

            // The pointer on the title bar, pressed, moved in steps, released.
            const QPoint grip(opened->client.left() + 300, (opened->frameTopLeft.y() + opened->client.top()) / 2);
            const auto at = [](QPoint p) { return QStringList{QString::number(p.x()), QString::number(p.y())}; };
            xdo::run(QStringList{"mousemove"} + at(grip)
                     + QStringList{"sleep", "0.2", "mousedown", "1", "sleep", "0.1", "mousemove"}
                     + at(grip + QPoint(10, 8)) + QStringList{"sleep", "0.1", "mousemove"} + at(grip + QPoint(40, 30))
                     + QStringList{"sleep", "0.1", "mouseup", "1"});
            QTRY_VERIFY_WITH_TIMEOUT(run.placement() && run.placement()->client.topLeft() != expected, 3000);
            QTest::qWait(200);
            const QPoint moved = run.placement()->client.topLeft();
            QCOMPARE(moved, expected + QPoint(40, 30));

            QVERIFY(run.quit());
            file = run.preferences();
            qInfo("cycle %d: opened at (%d, %d), left at (%d, %d), stored Left %d Top %d", cycle, expected.x(),
                  expected.y(), moved.x(), moved.y(), stored(file, "Window1Left"), stored(file, "Window1Top"));
            QCOMPARE(QPoint(stored(file, "Window1Left"), stored(file, "Window1Top")), moved);
            expected = moved;
        }
    }

    // A place kept from another monitor: wholly off every screen opens at
    // the first-run place; partly on a screen is kept.
    void storedPlaceOffTheScreen_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QPoint>("client");
        QTest::newRow("beyond the right edge") << preferences(100, 3000, "SoundOff") << QPoint(20, 70);
        QTest::newRow("far above") << preferences(-1000, 100, "SoundOff") << QPoint(20, 70);
        QTest::newRow("partly off the left") << preferences(100, -350, "SoundOff") << QPoint(-350, 100);
    }
    void storedPlaceOffTheScreen()
    {
        QFETCH(QByteArray, file);
        QFETCH(QPoint, client);
        START_GAME(run, file);
        QCOMPARE(run.placement()->client.topLeft(), client);
    }

    // The parked log is out of sight; Show Log puts it beside the main
    // window; a window manager's close leaves it there; Hide Log parks it.
    void parkedLogIsHiddenAndStays()
    {
        START_GAME(run, preferences(100, 100, "SoundOff"));
        QVERIFY(run.clickAndSettle(moveButton(3))); // a row while parked
        QVERIFY(run.visibleWindows(QStringLiteral("Click Log")).isEmpty());

        run.chooseShowLog();
        QTRY_COMPARE_WITH_TIMEOUT(run.visibleWindows(QStringLiteral("Click Log")).size(), 1, 3000);
        const QString log = run.visibleWindows(QStringLiteral("Click Log")).first();
        const auto logPlace = xdo::placement(log);
        QVERIFY(logPlace);
        QCOMPARE(logPlace->client.topLeft(), run.placement()->client.topLeft() + QPoint(610, 0));

        xdo::run({"windowactivate", "--sync", log, "key", "alt+F4"});
        QTest::qWait(500);
        QCOMPARE(run.visibleWindows(QStringLiteral("Click Log")), QStringList{log});

        // openbox gives the log a minimise button all the same; Show Log
        // brings a minimised log back.
        xdo::run({"windowminimize", "--sync", log});
        QVERIFY(run.visibleWindows(QStringLiteral("Click Log")).isEmpty());
        run.chooseShowLog();
        QTRY_COMPARE_WITH_TIMEOUT(run.visibleWindows(QStringLiteral("Click Log")), QStringList{log}, 3000);
        QTRY_COMPARE_WITH_TIMEOUT(xdo::placement(log).value_or(xdo::Placement{}).client.topLeft(),
                                  logPlace->client.topLeft(), 3000);

        // Hide Log, at (67, 494) in the log's own window.
        const QPoint hide = logPlace->client.topLeft() + QPoint(107, 504);
        xdo::run({"mousemove", QString::number(hide.x()), QString::number(hide.y()), "click", "1"});
        QTRY_VERIFY_WITH_TIMEOUT(run.visibleWindows(QStringLiteral("Click Log")).isEmpty(), 3000);
    }
};

QTEST_MAIN(TestDesktop)
#include "test_desktop.moc"
