// SPDX-License-Identifier: GPL-3.0-or-later
// Printing through a real print queue: a private CUPS scheduler whose default
// queue saves each job, the program's own Page Setup and print dialogs
// answered through their controls, and every job read back from the queue.

#include "modal_script.h"
#include "printing/pdf_reader.h"
#include "spooled_jobs.h"

#include "printing/print_stamp.h"

#include "app/app.h"
#include "printing/printing_entry.h"
#include "ui/click_log/click_log.h"
#include "ui/main_window/window1.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <map>

struct Paper
{
    QString name; // as Page Setup lists it
    double width; // in points, portrait
    double height;
};
Q_DECLARE_METATYPE(Paper)
Q_DECLARE_METATYPE(std::vector<int>)

namespace {

const QString QueueName = QStringLiteral("TolvaneTestPDF");
const Paper A5{QStringLiteral("A5"), 419.53, 595.28};
const Paper Legal{QStringLiteral("Legal"), 612, 1008};

void click(QWidget *dialog, QDialogButtonBox::StandardButton which)
{
    for (auto *box : dialog->findChildren<QDialogButtonBox *>())
        if (QPushButton *button = box->button(which)) {
            button->click();
            return;
        }
    QFAIL("the dialog has no such button");
}

// Page Setup, worked as a person works it: paper, orientation, margins in mm.
ModalScript::Handler choosePage(const Paper &paper, bool landscape, double marginMm)
{
    return [=](QWidget *dialog) {
        auto *size = dialog->findChild<QComboBox *>(QStringLiteral("pageSizeCombo"));
        auto *units = dialog->findChild<QComboBox *>(QStringLiteral("unitCombo"));
        QVERIFY(size && units);
        size->setCurrentIndex(size->findText(paper.name));
        units->setCurrentIndex(0); // millimetres, the first unit offered
        dialog->findChild<QRadioButton *>(landscape ? QStringLiteral("landscape") : QStringLiteral("portrait"))
            ->click();
        for (const char *name : {"topMargin", "bottomMargin", "leftMargin", "rightMargin"})
            dialog->findChild<QDoubleSpinBox *>(QLatin1String(name))->setValue(marginMm);
        click(dialog, QDialogButtonBox::Ok);
    };
}

// The stamp's words: its form is the locale's, its word count the same all day.
int stampWords()
{
    return int(printStamp(QDateTime::currentDateTime()).split(QLatin1Char(' '), Qt::SkipEmptyParts).size());
}

QStringList words(const QString &text)
{
    return text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

} // namespace

class TestPrintQueue : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    std::unique_ptr<App> m_app;
    QString m_jobs;
    QStringList m_moves; // the button number of every move made, in order

    QAction *item(const char *name) { return m_app->menuBar().findChild<QAction *>(QLatin1StringView(name)); }

    // Runs one command whose modal dialogs the script answers, and waits for
    // the job it puts on the queue.
    SpooledJob printJob(const std::function<void()> &command, ModalScript &script)
    {
        const size_t before = spooledJobs(m_jobs).size();
        command();
        [&] { QTRY_VERIFY_WITH_TIMEOUT(script.done(), 10000); }();
        std::vector<SpooledJob> jobs;
        [&] { QTRY_VERIFY_WITH_TIMEOUT((jobs = spooledJobs(m_jobs)).size() == before + 1, 60000); }();
        return jobs.empty() ? SpooledJob{} : jobs.back();
    }

    void makeMoves(int count)
    {
        m_app->window().Reset->click();
        m_moves.clear();
        for (int i = 0; i < count; ++i) {
            const int move = i * 7 % 24 + 1;
            m_app->window().moveButton(move)->click();
            m_moves << QString::number(move);
        }
        QTRY_COMPARE(m_app->window().clickLog().rows().rowCount(), count);
    }

    QStringList expectedPairs(int firstRow, int lastRow) const
    {
        QStringList pairs;
        for (int row = firstRow; row <= lastRow && row < m_moves.size(); ++row)
            pairs << QString::number(row + 1) + QLatin1Char(':') + m_moves[row];
        return pairs;
    }

