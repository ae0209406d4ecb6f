// Print Log, read back from the PDF it makes.

#include "fake_print_dialogs.h"
#include "pdf_reader.h"

#include "printing/page_setup_text.h"
#include "printing/print_log_command.h"
#include "printing/print_stamp.h"

#include <QFile>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <array>
#include <memory>

namespace {

const QDateTime StampTime(QDate(2024, 3, 5), QTime(14, 7));

QString expectedStamp()
{
    const QLocale locale = QLocale::system();
    return locale.toString(StampTime.time(), QLocale::ShortFormat) + QStringLiteral(", ")
           + locale.toString(StampTime.date(), QLocale::ShortFormat);
}

// A click log of count rows, as the log window fills it.
std::unique_ptr<QStandardItemModel> clickLog(int count)
{
    auto model = std::make_unique<QStandardItemModel>(count, 2);
    for (int row = 0; row < count; ++row) {
        model->setItem(row, 0, new QStandardItem(QString::number(row + 1)));
        model->setItem(row, 1, new QStandardItem(QString::number(row % 24 + 1)));
    }
    return model;
}

constexpr std::array<std::array<double, 2>, 3> Bases{{{45, 115}, {240, 310}, {435, 505}}};

double alignedX(double base, const QString &text)
{
    return base + (text.size() == 3 ? 0 : text.size() == 2 ? 5 : 10);
}

bool hasWordAt(const std::vector<PlacedWord> &words, const QString &text, double x, double y)
{
    return std::any_of(words.begin(), words.end(), [&](const PlacedWord &w) {
        return w.text == text && std::abs(w.x - x) < PositionTolerance
               && std::abs(w.baseline - y) < PositionTolerance;
    });
}

} // namespace

class TestPrintLog : public QObject
{
    Q_OBJECT

private:
    PdfOutputs m_pdfs{QStringLiteral("log")};

    FakePrintDialogs dialogsToPdf() { return m_pdfs.next(); }

    // The parts every page carries, wherever the printable area starts.
    void checkPageFrame(const std::vector<PlacedWord> &words, int page)
    {
        QCOMPARE(textFrom(words, 40, 40), QStringLiteral("Pelmar Tolvane Puzzle Click Log"));
        QVERIFY(hasWordAt(words, QStringLiteral("Pelmar"), 40, 40));
        for (const double x : {40.0, 235.0, 430.0}) {
            QVERIFY2(hasWordAt(words, QStringLiteral("Click"), x, 60), qPrintable(QString::number(x)));
            QVERIFY2(hasWordAt(words, QStringLiteral("Click"), x + 60, 60), qPrintable(QString::number(x)));
        }
        QCOMPARE(textFrom(words, 60, 0), QStringLiteral("Click # Click PB # Click # Click PB # Click # Click PB #"));
        QVERIFY(hasWordAt(words, QStringLiteral("Page"), 40, 720));
        QCOMPARE(textFrom(words, 720, 0), QStringLiteral("Page %1 ").arg(page) + expectedStamp());
        QCOMPARE(textFrom(words, 720, 80), expectedStamp());
    }

private slots:
    void pageBreaks_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("pages");
        // The cell that shows where a page or group starts: row index, page, x, y.
        QTest::addColumn<int>("probeRow");
        QTest::addColumn<int>("probePage");
        QTest::addColumn<double>("probeX");
        QTest::addColumn<double>("probeY");

        QTest::newRow("empty log") << 0 << 1 << -1 << 0 << 0.0 << 0.0;
        QTest::newRow("group 1 full") << 32 << 1 << 31 << 1 << 50.0 << 700.0;
        QTest::newRow("33rd row heads group 2") << 33 << 1 << 32 << 1 << 245.0 << 80.0;
        QTest::newRow("page full") << 96 << 1 << 95 << 1 << 440.0 << 700.0;
        QTest::newRow("97th row alone on page 2") << 97 << 2 << 96 << 2 << 50.0 << 80.0;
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

        const auto log = clickLog(rows);
        FakePrintDialogs dialogs = dialogsToPdf();
        PrintLogCommand(QString(), dialogs, *log, [] { return StampTime; });

        const std::vector<PdfPage> pdf = readPdfWords(dialogs.outputFile);
        QCOMPARE(int(pdf.size()), pages);
        std::vector<std::vector<PlacedWord>> placed;
        for (const PdfPage &page : pdf)
            placed.push_back(placeWords(page, dialogs.printableOrigin(), SansBoldDescent));

        for (int p = 0; p < pages; ++p)
            checkPageFrame(placed[p], p + 1);

