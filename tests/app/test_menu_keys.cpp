// SPDX-License-Identifier: GPL-3.0-or-later
// Every menu command from the keyboard, whichever window is in front, in
// three key presses or fewer (a key held with Alt or Ctrl counts as one),
// with the captions and shortcuts of the menu bar as they are.

#include "support/window_fixture.h"

#include "app/app.h"
#include "printing/print_dialogs.h"
#include "ui/info/help_window.h"
#include "ui/info/links_window.h"
#include "ui/info/patterns_window.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

namespace {

// Page setup and printing answered at once, as a user who cancels.
class CancellingDialogs : public PrintDialogs
{
public:
    bool execPageSetup(QPrinter &) override { return false; }
    bool execPrint(QPrinter &) override { return false; }
};

struct KeyedApp
{
    QTemporaryDir dir;
    std::unique_ptr<App> app;

    KeyedApp()
    {
        app = std::make_unique<App>(dir.filePath(QStringLiteral("tolvanepuzzle.txt")));
        app->setKeyClick(std::make_unique<ProbeKeyClick>());
        app->setPrintDialogs(std::make_unique<CancellingDialogs>());
        app->start();
    }
    QAction *item(const QString &name) { return app->menuBar().findChild<QAction *>(name); }

    // The window in front, by its title.
    QWidget *bringToFront(const QString &title)
    {
        QWidget *w = nullptr;
        if (title == QLatin1StringView("Tolvane Puzzle"))
            w = &app->window();
        else if (title == QLatin1StringView("Click Log"))
            w = &app->window().clickLog();
        else if (title == QLatin1StringView("Help"))
            w = &app->help().get();
        else if (title == QLatin1StringView("Patterns"))
            w = &app->patterns().get();
        else if (title == QLatin1StringView("Internet LInks"))
            w = &app->links().get();
        w->show();
        w->raise();
        w->activateWindow();
        return QTest::qWaitForWindowActive(w) ? w : nullptr;
    }
};

// One press: a key with its modifiers, sent where the keyboard's events go.
void press(const QKeySequence &keys)
{
    QWidget *to = QApplication::activePopupWidget();
    if (!to)
        to = QApplication::focusWidget();
    if (!to)
        to = QApplication::activeWindow();
    QTest::keyClick(to, keys[0].key(), keys[0].keyboardModifiers());
}

} // namespace

