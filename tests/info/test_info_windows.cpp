// SPDX-License-Identifier: GPL-3.0-or-later
// How the information windows look: titles, sizes, every control's place,
// text and font, and the stored texts they show.

#include "info_test_support.h"

#include "core/app_version.h"
#include "core/build_config.h"
#include "look/designed_look.h"
#include "ui/info/info_controls.h"
#include "ui/info/info_texts.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>

namespace {

// Reads the shown text from labels, buttons and text areas. Any other widget gives an empty
// string, which can never match a row, because each row's text must be non-empty.
QString controlText(const QWidget *control)
{
    if (auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (auto *button = qobject_cast<const QPushButton *>(control))
        return button->text();
    if (auto *area = qobject_cast<const QTextEdit *>(control))
        return area->toPlainText();
    return {};
}

const QString LongVersion = appVersion::LongVersion();

// The exact patterns text, with its blank lines between entries and its final newline.
// patternsTextIsExact compares both the resource file and infoTexts::patterns() against it.
const QString PatternsExpected =
    QStringLiteral("You can make interesting patterns by clicking on the following buttons in order "
                   "(starting from the Start or Reset state).\n"
                   "\n"
                   "Center Dot:  2, 11, 2, 11, 2, 11, 2, 11\n"
                   "\n"
                   "Checkerboard:  1, 3, 12, 10, 1, 3, 12, 10, 1, 3, 12, 10\n"
                   "\n"
                   "Corner Dot:  13, 7, 15, 6, 6, 16, 3, 12, 12, 7, 15, 6, 6, 16, 3, 12, 12, 18\n"
                   "\n"
                   "Cross:  18, 3, 1, 6, 6, 18, 18, 6, 6, 7, 9, 18, 18, 6, 6, 18\n"
                   "\n"
                   "Cube in a Cube:  18, 9, 18, 4, 3, 12, 18, 18, 9, 9, 4, 1, 15, 10, 16, 9, 9, 12\n"
                   "\n"
                   "Cube in a Cube in a Cube:  4, 1, 4, 13, 3, 3, 16, 3, 18, 12, 15, 15, 12, 16, 9, 4, 18, "
                   "12, 3, 13\n"
                   "\n"
                   "H Face:  18, 18, 3, 1, 18, 18, 15, 15, 3, 1, 15, 15\n"
                   "\n"
                   "Side Dot:  18, 3, 18, 16, 6, 6, 13, 15, 3, 13\n"
                   "\n"
                   "Stripes:  18, 18, 3, 3, 18, 18, 15, 15, 3, 3, 18, 15\n"
                   "\n"
                   "T Face:  18, 18, 3, 3, 10, 12, 3, 3, 18, 18, 10, 12\n"
                   "\n"
                   "U Face:  18, 3, 10, 9, 9, 12, 13, 15, 1, 6, 6, 3, 10, 1\n"
                   "\n"
                   "Worm:  15, 3, 1, 10, 3, 3, 6, 9, 7, 16, 3, 3, 12, 15, 15, 4, 6, 3, 3, 10\n"
                   "\n"
                   "There are many more.  Search the internet (Tolvane Cube Patterns) to find additional "
                   "interesting patterns.  Note that the nomenclature varies.\n");

} // namespace

class InfoWindowsTest : public QObject
{
    Q_OBJECT

private slots:
    void windowFrame_data();
    void windowFrame();
    void controls_data();
    void controls();
    void textAreaBehaviour_data();
    void textAreaBehaviour();
    void patternsTextIsExact();
    void helpTextFollowsOutline();
    void versionWindowsAgree();
    void versionLabelFitsItsText_data();
    void versionLabelFitsItsText();
    void creditsFitTheirBox();
};

void InfoWindowsTest::windowFrame_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("content");
    QTest::addColumn<bool>("minimize");

    // Each window has a fixed client size and a title, and only Patterns offers a minimize button.
    QTest::newRow("AboutBox") << "AboutBox"
                              << "About..." << QSize(264, 258) << false;
    QTest::newRow("Help") << "Help"
                          << "Help" << QSize(400, 300) << false;
    QTest::newRow("Patterns") << "Patterns"
                              << "Patterns" << QSize(400, 300) << true;
    QTest::newRow("Links") << "Links"
                           << "Internet LInks" << QSize(215, 199) << false;
    QTest::newRow("selfTest") << "selfTest"
                              << "Self Test" << QSize(212, 102) << false;
}

