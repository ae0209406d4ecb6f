// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds: every control of the main window and the click
// log named, the 54 stickers by face, place and colour, the log's list a
// table whose cells read its rows.

#include "support/window_fixture.h"

#include "ui/click_log/click_log_view.h"
#include "ui/info/about_box.h"
#include "ui/info/help_window.h"
#include "ui/info/links_window.h"
#include "ui/info/patterns_window.h"
#include "ui/info/self_test.h"

#include <QTextEdit>

#include <QAccessible>
#include <QComboBox>
#include <QtTest>

namespace {

// Gathers every descendant depth first, each parent before its children, skipping children the
// interface reports as null.
void collect(QAccessibleInterface *iface, QList<QAccessibleInterface *> &into)
{
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface *child = iface->child(i);
        if (!child)
            continue;
        into << child;
        // The log's cells have no children; the list's own are its cells.
        if (child->role() != QAccessible::Table)
            collect(child, into);
    }
}

// The window's own interface is not in the result, because collect adds only children.
QList<QAccessibleInterface *> withRole(QWidget &window, QAccessible::Role role)
{
    QList<QAccessibleInterface *> all, found;
    collect(QAccessible::queryAccessibleInterface(&window), all);
    for (QAccessibleInterface *iface : all)
        if (iface->role() == role)
            found << iface;
    return found;
}

QStringList names(const QList<QAccessibleInterface *> &interfaces)
{
    QStringList list;
    for (QAccessibleInterface *iface : interfaces)
        list << iface->text(QAccessible::Name);
    return list;
}

// Returns the first interface of that role whose name matches exactly, or nullptr so the caller's
// QVERIFY fails.
QAccessibleInterface *named(QWidget &window, QAccessible::Role role, const QString &name)
{
    for (QAccessibleInterface *iface : withRole(window, role))
        if (iface->text(QAccessible::Name) == name)
            return iface;
    return nullptr;
}

