// SPDX-License-Identifier: GPL-3.0-or-later
// Print Help and Print Patterns, read back from the PDF they make.

#include "pdf_reader.h"
#include "print_fonts.h"
#include "sample_texts.h"
#include "support/fake_print_dialogs.h"
#include "text_pages.h"

#include "printing/page_setup_text.h"
#include "printing/print_text_command.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <map>
#include <memory>

namespace {

const QDateTime StampTime(QDate(2023, 11, 28), QTime(9, 41));

QString expectedStamp()
{
    const QLocale locale = QLocale::system();
    return locale.toString(StampTime.time(), QLocale::ShortFormat) + QStringLiteral(", ")
           + locale.toString(StampTime.date(), QLocale::ShortFormat);
}

QDateTime stampClock()
{
    return StampTime;
}

// Words of lines printed larger than the default size start with this.
const QString BigPrefix = QStringLiteral("big");
constexpr int BigSize = 26;

QString pageSetupFor(const QPageSize &size, QPageLayout::Orientation orientation, const QMarginsF &margins)
{
    return pageSetupText(QPageLayout(size, orientation, margins, QPageLayout::Point));
}

const PrintFont &courier(int pointSize = 10)
{
    static const PrintFont normal = resolvedPrintFont(QStringLiteral("Courier"));
    static const PrintFont big = resolvedPrintFont(QStringLiteral("Courier"), BigSize);
    return pointSize == BigSize ? big : normal;
}

// The face a word of the sample texts is printed in.
const PrintFont &faceOf(const QString &word)
{
    return courier(word.startsWith(BigPrefix) ? BigSize : 10);
}

} // namespace

class TestPrintText : public QObject
{
    Q_OBJECT

private:
    PdfOutputs m_pdfs{QStringLiteral("text")};

    FakePrintDialogs dialogsToPdf() { return m_pdfs.next(); }

    // Prints the text area and returns its pages placed in the printable area;
    // descent 0 leaves the word box bottoms as baselines.
    std::vector<std::vector<PlacedWord>> print(const QString &pageSetup, QTextEdit &edit, FakePrintDialogs &dialogs,
                                               double descent)
    {
        PrintTextCommand(
            pageSetup, dialogs, QStringLiteral("Help"), [&edit] { return &edit; }, stampClock);
        std::vector<std::vector<PlacedWord>> pages;
        for (const PdfPage &page : readPdfWords(dialogs.outputFile))
            pages.push_back(placeWords(page, dialogs.printableOrigin(), descent));
        return pages;
    }

private slots:
    void onePageCarriesTheStampAlone()
    {
        QTextEdit edit;
        edit.setPlainText(QStringLiteral("Turn the front face\nthen the top"));
        FakePrintDialogs dialogs = dialogsToPdf();
        const auto pages = print(QString(), edit, dialogs, courier().descent);

        QCOMPARE(int(pages.size()), 1);
        const auto first = wordsOnBaseline(pages[0], 36 + courier().ascent);
        QVERIFY(!first.empty());
        QCOMPARE(first.front().text, QStringLiteral("Turn"));
        QVERIFY(std::abs(first.front().x - 36) < PositionTolerance);
        QCOMPARE(textFrom(pages[0], 720, 0), expectedStamp());
        QVERIFY(std::abs(wordsOnBaseline(pages[0], 720).front().x - 40) < PositionTolerance);
    }