void InfoWindowsTest::windowFrame()
{
    QFETCH(QString, kind);
    QFETCH(QString, title);
    QFETCH(QSize, content);
    QFETCH(bool, minimize);

    const auto window = makeInfoWindow(kind);
    QVERIFY(window);
    QVERIFY(window->isWindow());
    QCOMPARE(window->windowTitle(), title);
    // Size, minimum and maximum all equal the design size, so the window cannot be resized.
    QCOMPARE(window->size(), content);
    QCOMPARE(window->minimumSize(), content);
    QCOMPARE(window->maximumSize(), content);

    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(flags.testFlag(Qt::WindowMinimizeButtonHint), minimize);
}

void InfoWindowsTest::controls_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("arialPixels"); // 0: the application's font
    QTest::addColumn<bool>("bold");
    QTest::addColumn<int>("alignment"); // horizontal, labels only

    // Alignment flags are kept as ints so that they fit the int column. Buttons and text areas use
    // 0, because only labels have their alignment compared.
    const int left = Qt::AlignLeft, centre = Qt::AlignHCenter, right = Qt::AlignRight;
    // Split on newlines this gives five lines: "Developed by", the author, an empty line, "Sr.
    // Beta Tester" and the tester. creditsFitTheirBox counts the same five.
    const QString credits = QStringLiteral("Developed by\n") + QString::fromUtf8(build::AuthorName)
                            + QStringLiteral("\n\nSr. Beta Tester\n") + QString::fromUtf8(build::TesterName);
    // The help and patterns rows expect the resource files' contents unchanged. An unreadable file
    // gives an empty string, and the non-empty check in controls catches that.
    const QString help = QString::fromUtf8(resourceFileBytes("help.txt"));
    const QString patterns = QString::fromUtf8(resourceFileBytes("patterns.txt"));

    // Names each row "kind.control", such as "AboutBox.StaticText1", and fills the first two
    // columns; the caller streams in the rest.
    auto row = [](const char *kind, const char *control) -> QTestData & {
        return QTest::addRow("%s.%s", kind, control) << QString::fromLatin1(kind) << QString::fromLatin1(control);
    };
    row("AboutBox", "StaticText1") << "Tolvane Puzzle" << 30 << true << centre;
    row("AboutBox", "StaticText3") << "Version:" << 12 << true << left;
    row("AboutBox", "StaticText4") << LongVersion << 12 << true << right;
    row("AboutBox", "StaticText2") << credits << 0 << false << centre;
    row("AboutBox", "PushButton1") << "Email Author" << 0 << true << 0;
    row("AboutBox", "PushButton2") << "Visit Web Site" << 0 << true << 0;

    row("Help", "EditField1") << help << 0 << false << 0;
    row("Patterns", "EditField1") << patterns << 0 << false << 0;

    row("Links", "StaticText1") << "Here are four interesting internet links:" << 12 << true << centre;
    row("Links", "PushButton1") << "Link 1" << 12 << true << 0;
    row("Links", "PushButton2") << "Link 2" << 12 << true << 0;
    row("Links", "PushButton3") << "Link 3" << 12 << true << 0;
    row("Links", "PushButton4") << "Link 4" << 12 << true << 0;

    row("selfTest", "StaticText1") << "Version:" << 0 << true << left;
    row("selfTest", "StaticText2") << LongVersion << 0 << false << right;
    row("selfTest", "PushButton1") << "Check for Updates" << 0 << true << 0;
}

