// SPDX-License-Identifier: GPL-3.0-or-later
// One command at a time: clicks that arrive while a command waits for its key
// click run after it, in the order they were made, and the cube, the undo
// stack, the counter and the log agree whenever no command runs.

#include "support/window_fixture.h"

#include "game/command_queue.h"

#include <QComboBox>
#include <QtTest>

namespace {

// Clicks the user makes while the first key click of a command plays: the
// event loop delivers them during that wait, as the command waits on its
// timer.
struct ClicksDuringFirstWait
{
    OpenWindow &o;
    ProbeKeyClick click;
    QList<QPushButton *> buttons;

    explicit ClicksDuringFirstWait(OpenWindow &window) : o(window)
    {
        o.w().setKeyClick(&click);
        click.heardAfter = std::chrono::milliseconds(5);
        o.settings.SoundFlag = true;
        click.whilePlaying = [this] {
            const QList<QPushButton *> now = std::exchange(buttons, {});
            for (QPushButton *b : now)
                QTest::mouseClick(b, Qt::LeftButton);
        };
    }
};

} // namespace

class TestCommandQueue : public QObject
{
    Q_OBJECT

private slots:
    // First in, first out: a command submitted while another runs (or
    // waits for its `done`) starts only once that one has ended, and never
    // inside another.
    void queueOrder()
    {
        CommandQueue queue;
        QStringList ran;
        int depth = 0, deepest = 0;
        CommandQueue::Done later;
        const auto command = [&](const QString &name, std::function<void()> inside = {}, bool waits = false) {
            return [&, name, inside, waits](CommandQueue::Done done) {
                deepest = std::max(deepest, ++depth);
                ran << name + "(";
                if (inside)
                    inside();
                ran << name + ")";
                --depth;
                if (waits)
                    later = done;
                else
                    done();
            };
        };

        queue.submit(command(
            "A",
            [&] {
                queue.submit(command("user1", [&] { queue.submit(command("user3")); }));
                queue.submit(command("user2", {}, true));
            },
            true));
        QCOMPARE(ran, (QStringList{"A(", "A)"}));
        QVERIFY(queue.isRunning());
        queue.submit(command("user4"));
        QCOMPARE(queue.waiting(), std::size_t(3));

        // A's wait ends: the others run in order, until user2 waits in turn.
        std::exchange(later, {})();
        QCOMPARE(ran, (QStringList{"A(", "A)", "user1(", "user1)", "user2(", "user2)"}));
        // A `done` called again ends nothing.
        queue.submit(command("user5"));
        std::exchange(later, {})();
        QCOMPARE(ran.mid(6), (QStringList{"user4(", "user4)", "user3(", "user3)", "user5(", "user5)"}));
        QCOMPARE(deepest, 1);
        QVERIFY(!queue.isRunning());
        QCOMPARE(queue.waiting(), std::size_t(0));

        // Idle again: the next command runs at once.
        ran.clear();
        queue.submitNow([&] { ran << "B"; });
        QCOMPARE(ran, QStringList{"B"});

        // A long burst of commands that end at once runs in a loop, not
        // ever deeper inside each other's `done`.
        int ranOfBurst = 0;
        queue.submit(command("C", {}, true));
        for (int i = 0; i < 100000; ++i)
            queue.submitNow([&] { ++ranOfBurst; });
        std::exchange(later, {})();
        QCOMPARE(ranOfBurst, 100000);
    }