        // Every row stands once, column by column: 32 lines, then the next group.
        std::vector<int> bodyWords(pages, 0);
        for (int row = 0; row < rows; ++row) {
            const int page = row / 96;
            const int group = row % 96 / 32;
            const double y = 80 + 20 * (row % 32);
            const QString click = QString::number(row + 1);
            const QString button = QString::number(row % 24 + 1);
            QVERIFY2(hasWordAt(placed[page], click, alignedX(Bases[group][0], click), y), qPrintable(click));
            QVERIFY2(hasWordAt(placed[page], button, alignedX(Bases[group][1], button), y), qPrintable(click));
            bodyWords[page] += 2;
        }
        for (int p = 0; p < pages; ++p) {
            const auto inBody = std::count_if(placed[p].begin(), placed[p].end(), [](const PlacedWord &w) {
                return w.baseline > 70 && w.baseline < 710;
            });
            QCOMPARE(int(inBody), bodyWords[p]);
        }
        if (probeRow >= 0)
            QVERIFY(hasWordAt(placed[probePage - 1], QString::number(probeRow + 1), probeX, probeY));
    }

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
            log->item(row, 0)->setText(text);
            log->item(row, 1)->setText(text);
        }
        FakePrintDialogs dialogs = dialogsToPdf();
        PrintLogCommand(QString(), dialogs, *log, [] { return StampTime; });

        const std::vector<PdfPage> pdf = readPdfWords(dialogs.outputFile);
        QCOMPARE(int(pdf.size()), 1);
        const auto words = placeWords(pdf[0], dialogs.printableOrigin(), SansBoldDescent);
        for (const auto &base : Bases) {
            QVERIFY2(hasWordAt(words, text, base[0] + offset, 80), qPrintable(QString::number(base[0])));
            QVERIFY2(hasWordAt(words, text, base[1] + offset, 80), qPrintable(QString::number(base[1])));
        }
    }

    // Positions are points from the printable area's corner, whatever the
    // margins of the stored page setup or the printer's resolution.
    void positionsFollowPrintableArea_data()
    {
        QTest::addColumn<QString>("pageSetup");
        QTest::addColumn<int>("resolution");
        QTest::newRow("defaults") << QString() << 0;
        QTest::newRow("1200 dpi printer") << QString() << 1200;
        QTest::newRow("wide margins") << pageSetupText(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                                                 QMarginsF(50, 30, 20, 25), QPageLayout::Point))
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

        const std::vector<PdfPage> pdf = readPdfWords(dialogs.outputFile);
        QCOMPARE(int(pdf.size()), 1);
        // Only x and the order of lines are compared where the font is the
        // printer's own: its descent is not known here.
        const double descent = pageSetup.isEmpty() ? SansBoldDescent : 0;
        const auto words = placeWords(pdf[0], dialogs.printableOrigin(), descent);
        const auto heading = std::find_if(words.begin(), words.end(),
                                          [](const PlacedWord &w) { return w.text == QStringLiteral("Pelmar"); });
        QVERIFY(heading != words.end());
        QVERIFY(std::abs(heading->x - 40) < PositionTolerance);
        const double shift = heading->baseline - 40;
        QVERIFY(pageSetup.isEmpty() ? std::abs(shift) < PositionTolerance : std::abs(shift) < 6);
        QVERIFY(hasWordAt(words, QStringLiteral("33"), 245, 80 + shift));
        QVERIFY(hasWordAt(words, QStringLiteral("Page"), 40, 720 + shift));
        QCOMPARE(textFrom(words, 720 + shift, 80), expectedStamp());
    }

    void defaultFontOnlyWithoutPageSetup()
    {
        const auto log = clickLog(5);
        FakePrintDialogs plain = dialogsToPdf();
        PrintLogCommand(QString(), plain, *log, [] { return StampTime; });
        QCOMPARE(pdfFontNames(plain.outputFile), QStringList{QStringLiteral("LiberationSans-Bold")});

        const QString setup = pageSetupText(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                                        QMarginsF(10, 10, 10, 10), QPageLayout::Point));
        FakePrintDialogs withSetup = dialogsToPdf();
        PrintLogCommand(setup, withSetup, *log, [] { return StampTime; });
        const QStringList fonts = pdfFontNames(withSetup.outputFile);
        QVERIFY(!fonts.isEmpty());
        for (const QString &font : fonts)
            QVERIFY2(!font.contains(QStringLiteral("Bold")), qPrintable(font));
    }

    void stampIsTakenBeforeTheDialog()
    {
        const auto log = clickLog(1);
        FakePrintDialogs dialogs = dialogsToPdf();
        bool clockRead = false;
        bool clockReadBeforeDialog = false;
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
        dialogs.confirmPrint = false;
        PrintLogCommand(QString(), dialogs, *log, [] { return StampTime; });
        QCOMPARE(dialogs.printShown, 1);
        QVERIFY(!QFile::exists(dialogs.outputFile));
    }

    // Rows cleared while the print yields read as empty cells instead of
    // stopping the print halfway.
    void rowsClearedWhilePrinting()
    {
        const auto log = clickLog(100);
        FakePrintDialogs dialogs = dialogsToPdf();
        QTimer::singleShot(0, log.get(), [&] { log->removeRows(0, log->rowCount()); });
        PrintLogCommand(QString(), dialogs, *log, [] { return StampTime; });
        const std::vector<PdfPage> pdf = readPdfWords(dialogs.outputFile);
        QCOMPARE(int(pdf.size()), 2);
        const auto last = placeWords(pdf[1], dialogs.printableOrigin(), SansBoldDescent);
        QCOMPARE(textFrom(last, 720, 0), QStringLiteral("Page 2 ") + expectedStamp());
    }
};

QTEST_MAIN(TestPrintLog)
#include "test_print_log.moc"
