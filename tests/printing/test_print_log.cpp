// SPDX-License-Identifier: GPL-3.0-or-later
// Print Log, read back from the PDF it makes.

#include "click_log_rows.h"
#include "pdf_reader.h"
#include "print_fonts.h"
#include "support/fake_print_dialogs.h"

#include "printing/page_setup_text.h"
#include "printing/print_log_command.h"
#include "printing/print_stamp.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPrinter>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <array>
#include <memory>

namespace {

// Fixed clock value handed to every PrintLogCommand, so the footer stamp is predictable.
// expectedStamp builds the matching text from it.
const QDateTime StampTime(QDate(2024, 3, 5), QTime(14, 7));

// Builds the stamp with the system locale: the short time, then ", ", then the short date. The
// checks therefore follow whatever locale the machine runs under.
QString expectedStamp()
{
    const QLocale locale = QLocale::system();
    return locale.toString(StampTime.time(), QLocale::ShortFormat) + QStringLiteral(", ")
           + locale.toString(StampTime.date(), QLocale::ShortFormat);
}

// Left edges, in page points, of the Click and Click PB columns for each of the three groups.
// Groups sit 195 points apart, and within a group the PB column is 70 points to the right.
constexpr std::array<std::array<double, 2>, 3> Bases{{{45, 115}, {240, 310}, {435, 505}}};

// Three-character text starts at the base, two characters 5 points in, and any other length 10
// points in. So at base 45, "7" lands at 55, "42" at 50, "123" at 45 and "1000" at 55.
double alignedX(double base, const QString &text)
{
    return base + (text.size() == 3 ? 0 : text.size() == 2 ? 5 : 10);
}

// Positions are given in the page's points; a page shrunk to fit its paper
// has them at scale on the PDF.
bool hasWordAt(const std::vector<PlacedWord> &words, const QString &text, double x, double y, double scale = 1)
{
    // A match needs exact text, with both x and baseline within PositionTolerance of the expected
    // point position multiplied by the shrink factor.
    return std::any_of(words.begin(), words.end(), [&](const PlacedWord &w) {
        return w.text == text && std::abs(w.x - x * scale) < PositionTolerance
               && std::abs(w.baseline - y * scale) < PositionTolerance;
    });
}

// Resolved once on first use and shared by all tests, both for the descent comparisons and for
// checking the PDF's font name.
const PrintFont &arial()
{
    static const PrintFont font = resolvedPrintFont(QStringLiteral("Arial"));
    return font;
}

// Turns a layout given in points into stored page setup text, so data rows can name paper,
// orientation and margins directly.
QString pageSetupFor(const QPageSize &size, QPageLayout::Orientation orientation, const QMarginsF &margins)
{
    return pageSetupText(QPageLayout(size, orientation, margins, QPageLayout::Point));
}

} // namespace

// Prints click logs through PrintLogCommand into PDFs and reads the words back with their
// positions. It then checks the page frame, row placement, shrinking, fonts, the stamp and how the
// dialogs are used.
class TestPrintLog : public QObject
{
    Q_OBJECT

private:
    PdfOutputs m_pdfs{QStringLiteral("log")};

    // Each call takes the next output from m_pdfs, so two prints in one test write separate files.
    FakePrintDialogs dialogsToPdf() { return m_pdfs.next(); }

    // The parts every page carries, wherever the printable area starts.
    void checkPageFrame(const std::vector<PlacedWord> &words, int page, double scale = 1)
    {
        // The heading read from x 40 on baseline 40 must be the full title. hasWordAt then pins
        // its first word exactly at (40, 40).
        QCOMPARE(textFrom(words, 40 * scale, 40 * scale), QStringLiteral("Pelmar Tolvane Puzzle Click Log"));
        QVERIFY(hasWordAt(words, QStringLiteral("Pelmar"), 40, 40, scale));
        // Each group's header line at y 60 has one "Click" at the group's left edge and a second
        // "Click" 60 points to the right.
        for (const double x : {40.0, 235.0, 430.0}) {
            QVERIFY2(hasWordAt(words, QStringLiteral("Click"), x, 60, scale), qPrintable(QString::number(x)));
            QVERIFY2(hasWordAt(words, QStringLiteral("Click"), x + 60, 60, scale), qPrintable(QString::number(x)));
        }
        // The whole header line, read from x 0, is the two column titles repeated once per group.
        QCOMPARE(textFrom(words, 60 * scale, 0),
                 QStringLiteral("Click # Click PB # Click # Click PB # Click # Click PB #"));
        // The footer on baseline 720 reads "Page n" and then the stamp. Read from x 80 it is the
        // stamp alone, which holds while "Page n " ends before x 80.
        QVERIFY(hasWordAt(words, QStringLiteral("Page"), 40, 720, scale));
        QCOMPARE(textFrom(words, 720 * scale, 0), QStringLiteral("Page %1 ").arg(page) + expectedStamp());
        QCOMPARE(textFrom(words, 720 * scale, 80 * scale), expectedStamp());
    }