    // The sheet the queue printed on: the paper chosen, the page turned on it
    // for landscape (its words run up the sheet), and nothing printed in
    // the margins (the queue's own minimum where less was chosen).
    void checkSheet(const SpooledJob &job, const Paper &paper, bool landscape, double margin, const QString &anyWord)
    {
        const std::vector<PdfPage> sheets = readPdfWords(job.pdf);
        QVERIFY(!sheets.empty());
        qInfo("%s: %s; options: %s", qPrintable(job.title), qPrintable(pdfInfo(job.pdf, "Page size")),
              qPrintable(job.options));
        for (const PdfPage &sheet : sheets) {
            QVERIFY2(std::abs(sheet.width - paper.width) < 1.5 && std::abs(sheet.height - paper.height) < 1.5,
                     qPrintable(QStringLiteral("%1 x %2").arg(sheet.width).arg(sheet.height)));
            QVERIFY(std::any_of(sheet.words.begin(), sheet.words.end(),
                                [&](const PdfWord &word) { return word.text == anyWord; }));
            // Words of five letters and more are wider than tall, unless turned.
            for (const PdfWord &word : sheet.words)
                if (word.text.size() >= 5)
                    QVERIFY2((word.yMax - word.yMin > word.xMax - word.xMin) == landscape, qPrintable(word.text));
            const double edge = std::max(margin, 18.0) - 0.5;
            for (const PdfWord &word : sheet.words)
                QVERIFY2(word.xMin >= edge && word.yMin >= edge && word.xMax <= sheet.width - edge
                             && word.yMax <= sheet.height - edge,
                         qPrintable(QStringLiteral("%1 at %2, %3").arg(word.text).arg(word.xMin).arg(word.yMin)));
        }
    }