    // Pages end at line boundaries: every line is printed once, whole, inside
    // the block, and each page but the last is filled to within one line of
    // the block's end, whether the text is one paragraph or many.
    void pagesAreFilled_data()
    {
        QTest::addColumn<QString>("html");

        QString lines;
        for (int i = 1; i <= 80; ++i)
            lines += htmlParagraph(lineName(i));
        QTest::newRow("one-line paragraphs") << lines;

        QString mixedHeights;
        for (int i = 1; i <= 90; ++i)
            mixedHeights += i % 3 == 0 ? htmlParagraph(BigPrefix + lineName(i), BigSize) : htmlParagraph(lineName(i));
        QTest::newRow("lines of mixed heights") << mixedHeights;

        // About 9 KB without a break.
        QTest::newRow("one long paragraph") << htmlParagraph(paragraph(QStringLiteral("a"), 1700));

        QString shortParagraphs;
        for (int p = 0; p < 60; ++p)
            shortParagraphs += htmlParagraph(paragraph(QStringLiteral("p%1x").arg(p), 12 + p % 4 * 10));
        QTest::newRow("many short paragraphs") << shortParagraphs;

        QString mixed;
        for (int s = 0; s < 6; ++s) {
            mixed += htmlParagraph(BigPrefix + QString::number(s), BigSize);
            mixed += htmlParagraph(paragraph(QStringLiteral("s%1x").arg(s), 150));
            for (int l = 0; l < 5; ++l)
                mixed += htmlParagraph(QStringLiteral("s%1l%2").arg(s).arg(l));
        }
        QTest::newRow("mixed text") << mixed;
    }

    void pagesAreFilled()
    {
        QFETCH(QString, html);

        QTextEdit edit;
        edit.setHtml(html);
        const QStringList expectedWords =
            edit.toPlainText().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        FakePrintDialogs dialogs = dialogsToPdf();
        const auto printed = print(QString(), edit, dialogs, 0);
        const int pages = int(printed.size());
        QVERIFY(pages > 1);

        const double blockEnd = 36 + 672;
        std::map<QString, int> seen;
        for (int p = 0; p < pages; ++p) {
            const auto body = bodyOf(printed[p]);
            for (const PlacedWord &w : body)
                ++seen[w.text];
            const auto lines = linesOf(body, faceOf);
            QVERIFY(!lines.empty());
            QVERIFY2(std::abs(lines.front().top() - 36) < LineTolerance,
                     qPrintable(QString::number(lines.front().top())));
            const double used = lines.back().bottom();
            QVERIFY2(used < blockEnd + LineTolerance, qPrintable(QString::number(used)));

            const auto footer = footerOf(printed[p]);
            QVERIFY(!footer.empty());
            QVERIFY(std::abs(footer.front().x - 40) < PositionTolerance);
            if (p + 1 < pages) {
                // The next page's first line would not have fitted here.
                const PrintedLine next = linesOf(bodyOf(printed[p + 1]), faceOf).front();
                const double step = next.font->lineStep();
                QVERIFY2(
                    used + step > blockEnd - LineTolerance,
                    qPrintable(
                        QStringLiteral("page %1 ends at %2, the next line is %3 high").arg(p + 1).arg(used).arg(step)));
                QCOMPARE(joined(footer), QStringLiteral("page %1 ").arg(p + 1) + expectedStamp());
                QCOMPARE(textFrom(printed[p], footer.front().baseline, 100), expectedStamp());
            } else {
                QCOMPARE(joined(footer), expectedStamp());
            }
        }
        QCOMPARE(int(seen.size()), int(expectedWords.size()));
        for (const QString &word : expectedWords)
            QVERIFY2(seen[word] == 1, qPrintable(word));
    }

