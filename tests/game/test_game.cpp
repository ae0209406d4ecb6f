// SPDX-License-Identifier: GPL-3.0-or-later
// The move protocol and the game controls on a real main window: undo stack,
// counter and click log after moves, Undo, Reset, Scramble and the log window.

#include "support/window_fixture.h"

#include "game/scramble.h"
#include "ui/click_log/click_log_view.h"
#include "ui/main_window/isometric_canvas.h"
#include "ui/main_window/net_cell.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QSet>
#include <QtTest>

// Drives a real main window through OpenWindow: each slot presses moves or clicks controls, then
// compares the undo stack's names, the counter's text, the click log's "row:move" lines and the
// cube itself with what the game should hold. No slot shares state with another, since each builds
// its own window.
class TestGame : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the moves pressed, the undo stack's names afterwards (one inverse per move,
    // so move 12 leaves "PBF4"), the counter text and the log rows, numbered from 1 as "n:move".
    void movesPushTheirInverseCountAndLog_data()
    {
        QTest::addColumn<QList<int>>("moves");
        QTest::addColumn<QStringList>("undo");
        QTest::addColumn<QString>("counter");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("12") << QList<int>{12} << QStringList{"PBF4"} << "1" << QStringList{"1:12"};
        QTest::newRow("3 7 3") << QList<int>{3, 7, 3} << QStringList{"PBF7", "PBF3", "PBF7"} << "3"
                               << QStringList{"1:3", "2:7", "3:3"};
        QTest::newRow("rolls") << QList<int>{19, 24} << QStringList{"RollCW", "RollDown"} << "2"
                               << QStringList{"1:19", "2:24"};
        QTest::newRow("slices") << QList<int>{13, 16} << QStringList{"BackCW", "FrontCW"} << "2"
                                << QStringList{"1:13", "2:16"};
    }
    // Beyond the history, this checks that every oval of the net and the isometric canvas's
    // snapshot show the same cube as the game's state.
    void movesPushTheirInverseCountAndLog()
    {
        QFETCH(QList<int>, moves);
        QFETCH(QStringList, undo);
        QFETCH(QString, counter);
        QFETCH(QStringList, rows);
        OpenWindow o;
        for (int m : moves)
            o.press(m);
        QCOMPARE(o.undoNames(), undo);
        QCOMPARE(o.counter(), counter);
        QCOMPARE(o.logRows(), rows);
        // The net and the picture's snapshot show the live cube.
        const cube::CubeState &s = o.w().cube();
        // Indexed below by cube::Face, so this order has to follow the numeric values of the faces
        // in AllFaces, or each face would be compared with another face's ovals.
        const std::array<std::array<NetOval *, 9> *, 6> ovals = {&o.w().F, &o.w().L, &o.w().R,
                                                                 &o.w().T, &o.w().B, &o.w().Bk};
        for (cube::Face f : cube::AllFaces)
            for (int i = 0; i < 9; ++i)
                QCOMPARE((*ovals[f])[std::size_t(i)]->fillColor().rgb(), s.at(f, i));
        QCOMPARE(o.w().Canvas2->snapshot(), cube::snapshotOf(s));
    }

    // With the sound on the move waits in its click: nothing is pushed,
    // counted or logged until the click ends. Move 1 clicks before it redraws.
    void clickComesBeforeHistory_data()
    {
        // Whether the picture already shows the moved cube while the click plays; the cube state
        // itself is permuted in every row.
        QTest::addColumn<int>("move");
        QTest::addColumn<bool>("viewsChangedDuringClick");
        QTest::newRow("move 1 clicks first") << 1 << false;
        QTest::newRow("move 12 redraws first") << 12 << true;
        QTest::newRow("move 24 redraws first") << 24 << true;
    }
    // The probe's whilePlaying runs inside the click, which is the only moment the move is
    // permuted but not yet pushed, counted or logged. `checked` proves that moment came at all.
    void clickComesBeforeHistory()
    {
        QFETCH(int, move);
        QFETCH(bool, viewsChangedDuringClick);
        OpenWindow o;
        ProbeKeyClick click;
        o.w().setKeyClick(&click);
        o.settings.SoundFlag = true;
        const auto expected = cube::applied(o.startPosition(), cube::moveByNumber(move).permutation);

        bool checked = false;
        click.whilePlaying = [&] {
            checked = true;
            QCOMPARE(int(o.w().MyUndo().depth()), 0);
            QCOMPARE(o.counter(), QStringLiteral("0"));
            QCOMPARE(o.w().clickLog().rows().rowCount(), 0);
            QCOMPARE(o.w().cube(), expected); // already permuted
            // The comparison is true only once the canvas has redrawn: false for move 1, which
            // clicks first, and true for moves 12 and 24.
            const bool netChanged = o.w().Canvas2->snapshot() == cube::snapshotOf(expected);
            QCOMPARE(netChanged, viewsChangedDuringClick);
        };
        o.press(move);
        QVERIFY(checked);
        QCOMPARE(click.plays, 1);
        QCOMPARE(o.counter(), QStringLiteral("1"));

        // Sound off: no click at all.
        o.settings.SoundFlag = false;
        // The probe's play count stays at 1, so no click was asked for with SoundFlag off.
        o.press(move);
        QCOMPARE(click.plays, 1);
    }

    // Each Undo is itself logged as a move. After 12, 5 and 19 the three Undos log 20, 11 and 4,
    // undoing 19, 5 and 12 in turn, so the log grows to six rows while the counter falls to 0.
    void undoWalksBack()
    {
        OpenWindow o;
        // At the start Undo does nothing.
        o.w().Undo->click();
        QCOMPARE(o.counter(), QStringLiteral("0"));
        QVERIFY(o.logRows().isEmpty());

        o.press({12, 5, 19});
        QStringList counters;
        for (int i = 0; i < 3; ++i) {
            o.w().Undo->click();
            counters << o.counter();
        }
        QCOMPARE(counters, (QStringList{"2", "1", "0"}));
        QCOMPARE(o.w().cube(), o.startPosition());
        QCOMPARE(o.logRows(), (QStringList{"1:12", "2:5", "3:19", "4:20", "5:11", "6:4"}));
        QVERIFY(o.w().MyUndo().isEmpty());

        // A fourth Undo is ignored.
        o.w().Undo->click();
        QCOMPARE(o.logRows().size(), 6);
    }

    // Move 1's undo is logged as move 9. The undone entry leaves the stack, so the next press of
    // move 2 leaves only its own "PBF8".
    void undoOfMoveOneLogsNine()
    {
        OpenWindow o;
        o.press(1);
        o.w().Undo->click();
        QCOMPARE(o.logRows(), (QStringList{"1:1", "2:9"}));
        QCOMPARE(o.counter(), QStringLiteral("0"));
        // No redo: a new move is simply pushed.
        o.press(2);
        QCOMPARE(o.undoNames(), QStringList{"PBF8"});
    }

    // Reset plays one click with the sound on and clears the cube, picture, counter and log, but
    // leaves a shown log window where it stood. Bk[0]'s colour is one sample of the net being
    // redrawn.
    void resetReturnsToTheStart()
    {
        OpenWindow o;
        ProbeKeyClick click;
        o.w().setKeyClick(&click);
        o.press({1, 14, 22});
        showLogBeside(o.w().clickLog(), o.w());
        const QPoint logPlace = o.w().clickLog().geometry().topLeft();

        o.settings.SoundFlag = true;
        o.w().Reset->click();
        QCOMPARE(click.plays, 1);
        QCOMPARE(o.w().cube(), o.startPosition());
        QCOMPARE(o.w().Canvas2->snapshot(), cube::snapshotOf(o.startPosition()));
        QCOMPARE(o.counter(), QStringLiteral("0"));
        QVERIFY(o.logRows().isEmpty());
        QCOMPARE(o.w().clickLog().geometry().topLeft(), logPlace);
        QCOMPARE(o.w().Bk[0]->fillColor(), QColor(255, 0, 0));

        // The stack is empty after Reset, so this Undo logs nothing and the next move is numbered
        // 1 again.
        o.w().Undo->click();
        QVERIFY(o.logRows().isEmpty());
        o.press(6);
        QCOMPARE(o.logRows(), QStringList{"1:6"});
    }

    // The depth is the leading whole number of the typed text, capped at 24. "4.5" gives 4, "5
    // steps" gives 5, and empty, non-numeric or negative text gives no moves at all.
    void scrambleDepth_data()
    {
        QTest::addColumn<QString>("depth");
        QTest::addColumn<int>("moves");
        QTest::newRow("3") << "3" << 3;
        QTest::newRow("10") << "10" << 10;
        QTest::newRow("24") << "24" << 24;
        QTest::newRow("above 24") << "30" << 24;
        QTest::newRow("huge") << "999999999999" << 24;
        QTest::newRow("fraction") << "4.5" << 4;
        QTest::newRow("leading number") << "5 steps" << 5;
        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("half") << "0.5" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("not a number") << "many" << 0;
        QTest::newRow("negative") << "-3" << 0;
    }
    void scrambleDepth()
    {
        QFETCH(QString, depth);
        QFETCH(int, moves);
        OpenWindow o(depth);
        // The counter and stack below hold only the scramble's moves, not these two, so a scramble
        // starts a fresh history.
        o.press({7, 7}); // left over from an earlier game
        o.w().Scramble->click();

        QCOMPARE(o.counter(), QString::number(moves));
        QCOMPARE(int(o.w().MyUndo().depth()), moves);
        const QStringList rows = o.logRows();
        QCOMPARE(rows.size(), moves);
        QSet<QString> distinct;
        for (int i = 0; i < rows.size(); ++i) {
            const QStringList cells = rows[i].split(QLatin1Char(':'));
            QCOMPARE(cells[0], QString::number(i + 1));
            const int move = cells[1].toInt();
            QVERIFY(move >= 1 && move <= 24);
            // Each logged row's move must be the scramble's recorded action at the same index, and
            // the distinct set below allows no repeats.
            QCOMPARE(o.w().ScrambleActions()[std::size_t(i)], move);
            distinct.insert(cells[1]);
        }
        QCOMPARE(distinct.size(), moves);

        // As many Undos bring the cube back to the start.
        for (int i = 0; i < moves; ++i)
            o.w().Undo->click();
        QCOMPARE(o.w().cube(), o.startPosition());
        QCOMPARE(o.counter(), QStringLiteral("0"));
        // Every Undo adds its own row, so the log ends with the scramble's moves plus as many undo
        // rows.
        QCOMPARE(o.logRows().size(), 2 * moves);
    }

    // The second scramble replaces the first: its log holds ten rows, not twenty, and differs from
    // the first.
    void scramblesDiffer()
    {
        OpenWindow o(QStringLiteral("10"));
        o.w().Scramble->click();
        const QStringList first = o.logRows();
        o.w().Scramble->click();
        const QStringList second = o.logRows();
        QCOMPARE(second.size(), 10);
        QVERIFY(first != second);
    }

    // A fixed seed keeps the run repeatable. Sorting and comparing with 1..24 proves each move
    // appears exactly once.
    void shuffledMovesArePermutations()
    {
        QRandomGenerator random(7);
        auto list = scramble::shuffledMoves(random);
        std::sort(list.begin(), list.end());
        for (int i = 0; i < 24; ++i)
            QCOMPARE(list[std::size_t(i)], i + 1);
    }

    // Picking the fifth item of the popup (index 4, text "7") stores the depth and passes the
    // focus to ComboBox2. Editing the text afterwards stores the new text too.
    void choosingADepthStoresItAndMovesTheFocus()
    {
        OpenWindow o;
        QComboBox *box = o.w().ComboBox1;
        o.w().activateWindow();
        box->setFocus();
        QTRY_VERIFY(box->hasFocus());
        box->showPopup();
        QAbstractItemView *list = box->view();
        QTRY_VERIFY(list->isVisible());
        const QPoint item = list->visualRect(list->model()->index(4, 0)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item);
        QCOMPARE(box->currentText(), QStringLiteral("7"));
        QCOMPARE(o.settings.ScrambleLevel, QStringLiteral("7"));
        QTRY_VERIFY(o.w().ComboBox2->hasFocus());
        box->setEditText(QStringLiteral("12"));
        QCOMPARE(o.settings.ScrambleLevel, QStringLiteral("12"));
    }

    // Typed key by key into the focused box; the focus stays until the typing
    // is done, and the depth is the whole typed text. Return sends the focus
    // to the hidden box; Tab goes on to the next control, as Tab does.
    void typingADepth_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("doneKey");
        QTest::addColumn<QString>("focusTo");
        QTest::addColumn<int>("moves");
        QTest::newRow("10, Return") << "10" << int(Qt::Key_Return) << "ComboBox2" << 10;
        QTest::newRow("30, Tab") << "30" << int(Qt::Key_Tab) << "Scramble" << 24;
        QTest::newRow("4.5, Return") << "4.5" << int(Qt::Key_Return) << "ComboBox2" << 4;
    }
    // Keys go to QApplication::focusWidget() as a person's would, so a focus moved too early would
    // send the later digits elsewhere and fail the prefix checks.
    void typingADepth()
    {
        QFETCH(QString, typed);
        QFETCH(int, doneKey);
        QFETCH(QString, focusTo);
        QFETCH(int, moves);
        OpenWindow o;
        QComboBox *box = o.w().ComboBox1;
        o.w().activateWindow();
        box->setFocus();
        QTRY_VERIFY(box->hasFocus());
        box->lineEdit()->selectAll();

        for (qsizetype i = 0; i < typed.size(); ++i) {
            // Where a person's keys go: to whatever holds the focus.
            QTest::keyClick(QApplication::focusWidget(), typed.at(i).toLatin1());
            QCOMPARE(box->currentText(), typed.left(i + 1));
            // The stored depth follows every keystroke: after "3" of "30" it already holds "3".
            QCOMPARE(o.settings.ScrambleLevel, typed.left(i + 1));
        }
        QVERIFY(box->hasFocus());
        // Only the finishing key moves the focus: Return to the hidden ComboBox2, Tab to the
        // Scramble button.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(doneKey));
        QTRY_COMPARE(QApplication::focusWidget()->objectName(), focusTo);
        QCOMPARE(box->currentText(), typed);
        QCOMPARE(o.settings.ScrambleLevel, typed);

        o.w().Scramble->click();
        QCOMPARE(o.counter(), QString::number(moves));
    }

    // An empty stored depth leaves the box empty rather than showing a default.
    void openingShowsTheStoredDepth()
    {
        OpenWindow o(QStringLiteral("8"));
        QCOMPARE(o.w().ComboBox1->currentText(), QStringLiteral("8"));
        OpenWindow empty{QString()};
        QCOMPARE(empty.w().ComboBox1->currentText(), QString());
    }

    // Clearing the log touches neither counter nor undo stack; the next move is logged as row 1
    // while the counter goes on to 3.
    void clearLogKeepsTheGame()
    {
        OpenWindow o;
        o.press({2, 3});
        o.w().clickLog().ClearLog->click();
        QVERIFY(o.logRows().isEmpty());
        QCOMPARE(o.counter(), QStringLiteral("2"));
        QCOMPARE(int(o.w().MyUndo().depth()), 2);
        o.press(4);
        QCOMPARE(o.logRows(), QStringList{"1:4"});
        QCOMPARE(o.counter(), QStringLiteral("3"));
    }

    // The newest row stays in view while the user follows the end of the
    // log; one who scrolled up to older rows is left there.
    void logFollowsItsNewestRow()
    {
        // Sixty presses cycling through moves 1..24 make the log longer than its view, so the
        // scroll bar has a range to test.
        OpenWindow o;
        QScrollBar *bar = o.w().clickLog().ListBox1->verticalScrollBar();
        for (int i = 0; i < 60; ++i)
            o.press(1 + i % 24);
        QVERIFY(bar->maximum() > 0);
        QCOMPARE(bar->value(), bar->maximum());

        // Scrolled up to older rows, a new move leaves the bar where the user put it.
        bar->setValue(10);
        o.press(5);
        QCOMPARE(bar->value(), 10);

        bar->setValue(bar->maximum());
        o.press(6);
        QCOMPARE(bar->value(), bar->maximum());
        const QRect newest = o.w().clickLog().ListBox1->cellRect(61, 1);
        QVERIFY(!newest.isEmpty());
    }

    // Before Show Log the window stands at x = 20 + 610 beside the main window but at y = -1000,
    // and is still hidden, so it collects rows while out of sight.
    void logIsParkedShownAndHidden()
    {
        OpenWindow o;
        ClickLog &log = o.w().clickLog();
        QCOMPARE(log.geometry().topLeft(), QPoint(20 + 610, -1000));
        QVERIFY(!log.isVisible()); // parked out of sight whatever the window manager
        QCOMPARE(log.windowTitle(), QStringLiteral("Click Log"));
        QCOMPARE(log.size(), QSize(215, 534));

        o.press({5, 6}); // logged while parked
        moveClientTo(o.w(), {100, 150});
        showLogBeside(log, o.w());
        QVERIFY(log.isVisible());
        // The whole log on the 800-wide offscreen screen (frame 2 pixels):
        // as far right as fits, at the main window's top. On a wider screen
        // it stands at the main window's left + 610.
        const QPoint shown(800 - 2 - 215, 150);
        QCOMPARE(log.geometry().topLeft(), shown);
        QCOMPARE(o.logRows(), (QStringList{"1:5", "2:6"}));

        // Hiding parks the log at y = -1000 again but keeps its x, and showing brings it back to
        // the same place with the rows logged meanwhile.
        log.HideLog->click();
        QVERIFY(!log.isVisible());
        QCOMPARE(log.geometry().topLeft(), QPoint(shown.x(), -1000));
        o.press(7);
        showLogBeside(log, o.w());
        QCOMPARE(log.geometry().topLeft(), shown);
        QCOMPARE(o.logRows(), (QStringList{"1:5", "2:6", "3:7"}));
    }

    // The log has a title but no close, minimise, maximise or system menu buttons.
    void logCannotBeClosed()
    {
        OpenWindow o;
        ClickLog &log = o.w().clickLog();
        const Qt::WindowFlags buttons = Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint
                                        | Qt::WindowMaximizeButtonHint | Qt::WindowSystemMenuHint;
        QCOMPARE(log.windowFlags() & buttons, Qt::WindowFlags());
        QVERIFY(log.windowFlags() & Qt::CustomizeWindowHint);
        QVERIFY(log.windowFlags() & Qt::WindowTitleHint);

        o.press(3);
        showLogBeside(log, o.w());
        // What a window manager's close (Alt+F4, or a close button it draws
        // anyway) comes to.
        QVERIFY(!log.close());
        QVERIFY(log.isVisible());
        QCOMPARE(o.logRows(), QStringList{"1:3"});

        // Minimised from a button the window manager draws anyway.
        log.setWindowState(Qt::WindowMinimized);
        showLogBeside(log, o.w());
        QCOMPARE(log.windowState(), Qt::WindowNoState);
        QVERIFY(log.isVisible());
    }
};

// QTEST_MAIN builds the application object and runs every private slot of TestGame, once per data
// row for the slots that have a _data table.
QTEST_MAIN(TestGame)
#include "test_game.moc"