void InfoWindowsTest::controls()
{
    QFETCH(QString, kind);
    QFETCH(QString, control);
    QFETCH(QString, text);
    QFETCH(int, arialPixels);
    QFETCH(bool, bold);
    QFETCH(int, alignment);

    const auto window = makeInfoWindow(kind);
    // Exactly one child may carry the name, because a duplicate would leave findChild lookups free
    // to pick either one.
    const auto matches = window->findChildren<QWidget *>(control);
    QCOMPARE(matches.size(), 1);
    const QWidget *widget = matches.front();

    // It lies wholly inside its window, and its text is not cut.
    QVERIFY(window->rect().contains(widget->geometry()));
    const auto *label = qobject_cast<const QLabel *>(widget);
    // For a wrapping label, boundingRect with TextWordWrap inside the contents rectangle gives the
    // size the wrapped text needs, and it must fit in both width and height.
    if (label && label->wordWrap()) {
        const QRect box = label->contentsRect();
        const QRect needed =
            label->fontMetrics().boundingRect(box, int(label->alignment()) | Qt::TextWordWrap, label->text());
        QVERIFY2(needed.width() <= box.width() && needed.height() <= box.height(), qPrintable(label->text()));
    } else if (label) {
        for (const QString &line : label->text().split(QLatin1Char('\n')))
            QVERIFY2(label->fontMetrics().horizontalAdvance(line) <= label->contentsRect().width(), qPrintable(line));
        QVERIFY(label->fontMetrics().height() * (label->text().count(QLatin1Char('\n')) + 1)
                <= label->contentsRect().height());
    }
    // The text must be strictly narrower than the button, since it has to sit inside the button's
    // frame.
    if (const auto *button = qobject_cast<const QPushButton *>(widget))
        QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) < button->width(), qPrintable(button->text()));
    // Nothing a person clicks or reads in a box lies over another such control.
    for (const QWidget *other : window->findChildren<QWidget *>()) {
        const bool interactive = qobject_cast<const QPushButton *>(other) || qobject_cast<const QTextEdit *>(other);
        if (other != widget && interactive && other->parentWidget() == widget->parentWidget())
            QVERIFY2(!other->geometry().intersects(widget->geometry()), qPrintable(other->objectName()));
    }
    // Catches a row whose expected text came out empty, for example when resourceFileBytes could
    // not open its file.
    QVERIFY(!text.isEmpty());
    QCOMPARE(controlText(widget), text);

    const QFont font = widget->font();
    // Rows with a pixel size expect Arial at that size; rows with 0 expect the family and pixel
    // size of look::systemFont().
    if (arialPixels > 0) {
        QCOMPARE(font.family(), QStringLiteral("Arial"));
        QCOMPARE(font.pixelSize(), arialPixels);
    } else {
        // The system font of the fixed layouts, never the desktop's.
        const QFont system = look::systemFont();
        QCOMPARE(font.family(), system.family());
        QCOMPARE(font.pixelSize(), system.pixelSize());
    }
    QCOMPARE(font.bold(), bold);

    // Only the horizontal bits are compared, so the vertical alignment is left free.
    if (label)
        QCOMPARE(int(label->alignment() & Qt::AlignHorizontal_Mask), alignment);
}

void InfoWindowsTest::textAreaBehaviour_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("editable");

    QTest::newRow("Help is read-only") << "Help" << false;
    QTest::newRow("Patterns is editable") << "Patterns" << true;
}

