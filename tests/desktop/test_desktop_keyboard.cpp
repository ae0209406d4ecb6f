// SPDX-License-Identifier: GPL-3.0-or-later
// The game played with the keyboard alone on a real desktop: xdotool types,
// screenshots show where the focus mark stands and what the cube shows. No
// pointer touches the game after it has started.

#include "desktop_session.h"

#include <QtTest>

namespace {

using namespace contentPlaces;

QByteArray preferences(const char *level = "3")
{
    return QStringLiteral("#Window1Top 100\n#Window1Left 100\n#MySound SoundOff\n#ScrambleLevel %1\n")
        .arg(QLatin1StringView(level))
        .toLatin1();
}

#define START_GAME(run, prefs)                                                                                         \
    GameRun run(prefs);                                                                                                \
    QVERIFY2(run.failure().isEmpty(), qPrintable(run.failure()))

// The 30 controls in their Tab order, each with its box in the content
// area; the last lies below the window, where no mark can be seen.
struct Control
{
    const char *name;
    QRect box;
};
QRect moveBox(int number)
{
    return QRect(moveButton(number) - QPoint(10, 10), QSize(20, 20));
}
const QList<Control> &tabOrder()
{
    static const QList<Control> order = {
        {"PBF12", moveBox(12)},
        {"PBF11", moveBox(11)},
        {"PBF10", moveBox(10)},
        {"PBF1", moveBox(1)},
        {"PBF2", moveBox(2)},
        {"PBF3", moveBox(3)},
        {"PBF4", moveBox(4)},
        {"PBF5", moveBox(5)},
        {"PBF6", moveBox(6)},
        {"PBF9", moveBox(9)},
        {"PBF8", moveBox(8)},
        {"PBF7", moveBox(7)},
        {"FrontCW", moveBox(18)},
        {"FrontCCW", moveBox(13)},
        {"RollUp", moveBox(19)},
        {"RollDown", moveBox(20)},
        {"RollLeft", moveBox(21)},
        {"RollRight", moveBox(22)},
        {"Reset", {60, 487, 20, 20}},
        {"Undo", {60, 455, 20, 20}},
        {"MyUndoSteps", {54, 424, 35, 22}},
        {"ComboBox1", {68, 360, 114, 20}},
        {"Scramble", {79, 392, 80, 20}},
        {"BackCW", moveBox(15)},
        {"BackCCW", moveBox(16)},
        {"RollCW", moveBox(23)},
        {"RollCCW", moveBox(24)},
        {"MidCCW", moveBox(14)},
        {"MidCW", moveBox(17)},
        {"ComboBox2", {}},
    };
    return order;
}

// The control whose whole focus band, two pixels around it, is dark: the
// mark the window draws in its black text colour. Empty when none is.
QString markedControl(const QImage &content)
{
    QStringList marked;
    for (const Control &c : tabOrder()) {
        if (c.box.isEmpty())
            continue;
        const QRect outer = c.box.adjusted(-2, -2, 2, 2);
        bool dark = true;
        for (int x = outer.left(); x <= outer.right() && dark; ++x)
            for (int y : {outer.top(), outer.top() + 1, outer.bottom() - 1, outer.bottom()})
                dark = qGray(content.pixel(x, y)) < 60;
        for (int y = outer.top(); y <= outer.bottom() && dark; ++y)
            for (int x : {outer.left(), outer.left() + 1, outer.right() - 1, outer.right()})
                dark = qGray(content.pixel(x, y)) < 60;
        if (dark)
            marked << QLatin1StringView(c.name);
    }
    return marked.join(QLatin1Char('+'));
}

// Keys typed into the game's window, as one xdotool call; how many presses.
int type(const GameRun &run, const QStringList &keys)
{
    xdo::run(QStringList{"windowactivate", "--sync", run.mainWindow(), "key", "--delay", "40"} + keys);
    return int(keys.size());
}

// Waits until the picture has stood still for a while.
bool settle(const GameRun &run, int timeoutMs = 10000)
{
    QElapsedTimer clock;
    clock.start();
    return run.waitUntilStill(clock, 400, timeoutMs) >= 0;
}

} // namespace

