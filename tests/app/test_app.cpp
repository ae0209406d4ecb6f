// SPDX-License-Identifier: GPL-3.0-or-later
// The application shell end to end: start-up from a preferences file, the
// menu bar and its commands, the number overlay, and the ways out, each of
// which writes the preferences.

#include "support/fake_print_dialogs.h"
#include "support/file_bytes.h"
#include "support/window_fixture.h"

#include "app/app.h"
#include "app/quit_signals.h"
#include "printing/print_dialogs.h"
#include "printing/printing_entry.h"
#include "ui/info/about_box.h"
#include "ui/info/help_window.h"
#include "ui/info/links_window.h"
#include "ui/info/patterns_window.h"
#include "ui/info/self_test.h"
#include "ui/main_window/net_cell.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QSet>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include <csignal>

namespace {

// Whether anything listens to a signal: asked the way Qt lets a subclass ask.
struct SignalPeek : QObject
{
    static bool connected(const QObject &object, const QMetaMethod &signal)
    {
        return (object.*(&SignalPeek::isSignalConnected))(signal);
    }
};

struct RunningApp
{
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("tolvanepuzzle.txt"));
    std::unique_ptr<App> app;
    ProbeKeyClick *click = nullptr;

    explicit RunningApp(const QByteArray *fileText = nullptr)
    {
        if (fileText)
            writeAll(path, *fileText);
        app = std::make_unique<App>(path);
        // The print commands themselves: the module is found beside the
        // program, not beside a test.
        app->setPrinting(&printingEntry());
        auto probe = std::make_unique<ProbeKeyClick>();
        click = probe.get();
        app->setKeyClick(std::move(probe));
        app->start();
    }
    Window1 &w() { return app->window(); }
    QAction *item(const char *name) { return app->menuBar().findChild<QAction *>(QLatin1StringView(name)); }
    QByteArray saved() const { return QFile::exists(path) ? readAll(path) : QByteArray("<none>"); }
};

} // namespace

