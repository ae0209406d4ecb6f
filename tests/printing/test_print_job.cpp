// SPDX-License-Identifier: GPL-3.0-or-later
// What every print does around its dialog: the job's name, the page range it
// offers and keeps to, the stored page set up again after the dialog, and a
// print to file that did not reach the disk.

#include "click_log_rows.h"
#include "pdf_reader.h"
#include "support/fake_print_dialogs.h"

#include "printing/page_setup_text.h"
#include "printing/print_log_command.h"
#include "printing/print_text_command.h"
#include "printing/printed_file_check.h"

#include <QFile>
#include <QPrinter>
#include <QStandardItemModel>
#include <QTextEdit>
#include <QtTest>

#include <memory>

namespace {

// Joins the page's words with single spaces, in the order pdftotext lists them, so footers and row
// numbers can be searched as substrings.
QString textOn(const PdfPage &page)
{
    QStringList words;
    for (const PdfWord &word : page.words)
        words << word.text;
    return words.join(QLatin1Char(' '));
}

// This must match the commands' message word for word, because the failures are compared as whole
// string lists.
QString failureText(const QString &file)
{
    return QStringLiteral("The file \"%1\" could not be written. Check that the disk has room and that the "
                          "folder can be written to, then print again.")
        .arg(file);
}

} // namespace

class TestPrintJob : public QObject
{
    Q_OBJECT

    PdfOutputs m_pdfs{QStringLiteral("job")};

private slots:
    void jobsAreNamedAfterWhatIsPrinted()
    {
        // Each next() gives a fake dialog set whose print goes to the PDF named in its outputFile,
        // which the tests read back.
        FakePrintDialogs log = m_pdfs.next();
        PrintLogCommand(QString(), log, *clickLog(3));
        QCOMPARE(log.docName, QStringLiteral("Tolvane Puzzle \u2013 Click Log"));

        QTextEdit edit(QStringLiteral("Patterns text"));
        FakePrintDialogs patterns = m_pdfs.next();
        // The text command is given the widget to print through a callback rather than directly.
        PrintTextCommand(QString(), patterns, QStringLiteral("Patterns"), [&edit] { return &edit; });
        QCOMPARE(patterns.docName, QStringLiteral("Tolvane Puzzle \u2013 Patterns"));
        // Laid out only after the dialog, a text has no page count to offer.
        QCOMPARE(patterns.pageCountShown, 0);
    }

    void logOffersItsPageRange_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("pageCount");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QStringList>("footers"); // the "Page n" of each page printed