class TestDesktopKeyboard : public QObject
{
    Q_OBJECT

private slots:
    // Tab walks all 30 controls in the window's order, the mark showing
    // each one; the hidden focus box comes last, and Tab goes round again.
    // The window opens with the focus on the first of them, unmarked until
    // a key is pressed.
    void tabWalksAllThirtyControls()
    {
        START_GAME(run, preferences());
        QVERIFY(markedControl(run.grabContent()).isEmpty());
        QStringList walk;
        for (int i = 1; i <= tabOrder().size(); ++i) {
            type(run, {"Tab"});
            QString marked;
            // The mark follows within a frame or two; give a busy machine time.
            for (int tries = 0; tries < 40; ++tries) {
                marked = markedControl(run.grabContent());
                const QString expected = QLatin1StringView(tabOrder()[i % tabOrder().size()].name);
                if (marked == expected || (expected == QLatin1StringView("ComboBox2") && marked.isEmpty()))
                    break;
                QTest::qWait(50);
            }
            walk << (marked.isEmpty() ? QStringLiteral("ComboBox2") : marked);
        }
        QStringList expected;
        for (const Control &c : tabOrder().mid(1))
            expected << QLatin1StringView(c.name);
        expected << QStringLiteral("PBF12");
        QCOMPARE(walk, expected);
        QVERIFY(run.counterShowsZero()); // Tab presses nothing
    }

    // "Side Dot" from the Patterns text, typed as numbers and Return: at
    // most three presses a move, and the same cube as ten clicks give.
    void patternTypedByNumbers()
    {
        const QList<int> sideDot = {18, 3, 18, 16, 6, 6, 13, 15, 3, 13};
        QString clicked;
        {
            START_GAME(run, preferences());
            for (int move : sideDot)
                QVERIFY(run.clickAndSettle(moveButton(move)));
            clicked = run.picture().describe();
        }
        START_GAME(run, preferences());
        QStringList keys;
        for (int move : sideDot) {
            for (const QChar digit : QString::number(move))
                keys << QString(digit);
            keys << QStringLiteral("Return");
        }
        const int presses = type(run, keys);
        qInfo("%d moves typed in %d key presses", int(sideDot.size()), presses);
        QVERIFY(presses <= 3 * sideDot.size());
        QVERIFY(settle(run));
        QCOMPARE(run.picture().describe(), clicked);
        QVERIFY(!run.picture().showsStartPosition());
    }

    // U, S and R with Return: Undo, Scramble and Reset in two presses each.
    void undoScrambleResetByKeys()
    {
        START_GAME(run, preferences("5"));
        type(run, {"1", "Return"});
        QVERIFY(settle(run));
        QVERIFY(!run.counterShowsZero());
        QVERIFY(!run.picture().showsStartPosition());

        QCOMPARE(type(run, {"u", "Return"}), 2);
        QVERIFY(settle(run));
        QVERIFY(run.counterShowsZero());
        QVERIFY(run.picture().showsStartPosition());

        QCOMPARE(type(run, {"s", "KP_Enter"}), 2);
        QVERIFY(settle(run));
        QVERIFY(!run.counterShowsZero());

        QCOMPARE(type(run, {"r", "space"}), 2);
        QVERIFY(settle(run));
        QVERIFY(run.counterShowsZero());
        QVERIFY(run.picture().showsStartPosition());
    }

    // Menu commands by keys with the click log and with Help in front.
    void menuCommandsFromTheLogAndFromHelp()
    {
        START_GAME(run, preferences());
        // Log > Show Log: Alt+L, Return.
        type(run, {"alt+l", "Return"});
        QTRY_COMPARE_WITH_TIMEOUT(run.visibleWindows(QStringLiteral("Click Log")).size(), 1, 5000);
        const QString log = run.visibleWindows(QStringLiteral("Click Log")).first();

        // From the log: the help menu's Show Help.
        xdo::run({"windowactivate", "--sync", log, "key", "--delay", "100", "alt+t", "Return"});
        QTRY_COMPARE_WITH_TIMEOUT(run.visibleWindows(QStringLiteral("Help")).size(), 1, 5000);
        const QString help = run.visibleWindows(QStringLiteral("Help")).first();

        // From Help: Patterns > Show Patterns, then Escape closes Help.
        xdo::run({"windowactivate", "--sync", help, "key", "--delay", "100", "alt+p", "Return"});
        QTRY_COMPARE_WITH_TIMEOUT(run.visibleWindows(QStringLiteral("Patterns")).size(), 1, 5000);
        xdo::run({"windowactivate", "--sync", help, "key", "Escape"});
        QTRY_VERIFY_WITH_TIMEOUT(run.visibleWindows(QStringLiteral("Help")).isEmpty(), 5000);
        const QString patterns = run.visibleWindows(QStringLiteral("Patterns")).first();
        xdo::run({"windowactivate", "--sync", patterns, "key", "ctrl+w"});
        QTRY_VERIFY_WITH_TIMEOUT(run.visibleWindows(QStringLiteral("Patterns")).isEmpty(), 5000);
    }
};

QTEST_MAIN(TestDesktopKeyboard)
#include "test_desktop_keyboard.moc"