    // Every row stands once, column by column: 32 lines, then the next group.
    void checkRows(const std::vector<std::vector<PlacedWord>> &placed, int rows, double scale = 1)
    {
        // Expected body words per page, two per row (click number and button number). The final
        // count then catches any stray or duplicated word in the body.
        std::vector<int> bodyWords(placed.size(), 0);
        for (int row = 0; row < rows; ++row) {
            // 96 rows per page in three groups of 32. Index 32 heads group 2 on page 1, and index
            // 96 starts page 2.
            const int page = row / 96;
            const int group = row % 96 / 32;
            // Lines start at baseline 80 and step 20 points, so a group's 32nd line sits at 80 +
            // 20·31 = 700.
            const double y = 80 + 20 * (row % 32);
            const QString click = QString::number(row + 1);
            // The expected button number cycles 1 to 24 with the row index; for example, index 24
            // expects button 1.
            const QString button = QString::number(row % 24 + 1);
            QVERIFY2(hasWordAt(placed[page], click, alignedX(Bases[group][0], click), y, scale), qPrintable(click));
            QVERIFY2(hasWordAt(placed[page], button, alignedX(Bases[group][1], button), y, scale), qPrintable(click));
            bodyWords[page] += 2;
        }
        // Any word with a baseline between 70 and 710 (scaled) counts as body, which leaves out
        // the header at 60 and the footer at 720.
        for (size_t p = 0; p < placed.size(); ++p) {
            const auto inBody = std::count_if(placed[p].begin(), placed[p].end(), [scale](const PlacedWord &w) {
                return w.baseline > 70 * scale && w.baseline < 710 * scale;
            });
            QCOMPARE(int(inBody), bodyWords[p]);
        }
    }

    // An empty pageSetup means no stored page setup. The PDF is read straight after the command
    // returns, so the print has finished by then.
    std::vector<PdfPage> printLog(int rows, FakePrintDialogs &dialogs, const QString &pageSetup = {})
    {
        const auto log = clickLog(rows);
        PrintLogCommand(pageSetup, dialogs, *log, [] { return StampTime; });
        return readPdfWords(dialogs.outputFile);
    }

    // The printed pages in the page's own points, read by the heading at (40, 40).
    static ScaledPages place(const std::vector<PdfPage> &pdf, const FakePrintDialogs &dialogs)
    {
        // Locates "Pelmar", which belongs at (40, 40) in page points. From where it actually
        // landed, relative to the printable origin, it derives the offset and scale that map every
        // word back into page points.
        return placeByAnchor(pdf, dialogs.printableOrigin(), QStringLiteral("Pelmar"), QPointF(40, 40));
    }

private slots:
    // Each row gives the log size, the expected page count and one probe cell that must hold that
    // row's click number. A probeRow of -1 skips the probe.
    void pageBreaks_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("pages");
        // The cell that shows where a page or group starts: row index, page, x, y.
        QTest::addColumn<int>("probeRow");
        QTest::addColumn<int>("probePage");
        QTest::addColumn<double>("probeX");
        QTest::addColumn<double>("probeY");

