// SPDX-License-Identifier: GPL-3.0-or-later
// The main window from the keyboard alone: the Tab walk over all 30
// controls, moves by their numbers, Return and Enter on a focused button,
// the information windows closed by Escape and Ctrl+W, and a focus mark a
// player can find on the light look and under a dark desktop palette.

#include "support/contrast.h"
#include "support/window_fixture.h"

#include "ui/info/about_box.h"
#include "ui/info/help_window.h"
#include "ui/info/links_window.h"
#include "ui/info/patterns_window.h"
#include "ui/info/self_test.h"
#include "ui/keyboard/focus_ring.h"
#include "ui/main_window/move_keys.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QtTest>

#include <memory>

namespace {

// The 30 controls that take the focus, in the order the window builds them.
const QStringList TabOrder = {
    "PBF12",    "PBF11",     "PBF10",   "PBF1",   "PBF2",        "PBF3",      "PBF4",     "PBF5",
    "PBF6",     "PBF9",      "PBF8",    "PBF7",   "FrontCW",     "FrontCCW",  "RollUp",   "RollDown",
    "RollLeft", "RollRight", "Reset",   "Undo",   "MyUndoSteps", "ComboBox1", "Scramble", "BackCW",
    "BackCCW",  "RollCW",    "RollCCW", "MidCCW", "MidCW",       "ComboBox2",
};

QString focusName()
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus)
        return QStringLiteral("<none>");
    // The depth box's text field stands for the box.
    if (auto *box = qobject_cast<QComboBox *>(focus->parentWidget()); box && box->lineEdit() == focus)
        return box->objectName();
    return focus->objectName();
}

struct ShownWindow : OpenWindow
{
    explicit ShownWindow(QString level = QStringLiteral("3")) : OpenWindow(std::move(level))
    {
        w().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w()));
    }
    // A key as the player types it: to whatever holds the focus.
    void type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget *to = QApplication::focusWidget() ? QApplication::focusWidget() : &w();
        QTest::keyClick(to, key, modifiers);
    }
    void typeNumber(int number)
    {
        if (number >= 10)
            type(Qt::Key(Qt::Key_0 + number / 10));
        type(Qt::Key(Qt::Key_0 + number % 10));
    }
};

} // namespace

