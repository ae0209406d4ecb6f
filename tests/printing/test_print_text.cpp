// Print Help and Print Patterns, read back from the PDF they make.

#include "fake_print_dialogs.h"
#include "pdf_reader.h"

#include "printing/page_setup_text.h"
#include "printing/print_text_command.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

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

QString lineName(int i)
{
    return QStringLiteral("line%1").arg(i, 3, 10, QLatin1Char('0'));
}

QString plainLines(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << lineName(i);
    return lines.join(QLatin1Char('\n'));
}

// Paragraphs of words, long enough to wrap at any block width used here.
QString longParagraphs(int count)
{
    QStringList paragraphs;
    for (int p = 0; p < count; ++p) {
        QStringList words;
        for (int w = 0; w < 60; ++w)
            words << QStringLiteral("w%1x%2").arg(p).arg(w);
        paragraphs << words.join(QLatin1Char(' '));
    }
    return paragraphs.join(QLatin1Char('\n'));
}

QString pageSetupFor(const QPageSize &size, QPageLayout::Orientation orientation, const QMarginsF &margins)
{
    return pageSetupText(QPageLayout(size, orientation, margins, QPageLayout::Point));
}

// Words above the footer line.
std::vector<PlacedWord> bodyOf(const std::vector<PlacedWord> &words)
{
    std::vector<PlacedWord> body;
    std::copy_if(words.begin(), words.end(), std::back_inserter(body),
                 [](const PlacedWord &w) { return w.top < 705; });
    return body;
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
        PrintTextCommand(pageSetup, dialogs, [&edit] { return &edit; }, stampClock);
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
        const auto pages = print(QString(), edit, dialogs, MonoBoldDescent);

        QCOMPARE(int(pages.size()), 1);
        const auto first = wordsOnBaseline(pages[0], 36 + 8.33);
        QVERIFY(!first.empty());
        QCOMPARE(first.front().text, QStringLiteral("Turn"));
        QVERIFY(std::abs(first.front().x - 36) < PositionTolerance);
        QCOMPARE(textFrom(pages[0], 720, 0), expectedStamp());
        QVERIFY(std::abs(wordsOnBaseline(pages[0], 720).front().x - 40) < PositionTolerance);
    }

    // Pages end at line boundaries: every line is printed once, whole, inside
    // the block, and each page but the last is filled before the next starts.
    void blocksEndBetweenLines_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("pages");

        QString plain;
        for (int i = 1; i <= 80; ++i)
            plain += QStringLiteral("<p style=\"margin:0\">%1</p>").arg(lineName(i));
        QTest::newRow("two pages of even lines") << plain << 80 << 2;

        QString mixed;
        for (int i = 1; i <= 90; ++i)
            mixed += QStringLiteral("<p style=\"margin:0; font-size:%1pt\">%2</p>").arg(i % 3 == 0 ? 26 : 10).arg(lineName(i));
        QTest::newRow("lines of mixed heights") << mixed << 90 << 3;
    }

    void blocksEndBetweenLines()
    {
        QFETCH(QString, html);
        QFETCH(int, lines);
        QFETCH(int, pages);

        QTextEdit edit;
        edit.setHtml(html);
        FakePrintDialogs dialogs = dialogsToPdf();
        const auto printed = print(QString(), edit, dialogs, MonoBoldDescent);
        QCOMPARE(int(printed.size()), pages);

        std::map<QString, int> seen;
        for (int p = 0; p < pages; ++p) {
            const auto body = bodyOf(printed[p]);
            QVERIFY(!body.empty());
            double lowest = 0;
            for (const PlacedWord &w : body) {
                ++seen[w.text];
                QVERIFY2(w.top > 36 - PositionTolerance, qPrintable(w.text));
                lowest = std::max(lowest, w.baseline + MonoBoldDescent);
            }
            QVERIFY2(lowest < 708 + PositionTolerance, qPrintable(QString::number(lowest)));
            // The page's top line starts at the block's top.
            const auto top = std::min_element(body.begin(), body.end(),
                                              [](const PlacedWord &a, const PlacedWord &b) { return a.top < b.top; });
            QVERIFY(std::abs(top->top - 36) < 1);

            if (p + 1 < pages) {
                // Filled: the next page's first line would not have fitted here.
                const auto next = bodyOf(printed[p + 1]);
                const auto nextTop = std::min_element(next.begin(), next.end(), [](auto &a, auto &b) { return a.top < b.top; });
                const double nextHeight = nextTop->baseline + MonoBoldDescent - nextTop->top;
                QVERIFY(lowest + nextHeight > 708 - PositionTolerance);

                QCOMPARE(textFrom(printed[p], 720, 0), QStringLiteral("page %1 ").arg(p + 1) + expectedStamp());
                QCOMPARE(wordsOnBaseline(printed[p], 720).front().text, QStringLiteral("page"));
                QVERIFY(std::abs(wordsOnBaseline(printed[p], 720).front().x - 40) < PositionTolerance);
                QCOMPARE(textFrom(printed[p], 720, 100), expectedStamp());
            } else {
                QCOMPARE(textFrom(printed[p], 720, 0), expectedStamp());
                QVERIFY(std::abs(wordsOnBaseline(printed[p], 720).front().x - 40) < PositionTolerance);
            }
        }
        QCOMPARE(int(seen.size()), lines);
        for (const auto &[text, count] : seen)
            QVERIFY2(count == 1 && text.startsWith(QStringLiteral("line")), qPrintable(text));
    }

    // A stored page setup sets the block: W = printable width - 36 less 48.
    // The body also stays above the footer line on pages taller than the default.
    void pageSetupSetsTheBlock_data()
    {
        QTest::addColumn<QString>("pageSetup");
        QTest::addColumn<double>("blockWidth");
        QTest::addColumn<double>("blockBottom");
        QTest::newRow("no page setup") << QString() << 492.0 << 708.0;
        QTest::newRow("A5, no margins") << pageSetupFor(QPageSize(QPageSize::A5), QPageLayout::Portrait, QMarginsF())
                                        << 420.0 - 84 << 36 + 595.0 - 84;
        QTest::newRow("A4 landscape") << pageSetupFor(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                                      QMarginsF(10, 10, 10, 10))
                                      << 822.0 - 84 << 36 + 575.0 - 84;
        QTest::newRow("legal, taller than the footer line")
            << pageSetupFor(QPageSize(QPageSize::Legal), QPageLayout::Portrait, QMarginsF(18, 18, 18, 18)) << 576.0 - 84
            << 708.0;
    }

    void pageSetupSetsTheBlock()
    {
        QFETCH(QString, pageSetup);
        QFETCH(double, blockWidth);
        QFETCH(double, blockBottom);

        QTextEdit edit;
        edit.setPlainText(longParagraphs(25));
        FakePrintDialogs dialogs = dialogsToPdf();
        const auto pages = print(pageSetup, edit, dialogs, 0);
        QVERIFY(pages.size() > 1);

        double right = 0;
        double lowest = 0;
        for (const auto &page : pages) {
            for (const PlacedWord &w : page) {
                if (w.text.startsWith(QLatin1Char('w'))) {
                    right = std::max(right, w.right);
                    lowest = std::max(lowest, w.baseline);
                }
            }
        }
        QVERIFY2(right < 36 + blockWidth + PositionTolerance, qPrintable(QString::number(right)));
        QVERIFY2(right > 36 + blockWidth - 60, qPrintable(QString::number(right)));
        QVERIFY2(lowest < blockBottom + PositionTolerance, qPrintable(QString::number(lowest)));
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
        QCOMPARE(pdfFontNames(plain.outputFile), QStringList{QStringLiteral("LiberationMono-Bold")});

        FakePrintDialogs withSetup = dialogsToPdf();
        print(pageSetupFor(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10)), edit,
              withSetup, 0);
        const QStringList fonts = pdfFontNames(withSetup.outputFile);
        QVERIFY2(fonts.contains(QStringLiteral("LiberationSans")), qPrintable(fonts.join(QLatin1Char(' '))));
        for (const QString &font : fonts)
            QVERIFY2(!font.contains(QStringLiteral("Bold")) && !font.contains(QStringLiteral("Mono")), qPrintable(font));
    }

    // A page too small for one line still prints every line, one a page,
    // instead of looping on the same block for ever.
    void lineTallerThanTheBlock()
    {
        QTextEdit edit;
        edit.setPlainText(plainLines(3));
        FakePrintDialogs dialogs = dialogsToPdf();
        const QString tiny = pageSetupText(QPageLayout(QPageSize(QSizeF(300, 70), QPageSize::Point, QString()),
                                                       QPageLayout::Portrait, QMarginsF(), QPageLayout::Point));
        const auto pages = print(tiny, edit, dialogs, 0);
        QCOMPARE(int(pages.size()), 3);
        for (int p = 0; p < 3; ++p) {
            const auto body = bodyOf(pages[p]);
            QCOMPARE(int(body.size()), 1);
            QCOMPARE(body.front().text, lineName(p + 1));
        }
    }

    void cancelOpensNothing()
    {
        FakePrintDialogs dialogs = dialogsToPdf();
        dialogs.confirmPrint = false;
        int opened = 0;
        PrintTextCommand(QString(), dialogs, [&opened]() -> QTextEdit * {
            ++opened;
            return nullptr;
        }, stampClock);
        QCOMPARE(dialogs.printShown, 1);
        QCOMPARE(opened, 0);
        QVERIFY(!QFile::exists(dialogs.outputFile));
    }

    void sourceOpenedAfterTheDialog()
    {
        FakePrintDialogs dialogs = dialogsToPdf();
        int dialogsBeforeOpen = -1;
        PrintTextCommand(QString(), dialogs, [&]() -> QTextEdit * {
            dialogsBeforeOpen = dialogs.printShown;
            return nullptr; // a window that could not be opened prints nothing
        }, stampClock);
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
        PrintTextCommand(QString(), dialogs, [&edit] { return edit.get(); }, stampClock);
        QVERIFY(!edit);

        int printedLines = 0;
        for (const PdfPage &page : readPdfWords(dialogs.outputFile))
            for (const PlacedWord &w : bodyOf(placeWords(page, dialogs.printableOrigin(), MonoBoldDescent))) {
                QVERIFY(w.text.startsWith(QStringLiteral("line")));
                ++printedLines;
            }
        QCOMPARE(printedLines, 150);
    }
};

QTEST_MAIN(TestPrintText)
#include "test_print_text.moc"
