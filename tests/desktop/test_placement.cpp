// SPDX-License-Identifier: GPL-3.0-or-later
// Where the windows stand on a real desktop: the click log that Show Log
// brings beside the main window stays whole on the screen and leaves the
// keys with the main window, and on a scaled screen the main window reopens
// on the device pixel where it was left.

#include "desktop_session.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QtTest>

namespace {

QByteArray preferences(int top, int left)
{
    return QStringLiteral("#Window1Top %1\n#Window1Left %2\n#MySound SoundOff\n#ScrambleLevel 3\n")
        .arg(top)
        .arg(left)
        .toLatin1();
}

QStringList at(QPoint p)
{
    return {QString::number(p.x()), QString::number(p.y())};
}

// Drags the window by its title bar, in steps, by `by`.
void drag(const xdo::Placement &window, QPoint by)
{
    const QPoint grip(window.client.left() + 200, (window.frameTopLeft.y() + window.client.top()) / 2);
    xdo::run(QStringList{"mousemove"} + at(grip)
             + QStringList{"sleep", "0.2", "mousedown", "1", "sleep", "0.1", "mousemove"} + at(grip + by / 3)
             + QStringList{"sleep", "0.1", "mousemove"} + at(grip + by) + QStringList{"sleep", "0.1", "mouseup", "1"});
}

QString windowId(const QString &decimal)
{
    return QString::number(decimal.trimmed().toULongLong());
}

} // namespace

class TestPlacement : public QObject
{
    Q_OBJECT

private slots:
    // The 1280 x 1024 screen of the stage. The log's client area is
    // 215 x 534; beside the main window's right edge it stands at Left + 610.
    // Run under openbox, and under fluxbox, which focuses every window that
    // maps.
    void showLogKeepsTheLogOnTheScreen_data()
    {
        QTest::addColumn<QPoint>("main");
        QTest::addColumn<int>("logLeft"); // INT_MIN: as far right as fits
        QTest::newRow("room on the right") << QPoint(100, 100) << 710;
        QTest::newRow("left 500: beside the left edge") << QPoint(500, 100) << 275;
        QTest::newRow("left 700: beside the left edge") << QPoint(700, 200) << 475;
        QTest::newRow("low on the screen") << QPoint(100, 700) << 710;
    }
    void showLogKeepsTheLogOnTheScreen()
    {
        QFETCH(QPoint, main);
        QFETCH(int, logLeft);
        GameRun run(preferences(main.y(), main.x()));
        QVERIFY2(run.failure().isEmpty(), qPrintable(run.failure()));
        const auto mainPlace = run.placement();
        QVERIFY(mainPlace);
        QCOMPARE(mainPlace->client.topLeft(), main);

        run.chooseShowLog();
        QTRY_COMPARE_WITH_TIMEOUT(run.visibleWindows(QStringLiteral("Click Log")).size(), 1, 3000);
        const QString log = run.visibleWindows(QStringLiteral("Click Log")).first();
        QTest::qWait(300); // the window manager's last word on its place
        const auto logPlace = xdo::placement(log);
        QVERIFY(logPlace);
        qInfo("main window at (%d, %d), log at (%d, %d), its frame from (%d, %d)", main.x(), main.y(),
              logPlace->client.x(), logPlace->client.y(), logPlace->frameTopLeft.x(), logPlace->frameTopLeft.y());

        // The screen less the window manager's panels.
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(screen.contains(logPlace->client));
        QVERIFY(screen.contains(logPlace->frameTopLeft));
        QCOMPARE(logPlace->client.left(), logLeft);
        if (main.y() + 534 + 20 < screen.bottom())
            QCOMPARE(logPlace->client.top(), main.y());
        else // pulled up just enough for its lower frame edge
            QVERIFY(logPlace->client.top() < main.y() && logPlace->client.bottom() >= screen.bottom() - 10);

        // The keys stay with the main window, in front.
        QTRY_COMPARE_WITH_TIMEOUT(windowId(xdo::run({"getwindowfocus"})), windowId(run.mainWindow()), 2000);
        QCOMPARE(windowId(xdo::run({"getactivewindow"})), windowId(run.mainWindow()));
        QVERIFY(run.quit());
    }

    // Open at an odd device pixel, drag by an odd distance, quit: twice. On a
    // scaled screen Qt's own units cover two device pixels (or one and a
    // half), and the window crept by one each cycle.
    void scaledPositionSurvivesOpenMoveQuit_data()
    {
        QTest::addColumn<QByteArray>("scale");
        QTest::newRow("scale 2") << QByteArray("2");
        QTest::newRow("scale 1.5") << QByteArray("1.5");
    }
    void scaledPositionSurvivesOpenMoveQuit()
    {
        QFETCH(QByteArray, scale);
        qputenv("QT_SCALE_FACTOR", scale);
        const auto unset = qScopeGuard([] { qunsetenv("QT_SCALE_FACTOR"); });
        QPoint expected(151, 101);
        QByteArray file = preferences(expected.y(), expected.x());
        for (int cycle = 1; cycle <= 2; ++cycle) {
            GameRun run(file);
            QVERIFY2(run.failure().isEmpty(), qPrintable(run.failure()));
            QTRY_VERIFY_WITH_TIMEOUT(run.placement().has_value(), 3000);
            QTest::qWait(300);
            const auto opened = run.placement();
            QCOMPARE(opened->client.topLeft(), expected);

            drag(*opened, QPoint(41, 31));
            QTRY_VERIFY_WITH_TIMEOUT(run.placement() && run.placement()->client.topLeft() != expected, 3000);
            QTest::qWait(300);
            const QPoint moved = run.placement()->client.topLeft();
            QVERIFY(moved != expected);

            QVERIFY(run.quit());
            file = run.preferences();
            const QPoint saved(stored(file, "Window1Left"), stored(file, "Window1Top"));
            qInfo("scale %s, cycle %d: opened at (%d, %d), left at (%d, %d), stored (%d, %d)", scale.constData(), cycle,
                  expected.x(), expected.y(), moved.x(), moved.y(), saved.x(), saved.y());
            QCOMPARE(saved, moved);
            expected = moved;
        }
        // And once more without a move: the file keeps the pixel.
        GameRun run(file);
        QVERIFY2(run.failure().isEmpty(), qPrintable(run.failure()));
        QTest::qWait(300);
        QCOMPARE(run.placement()->client.topLeft(), expected);
        QVERIFY(run.quit());
        QCOMPARE(run.preferences(), file);
    }
};

QTEST_MAIN(TestPlacement)
#include "test_placement.moc"