void InfoWindowsTest::textAreaBehaviour()
{
    QFETCH(QString, kind);
    QFETCH(bool, editable);

    const auto window = makeInfoWindow(kind);
    // The kind decides which cast is used, and the data rows only name Help and Patterns.
    QTextEdit *area = kind == QLatin1String("Help") ? static_cast<Help *>(window.get())->EditField1()
                                                    : static_cast<Patterns *>(window.get())->EditField1();
    QCOMPARE(area, window->findChild<QTextEdit *>(QStringLiteral("EditField1")));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    QCOMPARE(area->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(area->tabChangesFocus());
    // The colours are read from the Active palette group, the one a focused window uses.
    QCOMPARE(area->palette().color(QPalette::Active, QPalette::Base), QColor(Qt::white));
    QCOMPARE(area->palette().color(QPalette::Active, QPalette::Text), QColor(Qt::black));
    QCOMPARE(area->isReadOnly(), !editable);

    // Long lines wrap instead of scrolling sideways.
    QCOMPARE(area->horizontalScrollBar()->maximum(), 0);

    const QString before = area->toPlainText();
    area->setFocus();
    area->moveCursor(QTextCursor::Start);
    QTest::keyClicks(area, QStringLiteral("xyz"));
    QTest::keyClick(area, Qt::Key_Tab);
    // tabChangesFocus makes the Tab move focus rather than insert a tab character. An editable
    // area therefore ends with "xyz" in front of the old text, and a read-only one is unchanged.
    const QString expected = editable ? QStringLiteral("xyz") + before : before;
    QCOMPARE(area->toPlainText(), expected);

    // Selection and copying stay possible in the read-only text.
    area->selectAll();
    QVERIFY(area->textCursor().hasSelection());
}

void InfoWindowsTest::patternsTextIsExact()
{
    // Compared as UTF-8 bytes, so the file's line endings and its single final newline must match
    // exactly; CRLF endings would fail.
    QCOMPARE(resourceFileBytes("patterns.txt"), PatternsExpected.toUtf8());
    QCOMPARE(infoTexts::patterns(), PatternsExpected);
}

void InfoWindowsTest::helpTextFollowsOutline()
{
    const QByteArray file = resourceFileBytes("help.txt");
    QCOMPARE(infoTexts::help().toUtf8(), file);

    const QString help = QString::fromUtf8(file);
    // The file ends with exactly one newline. Chopping it and splitting on blank lines gives the
    // paragraphs, so "A\n\nB\n" becomes "A\n\nB" and then ["A", "B"].
    QVERIFY(help.endsWith(QLatin1Char('\n')));
    QVERIFY(!help.endsWith(QStringLiteral("\n\n")));
    const QStringList paragraphs = help.chopped(1).split(QStringLiteral("\n\n"));
    // Twelve paragraphs, each a single line with no newline inside; the index checks below depend
    // on this order.
    QCOMPARE(paragraphs.size(), 12);
    for (const QString &paragraph : paragraphs) {
        QVERIFY2(!paragraph.trimmed().isEmpty() && !paragraph.contains(QLatin1Char('\n')), qPrintable(paragraph));
    }
    // Checks the paragraphs at indexes 0, 2, 4, 5 and 10, so inserting or removing a paragraph
    // earlier in the file shifts them and fails here.
    QVERIFY(paragraphs[0].contains(QStringLiteral("Tolvane Puzzle")));
    QVERIFY(paragraphs[2].contains(QStringLiteral("button 12")));
    QVERIFY(paragraphs[4].contains(QStringLiteral("\"Reset All\"")));
    QVERIFY(paragraphs[4].contains(QStringLiteral("\"Undo Last Move\"")));
    QVERIFY(paragraphs[5].contains(QStringLiteral("from 3 to 10")));
    QVERIFY(paragraphs[10].contains(QStringLiteral("drawn by the Tolvane Puzzle developers")));
}

void InfoWindowsTest::versionWindowsAgree()
{
    // Built on the stack and never shown; the version labels already hold their text right after
    // construction.
    AboutBox about;
    selfTest version;
    const QString aboutText = about.findChild<QLabel *>(QStringLiteral("StaticText4"))->text();
    const QString versionText = version.findChild<QLabel *>(QStringLiteral("StaticText2"))->text();
    QCOMPARE(aboutText, versionText);
    QCOMPARE(aboutText, appVersion::LongVersion());
    // A long version such as "1.2.0 Intel" passes only if ShortVersion() is "1.2.0", because the
    // short form must be followed by a single space.
    QVERIFY(aboutText.startsWith(appVersion::ShortVersion() + QLatin1Char(' ')));
}

void InfoWindowsTest::versionLabelFitsItsText_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<int>("width");

    // The 12-pixel bold font that the About box's version label uses, according to its row in
    // controls_data.
    const QFontMetrics metrics(look::pixelFont(12, true));
    const QString wide = QStringLiteral("1.2.0 x86_64");
    // The expected width is the larger of the design width 62 and the text's advance, but the
    // label may not reach past the window's right edge.
    QTest::newRow("design text keeps the box") << "1.2.0 Intel" << 62;
    QTest::newRow("wider text widens the box") << wide << std::max(62, metrics.horizontalAdvance(wide));
    // The label starts at x 127 in the 264-wide About box, so its width is at most 264 - 127 =
    // 137, and sixty W's are far wider than that.
    QTest::newRow("never past the window edge") << QString(60, QLatin1Char('W')) << 264 - 127;
}

void InfoWindowsTest::versionLabelFitsItsText()
{
    QFETCH(QString, version);
    QFETCH(int, width);

    AboutBox about;
    auto *label = about.findChild<QLabel *>(QStringLiteral("StaticText4"));
    // Each row starts from the design geometry, with x 127 and width 62, so the result depends
    // only on the text it is given.
    label->setGeometry(127, 60, 62, 20);
    infoControls::setFittingText(*label, version);
    QCOMPARE(label->text(), version);
    // Only the width may change; the position and the height of 20 stay as they were.
    QCOMPARE(label->geometry(), QRect(127, 60, width, 20));
}

// Every line of the credits shows whole: no name is cut at the side or
// pushed below the box by wrapping.
void InfoWindowsTest::creditsFitTheirBox()
{
    AboutBox about;
    auto *credits = about.findChild<QLabel *>(QStringLiteral("StaticText2"));
    const QFontMetrics metrics(credits->font());
    const QStringList lines = credits->text().split(QLatin1Char('\n'));
    // The five lines that the credits text in controls_data is built from.
    QCOMPARE(lines.size(), 5);
    for (const QString &line : lines) {
        // The message names the build settings to shorten when a configured name makes a line too
        // wide.
        QVERIFY2(metrics.horizontalAdvance(line) <= credits->width(),
                 qPrintable(QStringLiteral("\"%1\" is too wide for the About box; choose a shorter "
                                           "TOLVANE_AUTHOR_NAME or TOLVANE_TESTER_NAME")
                                .arg(line)));
    }
    // lineSpacing includes the leading between lines, so this check is stricter than counting font
    // heights.
    QVERIFY(lines.size() * metrics.lineSpacing() <= credits->height());
}

QTEST_MAIN(InfoWindowsTest)
#include "test_info_windows.moc"