class TestMenuKeys : public QObject
{
    Q_OBJECT

private slots:
    void everyCommandInThreePresses_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("keys");
        // Alt and a letter open a menu with its first item chosen; Down
        // walks on; Return takes the item. Log and Links share L.
        const QList<std::pair<const char *, const char *>> commands = {
            {"FilePageSetup", "Alt+F, Return"},
            {"FilePrintPatterns", "Alt+F, Down, Return"},
            {"FilePrint", "Ctrl+P"},
            {"SoundSoundOn", "Alt+S, Return"},
            {"SoundSoundOff", "Alt+S, Down, Return"},
            {"PatternsShowPatterns", "Alt+P, Return"},
            {"LogShowLog", "Alt+L, Return"},
            {"LinksShowLinks", "Alt+L, Alt+L, Return"},
            {"CheckforUpdateCheckNow", "Alt+C, Return"},
            {"HelpShow", "Alt+T, Return"},
            {"HelpAbout", "Alt+T, Down, Return"},
            {"EditSelectAll", "Alt+E, A"},
            {"EditCopy", "Alt+E, C"},
        };
        // The window that holds the bar, the log and a window with a text area.
        for (const char *window : {"Tolvane Puzzle", "Click Log", "Patterns"})
            for (const auto &[item, keys] : commands)
                QTest::addRow("%s: %s", window, item)
                    << QString::fromLatin1(window) << QString::fromLatin1(item) << QString::fromLatin1(keys);
    }
    void everyCommandInThreePresses()
    {
        QFETCH(QString, window);
        QFETCH(QString, item);
        QFETCH(QString, keys);
        KeyedApp a;
        QAction *action = a.item(item);
        QVERIFY(action);
        const QStringList presses = keys.split(QStringLiteral(", "));
        QVERIFY(presses.size() <= 3);
        QVERIFY(a.bringToFront(window));
        QSignalSpy triggered(action, &QAction::triggered);
        for (const QString &key : presses)
            press(QKeySequence(key));
        QTRY_COMPARE(triggered.size(), 1);
        QVERIFY(!QApplication::activePopupWidget());
    }

    // In the main window F10 opens the bar's first menu, and Left and Right
    // walk the bar from a menu opened by its letter too.
    void f10AndArrowsBesideTheBar()
    {
        KeyedApp a;
        QVERIFY(a.bringToFront(QStringLiteral("Tolvane Puzzle")));
        press(QKeySequence(Qt::Key_F10));
        QVERIFY(QApplication::activePopupWidget());
        QCOMPARE(QApplication::activePopupWidget()->objectName(), QStringLiteral("FileMenu"));
        press(QKeySequence(Qt::Key_Escape));
        QVERIFY(!QApplication::activePopupWidget());
        press(QKeySequence(QStringLiteral("Alt+L")));
        QCOMPARE(QApplication::activePopupWidget()->objectName(), QStringLiteral("LogMenu"));
        press(QKeySequence(Qt::Key_Right));
        QVERIFY(QApplication::activePopupWidget());
        QCOMPARE(QApplication::activePopupWidget()->objectName(), QStringLiteral("LinksMenu"));
        press(QKeySequence(Qt::Key_Return));
        QTRY_VERIFY(a.app->links().ifOpen() && a.app->links().ifOpen()->isVisible());
    }

    // A lone Alt or F10 opens the first menu in any window; Left and Right
    // walk the menus beside it.
    void loneAltAndF10OpenTheMenus()
    {
        KeyedApp a;
        QWidget *help = a.bringToFront(QStringLiteral("Help"));
        QVERIFY(help);
        press(QKeySequence(Qt::Key_F10));
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QCOMPARE(menu->objectName(), QStringLiteral("FileMenu"));
        press(QKeySequence(Qt::Key_Left));
        menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QCOMPARE(menu->objectName(), QStringLiteral("HelpMenu"));
        press(QKeySequence(Qt::Key_Right));
        QCOMPARE(QApplication::activePopupWidget()->objectName(), QStringLiteral("FileMenu"));
        press(QKeySequence(Qt::Key_Escape));
        QVERIFY(!QApplication::activePopupWidget());
        QCOMPARE(QApplication::activeWindow(), help);

        QTest::keyPress(QApplication::focusWidget(), Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Alt, Qt::NoModifier);
        QVERIFY(QApplication::activePopupWidget());
        QCOMPARE(QApplication::activePopupWidget()->objectName(), QStringLiteral("FileMenu"));
        press(QKeySequence(Qt::Key_Escape));
    }

    // Edit commands act on the window the menu was opened over.
    void editCommandsActOnTheWindowInFront()
    {
        KeyedApp a;
        QWidget *help = a.bringToFront(QStringLiteral("Help"));
        QVERIFY(help);
        QTextEdit *text = a.app->help().get().EditField1();
        text->setFocus(Qt::TabFocusReason);
        press(QKeySequence(QStringLiteral("Alt+E")));
        press(QKeySequence(QStringLiteral("A")));
        QCOMPARE(text->textCursor().selectedText().size(), text->toPlainText().size());
    }

    // The menus keep their captions and the shortcuts they had.
    void captionsAndShortcutsUnchanged()
    {
        KeyedApp a;
        QStringList captions;
        for (QAction *menu : a.app->menuBar().actions())
            captions << menu->text();
        QCOMPARE(captions, (QStringList{"&File", "&Edit", "Sound", "Patterns", "Log", "Links", "Check for Update",
                                        "Tolvane Puzzle Help"}));
        QStringList shortcuts;
        for (QAction *action : a.app->menuBar().findChildren<QAction *>())
            if (!action->shortcut().isEmpty())
                shortcuts << action->objectName() + QLatin1Char('=') + action->shortcut().toString();
        shortcuts.sort();
        QCOMPARE(shortcuts,
                 (QStringList{"EditCopy=Ctrl+C", "EditCut=Ctrl+X", "EditPaste=Ctrl+V", "EditSelectAll=Ctrl+A",
                              "EditUndo=Ctrl+Z", "FilePageSetup=Ctrl+Shift+P", "FilePrint=Ctrl+P", "FileQuit=Ctrl+Q"}));
    }
};

QTEST_MAIN(TestMenuKeys)
#include "test_menu_keys.moc"