    // A stored page setup sets the block: W = printable width - 36 less 48,
    // the block at most H - 48 high and clear of the footer on tall pages. A
    // page smaller than the footer line shrinks as a whole and keeps its
    // footer; the block then fills the printable area in the shrunken points.
    void pageSetupSetsTheBlock_data()
    {
        QTest::addColumn<QString>("pageSetup");
        QTest::addColumn<QPageLayout>("printDialogPage");
        QTest::addColumn<QSizeF>("printable");
        QTest::addColumn<bool>("shrunk");
        QTest::newRow("no page setup") << QString() << QPageLayout() << QSizeF(575, 822) << false;
        QTest::newRow("no page setup, landscape picked in the print dialog")
            << QString() << QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10))
            << QSizeF(822, 575) << true;
        QTest::newRow("A5, no margins") << pageSetupFor(QPageSize(QPageSize::A5), QPageLayout::Portrait, QMarginsF())
                                        << QPageLayout() << QSizeF(420, 595) << true;
        QTest::newRow("A4 landscape") << pageSetupFor(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                                      QMarginsF(10, 10, 10, 10))
                                      << QPageLayout() << QSizeF(822, 575) << true;
        QTest::newRow("letter, half-inch margins")
            << pageSetupFor(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(36, 36, 36, 36))
            << QPageLayout() << QSizeF(540, 720) << true;
        QTest::newRow("legal, taller than the footer line")
            << pageSetupFor(QPageSize(QPageSize::Legal), QPageLayout::Portrait, QMarginsF(18, 18, 18, 18))
            << QPageLayout() << QSizeF(576, 972) << false;
    }

    void pageSetupSetsTheBlock()
    {
        QFETCH(QString, pageSetup);
        QFETCH(QPageLayout, printDialogPage);
        QFETCH(QSizeF, printable);
        QFETCH(bool, shrunk);

        QTextEdit edit;
        edit.setPlainText(longParagraphs(25));
        FakePrintDialogs dialogs = dialogsToPdf();
        if (printDialogPage.isValid())
            dialogs.printLayout = printDialogPage;
        const auto pages = print(pageSetup, edit, dialogs, 0);
        QVERIFY(pages.size() > 1);

        // The footer's page text stands at x 40 of the page's points, so it
        // shows how much the page shrank.
        const auto pageWord = std::find_if(pages.front().begin(), pages.front().end(),
                                           [](const PlacedWord &w) { return w.text == QStringLiteral("page"); });
        QVERIFY(pageWord != pages.front().end());
        const double scale = pageWord->x / 40;
        QVERIFY2(shrunk ? scale < 0.999 : std::abs(scale - 1) < 0.001, qPrintable(QString::number(scale)));
        qInfo("printed at scale %.4f", scale);

        const double blockWidth = pageSetup.isEmpty() ? 492 : printable.width() / scale - 84;
        const double blockBottom = pageSetup.isEmpty() ? 708 : std::min(36 + printable.height() / scale - 84, 708.0);

        double right = 0;
        double lowest = 0;
        for (int p = 0; p < int(pages.size()); ++p) {
            for (const PlacedWord &w : pages[p]) {
                // Nothing runs off the paper.
                QVERIFY2(w.right < printable.width() + PositionTolerance
                             && w.baseline < printable.height() + PositionTolerance,
                         qPrintable(w.text));
                if (w.text.startsWith(QLatin1Char('w'))) {
                    right = std::max(right, w.right / scale);
                    lowest = std::max(lowest, w.baseline / scale);
                }
            }
            const auto footer = footerOf(pages[p], scale);
            QVERIFY(!footer.empty());
            QVERIFY(std::abs(footer.front().x / scale - 40) < PositionTolerance);
            // The box bottom is the baseline plus the face's descent; the face
            // is the printer's own where a page setup is stored.
            const double belowFooterLine = footer.front().baseline / scale - 720;
            QVERIFY2(belowFooterLine > 0 && belowFooterLine < 6, qPrintable(QString::number(belowFooterLine)));
            const QString expected =
                p + 1 < int(pages.size()) ? QStringLiteral("page %1 ").arg(p + 1) + expectedStamp() : expectedStamp();
            QCOMPARE(joined(footer), expected);
        }
        QVERIFY2(right < 36 + blockWidth + PositionTolerance, qPrintable(QString::number(right)));
        QVERIFY2(right > 36 + blockWidth - 60, qPrintable(QString::number(right)));
        // Words were placed with descent 0: their box may reach below the
        // block by the face's overhang into the next line.
        const double overhang = resolvedPrintFont(edit.document()->defaultFont()).overhang();
        QVERIFY2(lowest < blockBottom + overhang + PositionTolerance, qPrintable(QString::number(lowest)));
        QVERIFY2(lowest > blockBottom - 40, qPrintable(QString::number(lowest)));
    }

    // With the text's default font and the painter's initial font where a page
    // setup is stored; the print default font otherwise, whatever the text area shows.
    void fonts()
    {
        QTextEdit edit;
        edit.setFont(QFont(QStringLiteral("Arial"), 14));
        edit.setPlainText(plainLines(3));

        FakePrintDialogs plain = dialogsToPdf();
        print(QString(), edit, plain, 0);
        const QStringList defaultFonts = pdfFontNames(plain.outputFile);
        QCOMPARE(defaultFonts.size(), 1);
        QVERIFY2(courier().namesPdfFont(defaultFonts.front()) && defaultFonts.front().contains(QStringLiteral("Bold")),
                 qPrintable(defaultFonts.front() + QStringLiteral(" for ") + courier().family));

        FakePrintDialogs withSetup = dialogsToPdf();
        print(pageSetupFor(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10)), edit, withSetup,
              0);
        const QStringList fonts = pdfFontNames(withSetup.outputFile);
        const PrintFont arial = resolvedPrintFont(QStringLiteral("Arial"), 14, false);
        QVERIFY2(std::any_of(fonts.begin(), fonts.end(), [&](const QString &f) { return arial.namesPdfFont(f); }),
                 qPrintable(fonts.join(QLatin1Char(' ')) + QStringLiteral(" for ") + arial.family));
        for (const QString &font : fonts)
            QVERIFY2(!font.contains(QStringLiteral("Bold")), qPrintable(font));
    }

    // A line taller than the block prints alone on its page instead of
    // looping on the same block for ever; the lines around it keep their pages.
    void lineTallerThanTheBlock()
    {
        QTextEdit edit;
        edit.setHtml(htmlParagraph(lineName(1)) + htmlParagraph(QStringLiteral("T"), 620) + htmlParagraph(lineName(3)));
        FakePrintDialogs dialogs = dialogsToPdf();
        const auto pages = print(QString(), edit, dialogs, 0);
        const QStringList expected{lineName(1), QStringLiteral("T"), lineName(3)};
        QCOMPARE(int(pages.size()), 3);
        for (int p = 0; p < 3; ++p) {
            QStringList body;
            for (const PlacedWord &w : pages[p])
                if (expected.contains(w.text))
                    body << w.text;
            QCOMPARE(body, QStringList{expected[p]});
        }
    }

    void cancelOpensNothing()
    {
        FakePrintDialogs dialogs = dialogsToPdf();
        dialogs.confirmPrint = false;
        int opened = 0;
        PrintTextCommand(
            QString(), dialogs, QStringLiteral("Help"),
            [&opened]() -> QTextEdit * {
                ++opened;
                return nullptr;
            },
            stampClock);
        QCOMPARE(dialogs.printShown, 1);
        QCOMPARE(opened, 0);
        QVERIFY(!QFile::exists(dialogs.outputFile));
    }

    void sourceOpenedAfterTheDialog()
    {
        FakePrintDialogs dialogs = dialogsToPdf();
        int dialogsBeforeOpen = -1;
        PrintTextCommand(
            QString(), dialogs, QStringLiteral("Help"),
            [&]() -> QTextEdit * {
                dialogsBeforeOpen = dialogs.printShown;
                return nullptr; // a window that could not be opened prints nothing
            },
            stampClock);
        QCOMPARE(dialogsBeforeOpen, 1);
        QVERIFY(!QFile::exists(dialogs.outputFile));
    }

    // The print yields between pages; an edit of the patterns text or the
    // window closing then must not change or cut short what is printed.
    void sourceChangedWhilePrinting()
    {
        auto edit = std::make_unique<QTextEdit>();
        edit->setPlainText(plainLines(150));
        QTimer::singleShot(0, [&edit] {
            edit->setPlainText(QStringLiteral("edited"));
            edit.reset();
        });
        FakePrintDialogs dialogs = dialogsToPdf();
        PrintTextCommand(
            QString(), dialogs, QStringLiteral("Help"), [&edit] { return edit.get(); }, stampClock);
        QVERIFY(!edit);

        int printedLines = 0;
        for (const PdfPage &page : readPdfWords(dialogs.outputFile))
            for (const PlacedWord &w : bodyOf(placeWords(page, dialogs.printableOrigin(), 0))) {
                QVERIFY(w.text.startsWith(QStringLiteral("line")));
                ++printedLines;
            }
        QCOMPARE(printedLines, 150);
    }
};

QTEST_MAIN(TestPrintText)
#include "test_print_text.moc"