// Sticker names read "place: colour", so the colon keeps "row 1, column 1" from matching a longer
// place.
QString stickerNamed(QWidget &window, const QString &place)
{
    for (const QString &name : names(withRole(window, QAccessible::Graphic)))
        if (name.startsWith(place + QLatin1Char(':')))
            return name;
    return {};
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void everyButtonIsNamed()
    {
        OpenWindow o;
        const QStringList buttons = names(withRole(o.w(), QAccessible::Button));
        QCOMPARE(buttons.size(), 27);
        // A duplicate name would make the set smaller than the list, so this proves all 27 names
        // differ.
        QCOMPARE(QSet<QString>(buttons.begin(), buttons.end()).size(), 27);
        for (const char *name :
             {"Move 1: left column up", "Move 12: top row to the left", "Move 13: front layer counter-clockwise",
              "Move 15: back layer clockwise as seen from behind", "Move 24: roll the cube counter-clockwise",
              "Undo Last Move", "Reset All", "Scramble"})
            QVERIFY2(buttons.contains(QString::fromLatin1(name)), name);
        // A move button's tooltip says the same.
        QCOMPARE(o.w().moveButton(12)->toolTip(), QStringLiteral("Move 12: top row to the left"));

        // The click log's buttons are compared as a list, so their order matters as well as their
        // names.
        QCOMPARE(names(withRole(o.w().clickLog(), QAccessible::Button)),
                 (QStringList{"Clear Log", "Print Log", "Hide Log"}));
    }

    void counterAndDepthBox()
    {
        // The fixture is opened with "7", which the depth box shows as its value below.
        OpenWindow o(QStringLiteral("7"));
        // The counter is found by a name that contains the count, so the lookup depends on no move
        // having been made yet.
        QAccessibleInterface *counter = named(o.w(), QAccessible::EditableText, QStringLiteral("Moves made: 0"));
        QVERIFY(counter);
        QCOMPARE(counter->text(QAccessible::Value), QStringLiteral("0"));
        // The focus goes back to the window after a move: the counter's
        // name changes, so a screen reader has something to say.
        o.press(3);
        QCOMPARE(counter->text(QAccessible::Value), QStringLiteral("1"));
        QCOMPARE(counter->text(QAccessible::Name), QStringLiteral("Moves made: 1"));
        // Undo takes back the one move, so the counter's name returns to 0.
        o.w().Undo->click();
        QCOMPARE(counter->text(QAccessible::Name), QStringLiteral("Moves made: 0"));

        // On Linux an editable box's accessible name is its text; a screen
        // reader names it by the label it is labelled by.
        QAccessibleInterface *depth = QAccessible::queryAccessibleInterface(o.w().ComboBox1);
        QCOMPARE(depth->text(QAccessible::Value), QStringLiteral("7"));
        QCOMPARE(o.w().ComboBox1->accessibleName(), QStringLiteral("Scramble steps"));
        // Exactly one widget labels the box, and its name is capitalised differently from the
        // box's own accessible name.
        const auto labels = depth->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first().first->text(QAccessible::Name), QStringLiteral("Scramble Steps"));
    }

    // Places are the face's own rows and columns: the Back as seen from
    // behind, although the net shows it mirrored.
    void stickersSayFacePlaceAndColour_data()
    {
        // Each row gives a place, its colour at the start and its colour after move 1, the left
        // column up.
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("atStart");
        QTest::addColumn<QString>("afterMove1");
        QTest::newRow("Front corner") << "Front, row 1, column 1"
                                      << "orange"
                                      << "yellow";
        QTest::newRow("Front centre") << "Front, row 2, column 2"
                                      << "orange"
                                      << "orange";
        QTest::newRow("Top") << "Top, row 3, column 1"
                             << "green"
                             << "orange";
        QTest::newRow("Back") << "Back, row 1, column 3"
                              << "red"
                              << "green";
        QTest::newRow("Left") << "Left, row 2, column 2"
                              << "white"
                              << "white";
        QTest::newRow("Bottom") << "Bottom, row 1, column 1"
                                << "yellow"
                                << "red";
    }
    void stickersSayFacePlaceAndColour()
    {
        QFETCH(QString, place);
        QFETCH(QString, atStart);
        QFETCH(QString, afterMove1);
        OpenWindow o;
        // Six faces of nine stickers.
        QCOMPARE(withRole(o.w(), QAccessible::Graphic).size(), 54);
        QCOMPARE(stickerNamed(o.w(), place), place + QStringLiteral(": ") + atStart);
        // Move 1 carries the left column from Front to Top to Back to Bottom and back to Front:
        // Front row 1 column 1 takes Bottom's yellow, Top row 3 column 1 takes Front's orange,
        // Back column 3 takes Top's green and Bottom takes Back's red, while centres and Left stay
        // put.
        o.press(1);
        QCOMPARE(stickerNamed(o.w(), place), place + QStringLiteral(": ") + afterMove1);
    }

    // Every window is a frame or a dialog named by its title, not a
    // "filler" a reader passes over; the text areas and the log say what
    // they hold.
    void windowsHaveRolesAndTitles_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("named");
        // An empty name means no inner text area is looked for.
        QTest::newRow("main window") << "Tolvane Puzzle" << int(QAccessible::Window) << QString();
        QTest::newRow("click log") << "Click Log" << int(QAccessible::Window) << "Click log";
        QTest::newRow("help") << "Help" << int(QAccessible::Window) << "Help text";
        QTest::newRow("patterns") << "Patterns" << int(QAccessible::Window) << "Patterns text";
        QTest::newRow("about") << "About..." << int(QAccessible::Dialog) << QString();
        QTest::newRow("links") << "Internet LInks" << int(QAccessible::Dialog) << QString();
        QTest::newRow("self test") << "Self Test" << int(QAccessible::Dialog) << QString();
    }
    void windowsHaveRolesAndTitles()
    {
        QFETCH(QString, window);
        QFETCH(int, role);
        QFETCH(QString, named);
        OpenWindow o;
        // Holds the information windows made here so they are deleted when the test ends; the main
        // window and the click log belong to the fixture.
        std::unique_ptr<QWidget> own;
        QWidget *w = nullptr;
        if (window == QLatin1StringView("Tolvane Puzzle"))
            w = &o.w();
        else if (window == QLatin1StringView("Click Log"))
            w = &o.w().clickLog();
        else if (window == QLatin1StringView("Help"))
            own = std::make_unique<Help>();
        else if (window == QLatin1StringView("Patterns"))
            own = std::make_unique<Patterns>();
        else if (window == QLatin1StringView("About..."))
            own = std::make_unique<AboutBox>();
        else if (window == QLatin1StringView("Internet LInks"))
            own = std::make_unique<Links>();
        else
            own = std::make_unique<selfTest>();
        if (own)
            w = own.get();
        // The interface is for the window itself, so its role and name are the window's title and
        // kind.
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
        QCOMPARE(int(iface->role()), role);
        QCOMPARE(iface->text(QAccessible::Name), window);
        if (!named.isEmpty()) {
            QList<QAccessibleInterface *> all;
            collect(iface, all);
            const QStringList found = names(all);
            // On failure the message lists every name found, joined by bars.
            QVERIFY2(found.contains(named), qPrintable(found.join(QStringLiteral(" | "))));
        }
    }

    void logIsATable()
    {
        OpenWindow o;
        // Three moves give three log rows, numbered 1 to 3, holding buttons 12, 5 and 19.
        o.press({12, 5, 19});
        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(o.w().clickLog().ListBox1);
        QCOMPARE(list->role(), QAccessible::Table);
        QAccessibleTableInterface *table = list->tableInterface();
        QVERIFY(table);
        QCOMPARE(table->rowCount(), 3);
        QCOMPARE(table->columnCount(), 2);
        QCOMPARE(table->columnDescription(0), QStringLiteral("Click #"));
        QCOMPARE(table->columnDescription(1), QStringLiteral("Button #"));
        QStringList cells;
        // Cells come row by row, the click number before the button number.
        for (int i = 0; i < list->childCount(); ++i)
            cells << list->child(i)->text(QAccessible::Name);
        QCOMPARE(cells, (QStringList{"1", "12", "2", "5", "3", "19"}));
        // Row 2, column 1 is the third row's button, "19"; as a child it is at 2 × 2 + 1 = 5.
        QAccessibleInterface *cell = table->cellAt(2, 1);
        QCOMPARE(cell->role(), QAccessible::Cell);
        QCOMPARE(cell->tableCellInterface()->rowIndex(), 2);
        QCOMPARE(list->indexOfChild(cell), 5);

        // Cleared, the rows are gone for the screen reader too.
        o.w().Reset->click();
        QCOMPARE(table->rowCount(), 0);
        QCOMPARE(table->cellAt(0, 0), nullptr);
        // Numbering starts again after the reset, so the new move sits in row 0 with "7" in its
        // button column.
        o.press(7);
        QCOMPARE(table->cellAt(0, 1)->text(QAccessible::Name), QStringLiteral("7"));
    }
};

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