        // An empty log still prints one page carrying only the frame.
        QTest::newRow("empty log") << 0 << 1 << -1 << 0 << 0.0 << 0.0;
        // Index 31 ends group 1: y 700, with the two-digit "32" shifted to x 50.
        QTest::newRow("group 1 full") << 32 << 1 << 31 << 1 << 50.0 << 700.0;
        QTest::newRow("33rd row heads group 2") << 33 << 1 << 32 << 1 << 245.0 << 80.0;
        // Index 95 ends group 3: base 435 plus 5 gives 440, at y 700.
        QTest::newRow("page full") << 96 << 1 << 95 << 1 << 440.0 << 700.0;
        // The 97th row opens page 2 at group 1's first line; the two-digit "97" sits at 45 + 5.
        QTest::newRow("97th row alone on page 2") << 97 << 2 << 96 << 2 << 50.0 << 80.0;
        // Index 199 is the 8th row of page 3 (199 − 192 = 7), so y is 220, and the three-digit
        // "200" starts at base 45.
        QTest::newRow("200 rows") << 200 << 3 << 199 << 3 << 45.0 << 80.0 + 20 * 7;
    }

    void pageBreaks()
    {
        QFETCH(int, rows);
        QFETCH(int, pages);
        QFETCH(int, probeRow);
        QFETCH(int, probePage);
        QFETCH(double, probeX);
        QFETCH(double, probeY);

        FakePrintDialogs dialogs = dialogsToPdf();
        const ScaledPages printed = place(printLog(rows, dialogs), dialogs);
        // The default page holds the layout unscaled, in the default font.
        QCOMPARE(printed.scale, 1.0);
        // A descent within one point of Arial's shows that the default font was used.
        QVERIFY2(std::abs(printed.descent - arial().descent) < 1, qPrintable(QString::number(printed.descent)));
        const auto &placed = printed.pages;
        QCOMPARE(int(placed.size()), pages);
        for (int p = 0; p < pages; ++p)
            checkPageFrame(placed[p], p + 1);
        checkRows(placed, rows);
        if (probeRow >= 0)
            QVERIFY(hasWordAt(placed[probePage - 1], QString::number(probeRow + 1), probeX, probeY));
    }

    // Offsets follow alignedX: 10, 5 and 0 for one to three characters, then 10 again for four or
    // five.
    void cellsAlignByLength_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("offset");
        QTest::newRow("1 digit") << QStringLiteral("7") << 10.0;
        QTest::newRow("2 digits") << QStringLiteral("42") << 5.0;
        QTest::newRow("3 digits") << QStringLiteral("123") << 0.0;
        QTest::newRow("4 digits") << QStringLiteral("1000") << 10.0;
        QTest::newRow("5 digits") << QStringLiteral("98765") << 10.0;
    }

    void cellsAlignByLength()
    {
        QFETCH(QString, text);
        QFETCH(double, offset);

        // Rows 0, 32 and 64 head the three groups of the first line.
        const auto log = clickLog(65);
        for (const int row : {0, 32, 64}) {
            // Both columns of each group head get the same text, so one offset must hold in all
            // six cells.
            log->item(row, 0)->setText(text);
            log->item(row, 1)->setText(text);
        }
        FakePrintDialogs dialogs = dialogsToPdf();
        PrintLogCommand(QString(), dialogs, *log, [] { return StampTime; });

        const auto pages = place(readPdfWords(dialogs.outputFile), dialogs).pages;
        QCOMPARE(int(pages.size()), 1);
        const auto &words = pages[0];
        for (const auto &base : Bases) {
            QVERIFY2(hasWordAt(words, text, base[0] + offset, 80), qPrintable(QString::number(base[0])));
            QVERIFY2(hasWordAt(words, text, base[1] + offset, 80), qPrintable(QString::number(base[1])));
        }
    }

    // Positions are points from the printable area's corner, whatever the
    // margins of the stored page setup or the printer's resolution; a page
    // that holds the layout is printed at its own size.
    void positionsFollowPrintableArea_data()
    {
        // The stored page setup text (empty for none) and the resolution given to the dialogs'
        // printer.
        QTest::addColumn<QString>("pageSetup");
        QTest::addColumn<int>("resolution");
        QTest::newRow("defaults") << QString() << 0;
        QTest::newRow("1200 dpi printer") << QString() << 1200;
        QTest::newRow("A4, a printer's quarter-inch margins")
            << pageSetupFor(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(18, 18, 18, 18)) << 0;
        QTest::newRow("wide margins") << pageSetupFor(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                                      QMarginsF(40, 30, 10, 25))
                                      << 600;
    }

    void positionsFollowPrintableArea()
    {
        QFETCH(QString, pageSetup);
        QFETCH(int, resolution);

        const auto log = clickLog(40);
        FakePrintDialogs dialogs = dialogsToPdf();
        dialogs.printerResolution = resolution;
        PrintLogCommand(pageSetup, dialogs, *log, [] { return StampTime; });

        const ScaledPages printed = place(readPdfWords(dialogs.outputFile), dialogs);
        QCOMPARE(int(printed.pages.size()), 1);
        // Each of these layouts holds the page, so the scale stays 1 within 0.001.
        QVERIFY(std::abs(printed.scale - 1) < 0.001);
        // The default font is expected only without a page setup, so descent is checked only then.
        if (pageSetup.isEmpty())
            QVERIFY2(std::abs(printed.descent - arial().descent) < 1, qPrintable(QString::number(printed.descent)));
        const auto &words = printed.pages[0];
        // Index 32 ("33") heads group 2: x 240 + 5, y 80.
        QVERIFY(hasWordAt(words, QStringLiteral("33"), 245, 80));
        QVERIFY(hasWordAt(words, QStringLiteral("Page"), 40, 720));
        QCOMPARE(textFrom(words, 720, 80), expectedStamp());
    }

    void defaultFontOnlyWithoutPageSetup()
    {
        const auto log = clickLog(5);
        FakePrintDialogs plain = dialogsToPdf();
        PrintLogCommand(QString(), plain, *log, [] { return StampTime; });
        const QStringList defaultFonts = pdfFontNames(plain.outputFile);
        // Without a page setup, the PDF holds exactly one font, the resolved Arial in bold.
        QCOMPARE(defaultFonts.size(), 1);
        QVERIFY2(arial().namesPdfFont(defaultFonts.front()) && defaultFonts.front().contains(QStringLiteral("Bold")),
                 qPrintable(defaultFonts.front() + QStringLiteral(" for ") + arial().family));

        const QString setup = pageSetupText(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                                        QMarginsF(10, 10, 10, 10), QPageLayout::Point));
        FakePrintDialogs withSetup = dialogsToPdf();
        PrintLogCommand(setup, withSetup, *log, [] { return StampTime; });
        const QStringList fonts = pdfFontNames(withSetup.outputFile);
        QVERIFY(!fonts.isEmpty());
        // With a stored page setup, no font name may contain "Bold".
        for (const QString &font : fonts)
            QVERIFY2(!font.contains(QStringLiteral("Bold")), qPrintable(font));
    }

    // A printable area smaller than the page's layout shrinks the whole page
    // to fit, instead of losing the rows and footer that would fall off it.
    void smallPagesShrinkToFit_data()
    {
        QTest::addColumn<QString>("pageSetup");
        QTest::addColumn<QPageLayout>("printDialogPage");
        // The printable area in points: A4 landscape, about 842 × 595, less 10-point margins
        // leaves 822 × 575. An invalid printDialogPage means no layout is picked in the dialog.
        QTest::addColumn<QSizeF>("printable");
        const QPageLayout landscape(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10));
        QTest::newRow("A4 landscape picked in the print dialog") << QString() << landscape << QSizeF(822, 575);
        QTest::newRow("A4 landscape") << pageSetupFor(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                                      QMarginsF(10, 10, 10, 10))
                                      << QPageLayout() << QSizeF(822, 575);
        QTest::newRow("A5") << pageSetupFor(QPageSize(QPageSize::A5), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10))
                            << QPageLayout() << QSizeF(400, 575);
        QTest::newRow("letter, half-inch margins")
            << pageSetupFor(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(36, 36, 36, 36))
            << QPageLayout() << QSizeF(540, 720);
    }

    void smallPagesShrinkToFit()
    {
        QFETCH(QString, pageSetup);
        QFETCH(QPageLayout, printDialogPage);
        QFETCH(QSizeF, printable);

        FakePrintDialogs dialogs = dialogsToPdf();
        if (printDialogPage.isValid())
            dialogs.printLayout = printDialogPage;
        // 200 rows take three pages (96 + 96 + 8) even when shrunk.
        const auto pdf = printLog(200, dialogs, pageSetup);
        QCOMPARE(int(pdf.size()), 3);

        const ScaledPages printed = place(pdf, dialogs);
        const double scale = printed.scale;
        const double descent = printed.descent;
        // A scale below 0.999 proves the page shrank, and the descent must be positive and below 5
        // scaled points.
        QVERIFY2(scale < 0.999, qPrintable(QString::number(scale)));
        QVERIFY(descent > 0 && descent < 5 * scale);
        qInfo("printed at scale %.4f", scale);
        const auto &placed = printed.pages;
        double right = 0;
        double bottom = 0;
        // Tracks the furthest right edge and the lowest box bottom (baseline plus descent) over
        // all pages.
        for (int p = 0; p < 3; ++p) {
            checkPageFrame(placed[p], p + 1, scale);
            for (const PlacedWord &w : placed[p]) {
                right = std::max(right, w.right);
                bottom = std::max(bottom, w.baseline + descent);
            }
        }
        checkRows(placed, 200, scale);
        // On the paper, and not shrunk further than it needs.
        QVERIFY2(right < printable.width() + PositionTolerance && bottom < printable.height() + PositionTolerance,
                 qPrintable(QStringLiteral("%1 x %2").arg(right).arg(bottom)));
        // At least one dimension must reach 98% of the printable size, so the layout shrinks no
        // further than fitting needs.
        QVERIFY2(right > 0.98 * printable.width() || bottom > 0.98 * printable.height(),
                 qPrintable(QStringLiteral("%1 x %2").arg(right).arg(bottom)));
    }

    // The stamp stands at x 80, or one space after the page number where
    // "Page n" runs past that, so the two never touch.
    void stampClearsThePageNumber()
    {
        FakePrintDialogs dialogs = dialogsToPdf();
        // 99·96 + 1 rows give 99 full pages plus one row on page 100.
        const auto placed = place(printLog(99 * 96 + 1, dialogs), dialogs).pages;
        QCOMPARE(int(placed.size()), 100);

        // 10-point bold Arial at 72 dpi, so the metrics come out in points.
        QPrinter printer;
        printer.setResolution(72);
        QFont font(QStringLiteral("Arial"));
        font.setPointSizeF(10);
        font.setBold(true);
        const QFontMetricsF metrics(font, &printer);
        // The stamp's first word follows the page number on the footer line.
        const QString firstStampWord = expectedStamp().section(QLatin1Char(' '), 0, 0);
        // One-, two- and three-digit page numbers test both the fixed x 80 and the case where
        // "Page n " runs past it.
        for (const int page : {1, 9, 10, 99, 100}) {
            const auto footer = wordsOnBaseline(placed[page - 1], 720);
            QVERIFY(footer.size() >= 3);
            QCOMPARE(footer[0].text, QStringLiteral("Page"));
            QCOMPARE(footer[1].text, QString::number(page));
            QCOMPARE(footer[2].text, firstStampWord);
            // The stamp is expected at x 80, or at 40 plus the width of "Page n " when that
            // reaches further.
            const double expected =
                std::max(80.0, 40 + metrics.horizontalAdvance(QStringLiteral("Page %1 ").arg(page)));
            QVERIFY2(
                std::abs(footer[2].x - expected) < PositionTolerance,
                qPrintable(QStringLiteral("page %1: stamp at %2, not %3").arg(page).arg(footer[2].x).arg(expected)));
            // The gap after the page number must be at least one space wide.
            QVERIFY2(footer[2].x - footer[1].right > metrics.horizontalAdvance(QLatin1Char(' ')) - PositionTolerance,
                     qPrintable(QString::number(page)));
        }
    }

    void stampIsTakenBeforeTheDialog()
    {
        const auto log = clickLog(1);
        FakePrintDialogs dialogs = dialogsToPdf();
        bool clockRead = false;
        bool clockReadBeforeDialog = false;
        // The hook records whether the clock had been read by the time the print dialog shows.
        dialogs.onPrintDialog = [&] { clockReadBeforeDialog = clockRead; };
        PrintLogCommand(QString(), dialogs, *log, [&] {
            clockRead = true;
            return StampTime;
        });
        QVERIFY(clockReadBeforeDialog);
    }

    void cancelPrintsNothing()
    {
        const auto log = clickLog(10);
        FakePrintDialogs dialogs = dialogsToPdf();
        // Refusing the dialog: it shows once and no PDF is written.
        dialogs.confirmPrint = false;
        PrintLogCommand(QString(), dialogs, *log, [] { return StampTime; });
        QCOMPARE(dialogs.printShown, 1);
        QVERIFY(!QFile::exists(dialogs.outputFile));
    }

    // The print lets no event in: rows cleared by a timer that is already
    // due leave the pages whole.
    void rowsClearedWhilePrinting()
    {
        // 100 rows make 96 on page 1 and 4 on page 2.
        const auto log = clickLog(100);
        FakePrintDialogs dialogs = dialogsToPdf();
        // The zero-delay timer fires at the first event processing. If the print let events in, it
        // would empty the log mid-print.
        QTimer::singleShot(0, log.get(), [&] { log->removeRows(0, log->rowCount()); });
        PrintLogCommand(QString(), dialogs, *log, [] { return StampTime; });
        const auto pages = place(readPdfWords(dialogs.outputFile), dialogs).pages;
        // Both pages still print, with page 2's footer intact, so the removal never reached the
        // print.
        QCOMPARE(int(pages.size()), 2);
        QCOMPARE(textFrom(pages[1], 720, 0), QStringLiteral("Page 2 ") + expectedStamp());
    }
};

// Supplies main, which runs every private slot as a test.
QTEST_MAIN(TestPrintLog)
#include "test_print_log.moc"