class TestKeyboard : public QObject
{
    Q_OBJECT

private slots:
    // Tab from the first button on reaches every control once, in order,
    // also when a depth was typed into the box on the way.
    void tabWalksAllThirtyControls_data()
    {
        QTest::addColumn<QString>("typedInDepthBox");
        QTest::newRow("plain Tab") << QString();
        QTest::newRow("a depth typed, then Tab") << QStringLiteral("7");
        QTest::newRow("a two-digit depth typed, then Tab") << QStringLiteral("10");
    }
    void tabWalksAllThirtyControls()
    {
        QFETCH(QString, typedInDepthBox);
        ShownWindow o;
        o.w().moveButton(12)->setFocus(Qt::TabFocusReason);
        QStringList walk{focusName()};
        for (int i = 1; i < TabOrder.size(); ++i) {
            if (focusName() == QLatin1StringView("ComboBox1") && !typedInDepthBox.isEmpty()) {
                o.w().ComboBox1->lineEdit()->selectAll();
                QTest::keyClicks(QApplication::focusWidget(), typedInDepthBox);
            }
            o.type(Qt::Key_Tab);
            walk << focusName();
        }
        QCOMPARE(walk, TabOrder);
        // Round again to the first.
        o.type(Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("PBF12"));
        if (!typedInDepthBox.isEmpty())
            QCOMPARE(o.settings.ScrambleLevel, typedInDepthBox);
        // Shift+Tab walks back.
        o.w().Scramble->setFocus(Qt::TabFocusReason);
        o.type(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(focusName(), QStringLiteral("ComboBox1"));
    }

    // A depth chosen from the list, or typed and confirmed, sends the focus
    // to the hidden box; the number keys work from there too.
    void chosenDepthLeavesTheBox()
    {
        ShownWindow o;
        o.w().ComboBox1->setFocus(Qt::TabFocusReason);
        o.w().ComboBox1->lineEdit()->selectAll();
        QTest::keyClicks(o.w().ComboBox1->lineEdit(), QStringLiteral("10"));
        QCOMPARE(focusName(), QStringLiteral("ComboBox1")); // "1" alone did not send it off
        o.type(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("ComboBox2"));
        QCOMPARE(o.settings.ScrambleLevel, QStringLiteral("10"));

        o.typeNumber(7);
        QCOMPARE(focusName(), QStringLiteral("PBF7"));

        o.w().ComboBox1->setFocus(Qt::TabFocusReason);
        o.w().ComboBox1->showPopup();
        QAbstractItemView *list = o.w().ComboBox1->view();
        QTRY_VERIFY(list->isVisible());
        list->setCurrentIndex(list->model()->index(2, 0));
        QTest::keyClick(list, Qt::Key_Return);
        QTRY_COMPARE(focusName(), QStringLiteral("ComboBox2"));
        QCOMPARE(o.settings.ScrambleLevel, QStringLiteral("5"));
    }

    // Digits typed while the window holds the focus: the move they name
    // gets the focus at once; a second digit within a second may make it a
    // two-digit move.
    void numbersFocusTheirMove_data()
    {
        QTest::addColumn<QList<int>>("digits");
        QTest::addColumn<QString>("focused");
        QTest::newRow("1") << QList<int>{1} << "PBF1";
        QTest::newRow("9") << QList<int>{9} << "PBF9";
        QTest::newRow("1 0") << QList<int>{1, 0} << "PBF10";
        QTest::newRow("1 3") << QList<int>{1, 3} << "FrontCCW";
        QTest::newRow("2 4") << QList<int>{2, 4} << "RollCCW";
        QTest::newRow("2 5: no move 25, then 5") << QList<int>{2, 5} << "PBF5";
        QTest::newRow("3 3: no move 33, 3 again") << QList<int>{3, 3} << "PBF3";
        QTest::newRow("0 alone") << QList<int>{0} << "<window>";
        QTest::newRow("1 2 1 8") << QList<int>{1, 2, 1, 8} << "FrontCW";
        QTest::newRow("1, a pause, 2") << QList<int>{1, -1, 2} << "PBF2";
    }
    void numbersFocusTheirMove()
    {
        QFETCH(QList<int>, digits);
        QFETCH(QString, focused);
        ShownWindow o;
        o.w().setFocus();
        for (int digit : digits) {
            if (digit < 0)
                QTest::qWait(MoveKeys::SecondDigitMs + 300);
            else
                o.type(Qt::Key(Qt::Key_0 + digit));
        }
        QCOMPARE(focusName(), focused == QLatin1StringView("<window>") ? o.w().objectName() : focused);
        QCOMPARE(o.counter(), QStringLiteral("0")); // focusing is not pressing
    }

    // A pattern from the Patterns text, played by number and Return, at
    // three presses a move or fewer: the same cube as ten clicks.
    void patternByNumbers()
    {
        const QList<int> sideDot = {18, 3, 18, 16, 6, 6, 13, 15, 3, 13};
        ShownWindow byKeys;
        int presses = 0;
        for (int move : sideDot) {
            byKeys.typeNumber(move);
            presses += move >= 10 ? 2 : 1;
            byKeys.type(presses % 2 ? Qt::Key_Return : Qt::Key_Enter,
                        presses % 2 ? Qt::NoModifier : Qt::KeypadModifier);
            ++presses;
        }
        QVERIFY2(presses <= 3 * sideDot.size(), qPrintable(QString::number(presses)));
        QCOMPARE(byKeys.counter(), QStringLiteral("10"));
        QCOMPARE(byKeys.logRows().size(), 10);
        QCOMPARE(byKeys.logRows().last(), QStringLiteral("10:13"));

        OpenWindow byClicks;
        for (int move : sideDot)
            byClicks.press(move);
        QVERIFY(byKeys.w().cube() == byClicks.w().cube());
        // After each move the window holds the focus again, ready for the
        // next number.
        QCOMPARE(QApplication::focusWidget(), &byKeys.w());
    }

    // Undo, Reset and Scramble: a letter, then Return, keypad Enter or Space.
    void undoResetScrambleInTwoPresses()
    {
        ShownWindow o(QStringLiteral("4"));
        o.w().setFocus();
        for (int move : {3, 5, 7}) {
            o.typeNumber(move);
            o.type(Qt::Key_Space);
        }
        QCOMPARE(o.counter(), QStringLiteral("3"));

        o.type(Qt::Key_U);
        QCOMPARE(focusName(), QStringLiteral("Undo"));
        o.type(Qt::Key_Return);
        QCOMPARE(o.counter(), QStringLiteral("2"));

        o.type(Qt::Key_S);
        QCOMPARE(focusName(), QStringLiteral("Scramble"));
        o.type(Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(o.counter(), QStringLiteral("4"));

        o.type(Qt::Key_R);
        QCOMPARE(focusName(), QStringLiteral("Reset"));
        o.type(Qt::Key_Space);
        QCOMPARE(o.counter(), QStringLiteral("0"));
        QVERIFY(o.w().cube() == o.startPosition());

        // Typed into the depth box, the letters and digits are the box's.
        o.w().ComboBox1->setFocus(Qt::TabFocusReason);
        o.w().ComboBox1->lineEdit()->selectAll();
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("s1"));
        QCOMPARE(o.w().ComboBox1->currentText(), QStringLiteral("s1"));
        QCOMPARE(focusName(), QStringLiteral("ComboBox1"));
    }

    // Escape and Ctrl+W close each information window.
    void infoWindowsCloseByKeys_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QKeyCombination>("keys");
        for (const char *name : {"About", "Help", "Patterns", "Links", "Self Test"}) {
            QTest::addRow("%s, Escape", name) << QString::fromLatin1(name) << QKeyCombination(Qt::Key_Escape);
            QTest::addRow("%s, Ctrl+W", name)
                << QString::fromLatin1(name) << QKeyCombination(Qt::ControlModifier, Qt::Key_W);
        }
    }
    void infoWindowsCloseByKeys()
    {
        QFETCH(QString, window);
        QFETCH(QKeyCombination, keys);
        std::unique_ptr<QWidget> w;
        if (window == QLatin1StringView("About"))
            w = std::make_unique<AboutBox>();
        else if (window == QLatin1StringView("Help"))
            w = std::make_unique<Help>();
        else if (window == QLatin1StringView("Patterns"))
            w = std::make_unique<Patterns>();
        else if (window == QLatin1StringView("Links"))
            w = std::make_unique<Links>();
        else
            w = std::make_unique<selfTest>();
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QWidget *to = QApplication::focusWidget() ? QApplication::focusWidget() : w.get();
        QTest::keyClick(to, keys.key(), keys.keyboardModifiers());
        QVERIFY(!w->isVisible());
    }