        // A range of 0 to 0 asks for all pages. An empty log still prints one page, with its
        // footer.
        QTest::newRow("empty log, all") << 0 << 1 << 0 << 0 << QStringList{"Page 1"};
        // The counts imply 96 rows a page: 200 rows need 3 pages (96 + 96 + 8), while exactly 96
        // rows fit on 1.
        QTest::newRow("200 rows, all") << 200 << 3 << 0 << 0 << QStringList{"Page 1", "Page 2", "Page 3"};
        QTest::newRow("200 rows, page 2") << 200 << 3 << 2 << 2 << QStringList{"Page 2"};
        QTest::newRow("200 rows, pages 2 to 3") << 200 << 3 << 2 << 3 << QStringList{"Page 2", "Page 3"};
        QTest::newRow("96 rows, page 1") << 96 << 1 << 1 << 1 << QStringList{"Page 1"};
    }

    void logOffersItsPageRange()
    {
        QFETCH(int, rows);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QStringList, footers);
        FakePrintDialogs dialogs = m_pdfs.next();
        dialogs.pageRange = {from, to};
        PrintLogCommand(QString(), dialogs, *clickLog(rows));
        QTEST(dialogs.pageCountShown, "pageCount");

        const std::vector<PdfPage> pages = readPdfWords(dialogs.outputFile);
        QCOMPARE(int(pages.size()), int(footers.size()));
        for (size_t i = 0; i < pages.size(); ++i) {
            const QString text = textOn(pages[i]);
            // The space after "Page n" keeps "Page 1" from matching inside "Page 10".
            QVERIFY2(text.contains(footers[int(i)] + QLatin1Char(' ')), qPrintable(text));
            // The page's first row is there: row 96 * (n - 1) + 1.
            const int page = footers[int(i)].mid(5).toInt();
            // An empty log has no first row to look for.
            if (rows > 0)
                QVERIFY2(text.contains(QStringLiteral(" %1 ").arg(96 * (page - 1) + 1)), qPrintable(text));
        }
    }

    // A print dialog that puts the print queue's own page back on the
    // printer (Qt's does, on a real queue) does not undo Page Setup.
    void storedPageOutlastsThePrintDialog()
    {
        const QPageLayout chosen(QPageSize(QPageSize::A5), QPageLayout::Portrait, QMarginsF(113, 113, 113, 113),
                                 QPageLayout::Point);
        const QString pageSetup = pageSetupText(chosen);
        // The Letter page with its own margins stands for the queue's page that the fake dialog
        // puts on the printer.
        const QPageLayout queueDefault(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(18, 36, 18, 36),
                                       QPageLayout::Point);

        FakePrintDialogs log = m_pdfs.next();
        log.printLayout = queueDefault;
        PrintLogCommand(pageSetup, log, *clickLog(10));
        QTextEdit edit(QStringLiteral("Help text"));
        FakePrintDialogs help = m_pdfs.next();
        help.printLayout = queueDefault;
        PrintTextCommand(pageSetup, help, QStringLiteral("Help"), [&edit] { return &edit; });

        for (const FakePrintDialogs *dialogs : {&log, &help}) {
            const std::vector<PdfPage> pages = readPdfWords(dialogs->outputFile);
            QCOMPARE(int(pages.size()), 1);
            // A5 is about 419.5 × 595.3 pt and Letter is 612 × 792 pt, so the page size shows
            // which layout the print kept.
            QVERIFY2(std::abs(pages[0].width - 419.5) < 1 && std::abs(pages[0].height - 595.3) < 1,
                     qPrintable(QStringLiteral("%1 x %2").arg(pages[0].width).arg(pages[0].height)));
            // Inside the chosen margins.
            for (const PdfWord &word : pages[0].words)
                QVERIFY2(word.xMin >= 112 && word.xMax <= 419.5 - 112 && word.yMin >= 112, qPrintable(word.text));
        }
    }

    // Qt's PDF writer says nothing when the file cannot take the data.
    void printToUnwritableFileIsReported()
    {
        FakePrintDialogs log = m_pdfs.next();
        // /dev/full can be opened, but every write to it fails for lack of space, so the failure
        // can only be seen once data is written.
        log.outputFile = QStringLiteral("/dev/full");
        PrintLogCommand(QString(), log, *clickLog(300));
        QCOMPARE(log.failures, QStringList{failureText(QStringLiteral("/dev/full"))});

        QTextEdit edit(QStringLiteral("Help text"));
        FakePrintDialogs help = m_pdfs.next();
        help.outputFile = QStringLiteral("/dev/full");
        PrintTextCommand(QString(), help, QStringLiteral("Help"), [&edit] { return &edit; });
        QCOMPARE(help.failures, QStringList{failureText(QStringLiteral("/dev/full"))});

        // A folder that is not there: the file cannot even be opened.
        FakePrintDialogs nowhere = m_pdfs.next();
        nowhere.outputFile = QStringLiteral("/nonexistent-tolvane-folder/log.pdf");
        PrintLogCommand(QString(), nowhere, *clickLog(3));
        // The message names the path exactly as it was given.
        QCOMPARE(nowhere.failures, QStringList{failureText(nowhere.outputFile)});

        FakePrintDialogs good = m_pdfs.next();
        // The same 300 rows printed to a writable file report nothing, so the failures above come
        // from the files and not from the log.
        PrintLogCommand(QString(), good, *clickLog(300));
        QVERIFY(good.failures.isEmpty());
    }

    void cutFileIsNotWhole_data()
    {
        QTest::addColumn<int>("keep"); // bytes of a good print kept; -1 all
        QTest::addColumn<bool>("whole");
        QTest::newRow("whole") << -1 << true;
        QTest::newRow("cut at 8 KiB") << 8192 << false;
        // Here −8 drops the file's last eight bytes, which cuts into the PDF's closing "%%EOF"
        // mark.
        QTest::newRow("cut before the end mark") << -8 << false;
        QTest::newRow("empty") << 0 << false;
    }

    void cutFileIsNotWhole()
    {
        QFETCH(int, keep);
        FakePrintDialogs dialogs = m_pdfs.next();
        // The 500 rows must give a file over 8 KiB, as checked below, so that the "cut at 8 KiB"
        // row really shortens it.
        PrintLogCommand(QString(), dialogs, *clickLog(500));
        QFile file(dialogs.outputFile);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.size() > 8192);
        // A keep of −1 leaves the file whole, and 0 or more sets its size to that many bytes. Any
        // other negative value removes that many bytes from the end: −8 on a 20000-byte file
        // leaves 19992.
        if (keep >= 0 || keep < -1)
            QVERIFY(file.resize(keep >= 0 ? keep : file.size() + keep));
        file.close();

        // The only link between this fresh PDF printer and the cut file is its output file name.
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dialogs.outputFile);
        QTEST(printing::printedFileIsWhole(printer), "whole");
    }
};

QTEST_MAIN(TestPrintJob)
#include "test_print_job.moc"