class TestApp : public QObject
{
    Q_OBJECT

private slots:
    void startsFromThePreferences_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("exists");
        // Where the client area opens. The offscreen platform keeps its fake
        // 2-pixel frame on the screen, so a client asked for at (0, 0) stands
        // at (2, 2) there; an X11 window manager puts it at (0, 0).
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<bool>("soundOn");
        QTest::addColumn<QString>("depth");
        QTest::newRow("first run") << QByteArray() << false << QPoint(20, 70) << true << "3";
        QTest::newRow("empty file") << QByteArray() << true << QPoint(2, 2) << false << "";
        QTest::newRow("stored") << QByteArray(
            "#Window1Top 150\n#Window1Left 300\n#MySound SoundOff\n#ScrambleLevel 7\n")
                                << true << QPoint(300, 150) << false << "7";
        QTest::newRow("sound case ignored") << QByteArray("#MySound soundon\n") << true << QPoint(2, 2) << true << "";
        QTest::newRow("sound trailing space")
            << QByteArray("#MySound SoundOn \n") << true << QPoint(2, 2) << false << "";
        QTest::newRow("negative left") << QByteArray("#Window1Left -350\n#Window1Top 40\n") << true << QPoint(-350, 40)
                                       << false << "";
        // The offscreen screen is 800 x 600; a window partly on it stays put,
        // one wholly off it (a monitor gone since) opens at the first-run place.
        QTest::newRow("partly below right")
            << QByteArray("#Window1Left 790\n#Window1Top 590\n") << true << QPoint(790, 590) << false << "";
        QTest::newRow("off to the right")
            << QByteArray("#Window1Left 800\n#Window1Top 40\n") << true << QPoint(20, 70) << false << "";
        QTest::newRow("off above") << QByteArray("#Window1Left 100\n#Window1Top -1000\n") << true << QPoint(20, 70)
                                   << false << "";
        QTest::newRow("off on the left") << QByteArray("#Window1Left -600\n#Window1Top 40\n") << true << QPoint(20, 70)
                                         << false << "";
        // Beside it the log would lie past the end of the 32-bit range.
        QTest::newRow("largest place") << QByteArray("#Window1Left 2147483000\n#Window1Top 2147483647\n") << true
                                       << QPoint(20, 70) << false << "";
        QTest::newRow("smallest place") << QByteArray("#Window1Left -2147483648\n#Window1Top -2147483648\n") << true
                                        << QPoint(20, 70) << false << "";
    }
    void startsFromThePreferences()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, exists);
        QFETCH(QPoint, position);
        QFETCH(bool, soundOn);
        QFETCH(QString, depth);
        RunningApp r(exists ? &file : nullptr);

        QCOMPARE(r.w().geometry().topLeft(), position);
        QCOMPARE(r.w().clickLog().geometry().topLeft(), QPoint(r.app->settings().Window1Left + 610, -1000));
        QVERIFY(r.w().isVisible());
        QVERIFY(!r.w().clickLog().isVisible());
        QCOMPARE(r.app->settings().SoundFlag, soundOn);
        QCOMPARE(r.item("SoundSoundOn")->isChecked(), soundOn);
        QCOMPARE(r.item("SoundSoundOff")->isChecked(), !soundOn);
        QCOMPARE(r.w().ComboBox1->currentText(), depth);
        QCOMPARE(r.w().MyUndoSteps->text(), QStringLiteral("0"));
        QCOMPARE(r.w().F[4]->fillColor(), QColor(255, 148, 0));
    }

    void closingWritesThePreferences()
    {
        const QByteArray file("#Window1Top 90\n#Window1Left 40\n#MySound SoundOff\n#ScrambleLevel 5\n' comment\n");
        {
            RunningApp r(&file);
            r.w().close();
            QCOMPARE(r.saved(), QByteArray("#Window1Top 90\n#Window1Left 40\n#MySound SoundOff\n#ScrambleLevel 5\n"));
        }
        {
            RunningApp r(&file);
            moveClientTo(r.w(), {222, 111});
            r.item("SoundSoundOn")->trigger();
            r.w().ComboBox1->setCurrentIndex(5);
            r.item("FileQuit")->trigger();
            QVERIFY(!r.w().isVisible());
            QCOMPARE(r.saved(), QByteArray("#Window1Top 111\n#Window1Left 222\n#MySound SoundOn\n#ScrambleLevel 8\n"));
        }
    }

    // Offscreen fakes a 2-pixel frame, so a program that set one corner and
    // saved the other would creep by it on every run.
    void positionSavedIsPositionRestored()
    {
        const QByteArray file("#Window1Top 100\n#Window1Left 150\n#MySound SoundOff\n#ScrambleLevel 3\n");
        RunningApp first(&file);
        QCOMPARE(first.w().geometry().topLeft(), QPoint(150, 100));
        first.w().move(first.w().pos() + QPoint(30, 20)); // the frame, as a window manager drags it
        const QPoint left = first.w().geometry().topLeft();
        QCOMPARE(left, QPoint(180, 120));
        first.w().close();

        for (int run = 0; run < 3; ++run) {
            const QByteArray saved = first.saved();
            RunningApp next(&saved);
            QCOMPARE(next.w().geometry().topLeft(), left);
            next.w().close();
            QCOMPARE(next.saved(), saved);
        }
    }

    void terminationSignalClosesAndSaves()
    {
        RunningApp r;
        QuitSignals quitSignals([&r] { r.app->quit(); });
        moveClientTo(r.w(), {33, 44});
        std::raise(SIGTERM);
        QTRY_VERIFY(!r.w().isVisible());
        QCOMPARE(r.saved(), QByteArray("#Window1Top 44\n#Window1Left 33\n#MySound SoundOn\n#ScrambleLevel 3\n"));
    }

    // Every menu item does something: each is connected to a handler, no
    // shortcut is given twice, and the whole bar fits the window.
    void everyMenuItemHasItsHandler()
    {
        RunningApp r;
        QMenuBar &bar = r.app->menuBar();
        QCOMPARE(r.w().menuBar(), &bar);
        const QMetaMethod triggered = QMetaMethod::fromSignal(&QAction::triggered);
        QSet<QString> shortcuts;
        int items = 0;
        for (QAction *menuAction : bar.actions()) {
            QMenu *menu = menuAction->menu();
            QVERIFY2(menu && !menu->actions().isEmpty(), qPrintable(menuAction->objectName()));
            for (QAction *item : menu->actions()) {
                if (item->isSeparator())
                    continue;
                ++items;
                QVERIFY2(!item->text().isEmpty(), qPrintable(item->objectName()));
                QVERIFY2(SignalPeek::connected(*item, triggered), qPrintable(item->objectName()));
                const QString keys = item->shortcut().toString();
                if (!keys.isEmpty()) {
                    QVERIFY2(!shortcuts.contains(keys), qPrintable(keys));
                    shortcuts << keys;
                    QCOMPARE(item->shortcutContext(), Qt::ApplicationShortcut);
                }
            }
            QVERIFY2(bar.actionGeometry(menuAction).right() < r.w().width(), qPrintable(menuAction->text()));
        }
        QVERIFY(items > 0);
        QCOMPARE(r.item("HelpAbout")->menuRole(), QAction::AboutRole);
        QCOMPARE(r.item("FileQuit")->menuRole(), QAction::QuitRole);
    }

    // A menu command chosen while a move waits for its key click runs once
    // the move has ended, never over a half-made move.
    void menuCommandsWaitForTheMove()
    {
        RunningApp r;
        r.app->settings().SoundFlag = true;
        r.click->heardAfter = std::chrono::milliseconds(20);
        int rowsSeen = -1;
        r.click->whilePlaying = [&] {
            r.item("LogShowLog")->trigger();
            rowsSeen = r.w().clickLog().isVisible() ? r.w().clickLog().rows().rowCount() : -2;
        };
        r.w().moveButton(3)->click();
        QTRY_VERIFY(!r.w().game().isBusy());
        QCOMPARE(rowsSeen, -2); // not shown yet while the move waited
        QVERIFY(r.w().clickLog().isVisible());
        QCOMPARE(r.w().clickLog().rows().rowCount(), 1);
    }

    void soundCommands()
    {
        const QByteArray on("#MySound SoundOn\n");
        RunningApp r(&on);
        r.item("SoundSoundOff")->trigger();
        QVERIFY(!r.app->settings().SoundFlag);
        QCOMPARE(r.app->settings().MySound, QStringLiteral("SoundOff"));
        QVERIFY(r.item("SoundSoundOff")->isChecked() && !r.item("SoundSoundOn")->isChecked());
        r.w().moveButton(3)->click();
        QCOMPARE(r.click->plays, 0);
        QCOMPARE(r.click->turnedOn, 0);

        r.item("SoundSoundOn")->trigger();
        r.item("SoundSoundOn")->trigger(); // again: the same assignments
        QVERIFY(r.app->settings().SoundFlag);
        // Each Sound On looks for a lost output at once.
        QCOMPARE(r.click->turnedOn, 2);
        QVERIFY(r.item("SoundSoundOn")->isChecked() && !r.item("SoundSoundOff")->isChecked());
        r.w().moveButton(3)->click();
        r.w().Reset->click();
        QCOMPARE(r.click->plays, 2);
    }

    void showLogAndSingleWindows()
    {
        RunningApp r;
        moveClientTo(r.w(), {50, 60});
        r.item("LogShowLog")->trigger();
        // The offscreen screen is 800 wide: no room beside either edge of the
        // main window, so the log stands as far right as it fits, inside the
        // platform's 2-pixel frame.
        QCOMPARE(r.w().clickLog().geometry().topLeft(), QPoint(800 - 2 - 215, 60));
        QVERIFY(r.w().clickLog().isVisible());

        r.item("HelpShow")->trigger();
        Help *first = r.app->help().ifOpen();
        QVERIFY(first && first->isVisible());
        r.item("HelpShow")->trigger();
        QCOMPARE(r.app->help().ifOpen(), first);
        first->close();
        QTRY_VERIFY(!r.app->help().ifOpen());
        r.item("HelpShow")->trigger();
        QVERIFY(r.app->help().ifOpen() && r.app->help().ifOpen()->isVisible());
        // Closing it leaves the program running: nothing saved, main window up.
        r.app->help().ifOpen()->close();
        QVERIFY(r.w().isVisible());
        QCOMPARE(r.saved(), QByteArray("<none>"));

        for (const char *name : {"HelpAbout", "LinksShowLinks", "CheckforUpdateCheckNow", "PatternsShowPatterns"})
            r.item(name)->trigger();
        QVERIFY(r.app->aboutBox().ifOpen() && r.app->links().ifOpen() && r.app->versionWindow().ifOpen()
                && r.app->patterns().ifOpen());
    }

    void cancelledPrintOpensNothing()
    {
        RunningApp r;
        auto dialogs = std::make_unique<FakePrintDialogs>();
        FakePrintDialogs *d = dialogs.get();
        d->confirmPrint = false;
        d->confirmPageSetup = false;
        r.app->setPrintDialogs(std::move(dialogs));
        r.item("FilePrint")->trigger();
        r.item("FilePrintPatterns")->trigger();
        r.w().clickLog().PrintLog->click();
        QCOMPARE(d->printShown, 3);
        QVERIFY(!r.app->help().ifOpen());
        QVERIFY(!r.app->patterns().ifOpen());
        r.item("FilePageSetup")->trigger();
        QVERIFY(r.app->settings().PageSetup.isEmpty());
    }

    void editMenuActsOnTextOnly()
    {
        RunningApp r;
        r.w().moveButton(5)->click();
        r.w().activateWindow();
        r.w().setFocus();
        r.item("EditUndo")->trigger();
        QCOMPARE(r.w().MyUndoSteps->text(), QStringLiteral("1"));

        r.item("PatternsShowPatterns")->trigger();
        QTextEdit *text = r.app->patterns().ifOpen()->EditField1();
        QApplication::setActiveWindow(r.app->patterns().ifOpen());
        text->setFocus();
        QTRY_VERIFY(text->hasFocus());
        r.item("EditSelectAll")->trigger();
        r.item("EditClear")->trigger();
        QVERIFY(text->toPlainText().isEmpty());
        r.item("EditUndo")->trigger();
        QVERIFY(!text->toPlainText().isEmpty());
        QCOMPARE(r.w().MyUndoSteps->text(), QStringLiteral("1"));
    }

    // The move counter and the help text are read-only: no Edit command
    // changes them, and Cut copies nothing either, as with its key.
    void editMenuLeavesReadOnlyFieldsAlone_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("command");
        for (const char *field : {"counter", "help"})
            for (const char *command : {"EditCut", "EditClear", "EditPaste", "EditUndo"})
                QTest::addRow("%s, %s", field, command) << field << command;
    }
    void editMenuLeavesReadOnlyFieldsAlone()
    {
        QFETCH(QString, field);
        QFETCH(QString, command);
        RunningApp r;
        r.w().moveButton(5)->click();
        QWidget *control = r.w().MyUndoSteps;
        if (field == QLatin1StringView("help")) {
            r.item("HelpShow")->trigger();
            control = r.app->help().ifOpen()->EditField1();
        }
        const auto text = [control] {
            if (auto *line = qobject_cast<QLineEdit *>(control))
                return line->text();
            return qobject_cast<QTextEdit *>(control)->toPlainText();
        };
        QApplication::setActiveWindow(control->window());
        control->setFocus();
        QTRY_VERIFY(control->hasFocus());
        const QString before = text();
        QGuiApplication::clipboard()->setText(QStringLiteral("77"));

        r.item("EditSelectAll")->trigger();
        r.item(command.toLatin1().constData())->trigger();
        QCOMPARE(text(), before);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("77"));

        r.item("EditCopy")->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), before);
    }

    // Each move button shows its number in dark pixels, and a click on the
    // number still reaches the button.
    void numbersStandOnTheButtons()
    {
        RunningApp r;
        const QImage img = r.w().content()->grab().toImage();
        for (int n = 1; n <= 24; ++n) {
            const QRect face = r.w().moveButton(n)->geometry().adjusted(2, 2, -2, -2);
            int dark = 0;
            for (int y = face.top(); y <= face.bottom(); ++y)
                for (int x = face.left(); x <= face.right(); ++x)
                    dark += qGray(img.pixel(x, y)) < 90;
            QVERIFY2(dark >= 8, qPrintable(QStringLiteral("button %1").arg(n)));
        }
        // Outside the numbers the overlay lets everything through.
        QCOMPARE(img.pixel(255 + 15, 211 + 15), qRgb(255, 148, 0));

        QVERIFY(QTest::qWaitForWindowExposed(&r.w()));
        const QPoint offset = r.w().content()->mapTo(&r.w(), QPoint(0, 0));
        // The "2" of move 2 starts at (296, 198 - 12) roughly: click inside the digit.
        QTest::mouseClick(r.w().windowHandle(), Qt::LeftButton, {}, QPoint(299, 193) + offset);
        QTest::mouseClick(r.w().windowHandle(), Qt::LeftButton, {}, QPoint(420, 497) + offset);
        const ClickLogModel &rows = r.w().clickLog().rows();
        QCOMPARE(rows.rowCount(), 2);
        QCOMPARE(rows.cellText(0, 1), QStringLiteral("2"));
        QCOMPARE(rows.cellText(1, 1), QStringLiteral("24"));
    }
};

QTEST_MAIN(TestApp)
#include "test_app.moc"