    // Return presses a focused button of an information window too.
    void returnPressesAFocusedButton()
    {
        Links links;
        QStringList opened;
        links.setUrlOpener([&](const QUrl &url) {
            opened << url.toString();
            return true;
        });
        links.show();
        links.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&links));
        auto *second = links.findChild<QPushButton *>(QStringLiteral("PushButton2"));
        second->setFocus(Qt::TabFocusReason);
        QTest::keyClick(second, Qt::Key_Return);
        QCOMPARE(opened.size(), 1);
    }

    // The mark around a focused move button: two pixels of the window's
    // text colour on its background, at 3 : 1 or more against what those
    // pixels show without the focus, with the light look and with a dark
    // desktop palette handed to the application.
    void focusMarkStandsOut_data()
    {
        QTest::addColumn<bool>("darkDesktop");
        QTest::newRow("light look") << false;
        QTest::newRow("dark desktop palette") << true;
    }
    void focusMarkStandsOut()
    {
        QFETCH(bool, darkDesktop);
        const QPalette before = QApplication::palette();
        if (darkDesktop) {
            QPalette dark;
            dark.setColor(QPalette::Window, QColor(34, 32, 32));
            dark.setColor(QPalette::WindowText, Qt::white);
            dark.setColor(QPalette::Button, QColor(48, 47, 46));
            dark.setColor(QPalette::ButtonText, Qt::white);
            dark.setColor(QPalette::Highlight, QColor(18, 96, 138));
            QApplication::setPalette(dark);
        }
        {
            ShownWindow o;
            o.w().setFocus();
            QPushButton *button = o.w().moveButton(15); // one pixel from its arrow
            const QRect band = QRect(button->mapTo(&o.w(), QPoint(0, 0)), button->size())
                                   .adjusted(-keyboard::FocusRingWidth, -keyboard::FocusRingWidth,
                                             keyboard::FocusRingWidth, keyboard::FocusRingWidth);
            const QImage without = o.w().grab().toImage();
            o.typeNumber(15);
            QCOMPARE(focusName(), QStringLiteral("BackCW"));
            const QImage with = o.w().grab().toImage();

            double weakest = 100;
            int ringPixels = 0;
            for (int y = band.top(); y <= band.bottom(); ++y) {
                for (int x = band.left(); x <= band.right(); ++x) {
                    const bool inBand = !band.adjusted(keyboard::FocusRingWidth, keyboard::FocusRingWidth,
                                                       -keyboard::FocusRingWidth, -keyboard::FocusRingWidth)
                                             .contains(x, y);
                    if (!inBand)
                        continue;
                    ++ringPixels;
                    weakest = std::min(weakest, contrast::ratio(without.pixel(x, y), with.pixel(x, y)));
                }
            }
            qInfo("ring of %d pixels, weakest change %.2f : 1", ringPixels, weakest);
            QCOMPARE(ringPixels, 2 * 2 * (24 + 20));
            QVERIFY2(weakest >= 3.0, qPrintable(QString::number(weakest)));
            // The button itself, its painted number included, is untouched.
            const QRect inside(button->mapTo(&o.w(), QPoint(0, 0)), button->size());
            QCOMPARE(with.copy(inside.adjusted(2, 2, -2, -2)), without.copy(inside.adjusted(2, 2, -2, -2)));
        }
        QApplication::setPalette(before);
    }
};

QTEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