    void clicksDuringAWaitRunAfterIt_data()
    {
        QTest::addColumn<QList<int>>("first");   // moves made, sound off, before
        QTest::addColumn<QString>("command");    // the command whose click the user interrupts
        QTest::addColumn<QStringList>("during"); // what the user clicks in its wait
        QTest::addColumn<QStringList>("rows");   // the log afterwards
        QTest::addColumn<QString>("counter");

        QTest::newRow("burst of six moves")
            << QList<int>{} << "PBF12" << QStringList{"PBF5", "RollUp", "PBF3", "PBF7", "RollRight"}
            << QStringList{"1:12", "2:5", "3:19", "4:3", "5:7", "6:22"} << "6";
        QTest::newRow("six quick Undos") << QList<int>{12, 5, 19, 3, 7, 22} << "Undo"
                                         << QStringList{"Undo", "Undo", "Undo", "Undo", "Undo"}
                                         << QStringList{"1:12", "2:5", "3:19", "4:3",   "5:7",   "6:22",
                                                        "7:21", "8:3", "9:7",  "10:20", "11:11", "12:4"}
                                         << "0";
        QTest::newRow("move and Reset together")
            << QList<int>{} << "PBF12" << QStringList{"Reset"} << QStringList{} << "0";
        QTest::newRow("Undo past the start is ignored")
            << QList<int>{12} << "Undo" << QStringList{"Undo", "Undo"} << QStringList{"1:12", "2:4"} << "0";
    }
    void clicksDuringAWaitRunAfterIt()
    {
        QFETCH(QList<int>, first);
        QFETCH(QString, command);
        QFETCH(QStringList, during);
        QFETCH(QStringList, rows);
        QFETCH(QString, counter);

        OpenWindow o;
        for (int m : first)
            o.press(m);
        ClicksDuringFirstWait user(o);
        for (const QString &name : during)
            user.buttons << o.w().findChild<QPushButton *>(name);
        QVERIFY(!user.buttons.contains(nullptr));

        QTest::mouseClick(o.w().findChild<QPushButton *>(command), Qt::LeftButton);
        QVERIFY(o.w().game().isBusy()); // the command waits for its click
        QVERIFY(o.settled());
        QVERIFY(user.buttons.isEmpty()); // the clicks were made during the wait
        QCOMPARE(o.logRows(), rows);
        QCOMPARE(o.counter(), counter);
        QCOMPARE(int(o.w().MyUndo().depth()), counter.toInt());

        // The history undoes exactly what was done.
        user.click.whilePlaying = {};
        for (int i = counter.toInt(); i > 0; --i)
            o.w().Undo->click();
        QVERIFY(o.settled());
        QCOMPARE(o.counter(), QStringLiteral("0"));
        QCOMPARE(o.w().cube(), o.startPosition());
    }

    // A double click on Scramble gives two whole scrambles, one after the
    // other: the second starts from the start position and is all that the
    // history and the log hold.
    void doubleClickOnScrambleGivesTwoWholeScrambles()
    {
        OpenWindow o(QStringLiteral("10"));
        ClicksDuringFirstWait user(o);
        user.buttons << o.w().Scramble;
        int plays = 0;
        const auto clicks = user.click.whilePlaying;
        user.click.whilePlaying = [&] {
            ++plays;
            clicks();
        };

        QTest::mouseClick(o.w().Scramble, Qt::LeftButton);
        QVERIFY(o.settled());
        QCOMPARE(plays, 22); // two Resets and twenty moves, each clicked once
        QCOMPARE(o.counter(), QStringLiteral("10"));
        const QStringList rows = o.logRows();
        QCOMPARE(rows.size(), 10);
        QSet<QString> buttons;
        for (const QString &row : rows)
            buttons << row.section(':', 1);
        QCOMPARE(buttons.size(), 10);

        user.click.whilePlaying = {};
        for (int i = 0; i < 10; ++i)
            o.w().Undo->click();
        QVERIFY(o.settled());
        QCOMPARE(o.w().cube(), o.startPosition());
    }

    // Clicks still waiting when the window closes would move a cube nobody
    // sees after the preferences were written.
    void closingDropsWhatWaits()
    {
        OpenWindow o;
        ClicksDuringFirstWait user(o);
        user.buttons << o.w().moveButton(5) << o.w().moveButton(6);
        user.click.whilePlaying = [&] {
            for (QPushButton *b : std::exchange(user.buttons, {}))
                QTest::mouseClick(b, Qt::LeftButton);
            o.w().Event_Close();
        };
        o.press(12);
        QVERIFY(o.settled());
        QCOMPARE(o.logRows(), QStringList{"1:12"});
    }
};

QTEST_MAIN(TestCommandQueue)
#include "test_command_queue.moc"