    // Each page of the job holds exactly its rows, each once, in the order
    // drawn: heading, column titles, the rows line by line, the footer.
    void checkLogJob(const SpooledJob &job, const Paper &paper, bool landscape, double margin,
                     const std::vector<int> &pages)
    {
        QCOMPARE(job.title, QStringLiteral("Tolvane Puzzle \u2013 Click Log"));
        checkSheet(job, paper, landscape, margin, QStringLiteral("Pelmar"));
        const std::vector<QStringList> read = pageWords(job.pdf);
        QCOMPARE(int(read.size()), int(pages.size()));
        const QStringList head = words(QStringLiteral("Pelmar Tolvane Puzzle Click Log "
                                                      "Click # Click PB # Click # Click PB # Click # Click PB #"));
        for (size_t i = 0; i < read.size(); ++i) {
            const QStringList &page = read[i];
            QCOMPARE(page.mid(0, head.size()), head);
            const QStringList footer = page.mid(page.size() - 2 - stampWords());
            QCOMPARE(footer.mid(0, 2), (QStringList{QStringLiteral("Page"), QString::number(pages[i])}));
            QStringList pairs;
            const QStringList body = page.mid(head.size(), page.size() - head.size() - footer.size());
            for (qsizetype w = 0; w + 1 < body.size(); w += 2)
                pairs << body[w] + QLatin1Char(':') + body[w + 1];
            QVERIFY2(body.size() % 2 == 0, qPrintable(body.join(' ')));
            QStringList expected = expectedPairs((pages[i] - 1) * 96, pages[i] * 96 - 1);
            pairs.sort();
            expected.sort();
            QCOMPARE(pairs, expected);
        }
    }

private slots:
    void initTestCase()
    {
        m_jobs = qEnvironmentVariable("TOLVANE_PRINT_JOBS");
        QVERIFY2(!m_jobs.isEmpty(), "run through run_print_stage.sh, which starts the print queue");
        QCOMPARE(QPrinterInfo::defaultPrinterName(), QueueName);
        m_app = std::make_unique<App>(m_home.filePath(QStringLiteral("tolvanepuzzle.txt")));
        // The print commands themselves: the module is found beside the
        // program, not beside a test.
        m_app->setPrinting(&printingEntry());
        m_app->start();
        item("SoundSoundOff")->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(&m_app->window()));
    }

    void cleanupTestCase()
    {
        if (m_app)
            m_app->quit();
        m_app.reset();
    }

    // The paper, orientation and margins chosen in Page Setup are the ones
    // the queue gets, for the log and for Help.
    void pageSetupReachesThePaper_data()
    {
        QTest::addColumn<Paper>("paper");
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<double>("margin");
        QTest::addColumn<QString>("media"); // in the job's options

        QTest::newRow("A5, 40 mm") << A5 << false << 40.0 << "A5";
        QTest::newRow("Legal landscape, 40 mm") << Legal << true << 40.0 << "Legal";
        // Narrower than the queue can print: the paper is kept all the same.
        QTest::newRow("A5 landscape, no margins") << A5 << true << 0.0 << "A5";
    }

    void pageSetupReachesThePaper()
    {
        QFETCH(Paper, paper);
        QFETCH(bool, landscape);
        QFETCH(double, margin);
        QFETCH(QString, media);

        ModalScript setup;
        setup.then(choosePage(paper, landscape, margin));
        item("FilePageSetup")->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(setup.done(), 10000);

        makeMoves(150);
        ModalScript logPrint;
        logPrint.then([](QWidget *dialog) { click(dialog, QDialogButtonBox::Ok); });
        const SpooledJob log = printJob([this] { m_app->window().clickLog().PrintLog->click(); }, logPrint);
        QVERIFY2(log.options.contains(QStringLiteral("media=") + media), qPrintable(log.options));
        checkLogJob(log, paper, landscape, margin * 72 / 25.4, {1, 2});
        if (QTest::currentTestFailed())
            return;

        ModalScript helpPrint;
        helpPrint.then([](QWidget *dialog) { click(dialog, QDialogButtonBox::Ok); });
        const SpooledJob help = printJob([this] { item("FilePrint")->trigger(); }, helpPrint);
        QCOMPARE(help.title, QStringLiteral("Tolvane Puzzle \u2013 Help"));
        QVERIFY2(help.options.contains(QStringLiteral("media=") + media), qPrintable(help.options));
        checkSheet(help, paper, landscape, margin * 72 / 25.4, QStringLiteral("Tolvane"));
        const std::vector<QStringList> pages = pageWords(help.pdf);
        QVERIFY(!pages.empty());
        // Each page ends with its footer: "page n" and the stamp, the stamp
        // alone on the last page.
        QStringList printed;
        for (size_t i = 0; i < pages.size(); ++i) {
            const bool last = i + 1 == pages.size();
            const qsizetype footer = stampWords() + (last ? 0 : 2);
            QVERIFY(pages[i].size() > footer);
            if (!last)
                QCOMPARE(pages[i].mid(pages[i].size() - footer, 2),
                         (QStringList{QStringLiteral("page"), QString::number(i + 1)}));
            printed << pages[i].mid(0, pages[i].size() - footer);
        }
        qInfo("Help printed on %d pages", int(pages.size()));
        QFile helpText(QStringLiteral(TOLVANE_SOURCE_DIR "/resources/help.txt"));
        QVERIFY(helpText.open(QIODevice::ReadOnly));
        // Every character once and in order; only the line breaks differ,
        // and a line may break after a hyphen.
        QCOMPARE(printed.join(QString()), words(QString::fromUtf8(helpText.readAll())).join(QString()));
    }

    // Page Setup opens on what was chosen last.
    void pageSetupShowsTheStoredChoice()
    {
        ModalScript setup;
        setup.then(choosePage(Legal, true, 40));
        item("FilePageSetup")->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(setup.done(), 10000);

        QString shownPaper;
        bool shownLandscape = false;
        double shownMargin = 0;
        ModalScript again;
        again.then([&](QWidget *dialog) {
            shownPaper = dialog->findChild<QComboBox *>(QStringLiteral("pageSizeCombo"))->currentText();
            shownLandscape = dialog->findChild<QRadioButton *>(QStringLiteral("landscape"))->isChecked();
            auto *units = dialog->findChild<QComboBox *>(QStringLiteral("unitCombo"));
            units->setCurrentIndex(0);
            shownMargin = dialog->findChild<QDoubleSpinBox *>(QStringLiteral("topMargin"))->value();
            click(dialog, QDialogButtonBox::Cancel);
        });
        item("FilePageSetup")->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(again.done(), 10000);
        QCOMPARE(shownPaper, Legal.name);
        QVERIFY(shownLandscape);
        QVERIFY2(std::abs(shownMargin - 40) < 0.1, qPrintable(QString::number(shownMargin)));
    }

    // The page range of a three-page log prints only those pages. The
    // dialog's free "Pages" list, which this Qt refuses whatever is typed
    // into it, is not offered.
    void pageRangePrintsThosePages_data()
    {
        QTest::addColumn<QString>("pages"); // "from-to" in the range boxes
        QTest::addColumn<std::vector<int>>("printed");
        QTest::newRow("from 2 to 2") << "2-2" << std::vector<int>{2};
        QTest::newRow("from 2 to 3") << "2-3" << std::vector<int>{2, 3};
        QTest::newRow("from 1 to 1") << "1-1" << std::vector<int>{1};
    }

    void pageRangePrintsThosePages()
    {
        QFETCH(QString, pages);
        QFETCH(std::vector<int>, printed);
        ModalScript setup;
        setup.then(choosePage(A5, false, 40));
        item("FilePageSetup")->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(setup.done(), 10000);

        if (m_app->window().clickLog().rows().rowCount() != 200)
            makeMoves(200);
        ModalScript print;
        int maximum = 0;
        print.then([&maximum, pages](QWidget *dialog) {
            auto *range = dialog->findChild<QRadioButton *>(QStringLiteral("printRange"));
            auto *from = dialog->findChild<QSpinBox *>(QStringLiteral("from"));
            auto *to = dialog->findChild<QSpinBox *>(QStringLiteral("to"));
            auto *list = dialog->findChild<QRadioButton *>(QStringLiteral("pagesRadioButton"));
            auto *listText = dialog->findChild<QLineEdit *>(QStringLiteral("pagesLineEdit"));
            QVERIFY(range && from && to && list && listText);
            QVERIFY(list->isHidden() && listText->isHidden());
            maximum = to->maximum();
            QVERIFY(range->isEnabled());
            range->click();
            from->setValue(pages.section(QLatin1Char('-'), 0, 0).toInt());
            to->setValue(pages.section(QLatin1Char('-'), 1, 1).toInt());
            click(dialog, QDialogButtonBox::Ok);
        });
        const SpooledJob log = printJob([this] { m_app->window().clickLog().PrintLog->click(); }, print);
        QCOMPARE(maximum, 3);
        checkLogJob(log, A5, false, 40 * 72 / 25.4, printed);
    }

    // A print to file that cannot reach the disk says so; nothing is lost.
    void printToFullDiskIsReported()
    {
        QTemporaryDir mountPoint;
        QString target = QStringLiteral("/dev/full");
        bool mounted = QProcess::execute(QStringLiteral("mount"),
                                         {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                          QStringLiteral("size=8k"), QStringLiteral("tolvane-full"), mountPoint.path()})
                       == 0;
        if (mounted)
            target = mountPoint.filePath(QStringLiteral("log.pdf"));
        const auto unmount = qScopeGuard([&] {
            if (mounted)
                QProcess::execute(QStringLiteral("umount"), {mountPoint.path()});
        });
        qInfo("printing to %s", qPrintable(target));

        makeMoves(150);
        QString message;
        ModalScript script;
        script.then([target](QWidget *dialog) {
            auto *printers = dialog->findChild<QComboBox *>(QStringLiteral("printers"));
            QVERIFY(printers);
            const int toFile = printers->findText(QStringLiteral("File"), Qt::MatchContains);
            QVERIFY(toFile >= 0);
            printers->setCurrentIndex(toFile);
            dialog->findChild<QLineEdit *>(QStringLiteral("filename"))->setText(target);
            qInfo("print dialog: %s to %s", qPrintable(printers->currentText()), qPrintable(target));
            click(dialog, QDialogButtonBox::Ok);
        });
        if (!mounted) // the dialog asks before it writes over an existing file
            script.then(
                [](QWidget *question) { qobject_cast<QMessageBox *>(question)->button(QMessageBox::Yes)->click(); });
        script.then([&message](QWidget *box) {
            auto *messageBox = qobject_cast<QMessageBox *>(box);
            QVERIFY(messageBox);
            message = messageBox->text();
            messageBox->button(QMessageBox::Ok)->click();
        });
        const size_t jobsBefore = spooledJobs(m_jobs).size();
        m_app->window().clickLog().PrintLog->click();
        QTRY_VERIFY_WITH_TIMEOUT(script.done() || !QApplication::activeModalWidget(), 20000);
        QVERIFY2(script.done(), qPrintable(QStringLiteral("%1 dialogs answered; %2 is %3 bytes")
                                               .arg(script.handled())
                                               .arg(target)
                                               .arg(QFileInfo(target).size())));
        QCOMPARE(message, QStringLiteral("The file \"%1\" could not be written. Check that the disk has room and "
                                         "that the folder can be written to, then print again.")
                              .arg(target));
        QCOMPARE(spooledJobs(m_jobs).size(), jobsBefore);
        if (mounted)
            QVERIFY(!QFile::exists(target)); // no cut file left to pass for the print
        QCOMPARE(m_app->window().clickLog().rows().rowCount(), 150);
    }
};

QTEST_MAIN(TestPrintQueue)
#include "test_print_queue.moc"
