// Printing through a real print queue: a private CUPS scheduler whose default
// queue saves each job, the program's own Page Setup and print dialogs
// answered through their controls, and every job read back from the queue.

#include "modal_script.h"
#include "printing/pdf_reader.h"
#include "spooled_jobs.h"

#include "app/app.h"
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

// The click log's rows as the page shows them, "click:button", line by line.
struct LogPage
{
    QStringList lines; // every line's words joined by one space
    QStringList pairs;
};

LogPage readLogPage(const PdfPage &page)
{
    std::vector<PdfWord> words = page.words;
    std::sort(words.begin(), words.end(), [](const PdfWord &a, const PdfWord &b) {
        return std::abs(a.yMax - b.yMax) > 0.8 ? a.yMax < b.yMax : a.xMin < b.xMin;
    });
    LogPage read;
    std::vector<std::vector<QString>> lines;
    double lineY = -100;
    for (const PdfWord &word : words) {
        if (std::abs(word.yMax - lineY) > 0.8) {
            lines.emplace_back();
            lineY = word.yMax;
        }
        lines.back().push_back(word.text);
    }
    for (size_t i = 0; i < lines.size(); ++i) {
        QStringList line(lines[i].begin(), lines[i].end());
        read.lines << line.join(QLatin1Char(' '));
        if (i < 2 || i + 1 == lines.size())
            continue; // the heading, the column titles and the footer
        for (qsizetype w = 0; w + 1 < line.size(); w += 2)
            read.pairs << line[w] + QLatin1Char(':') + line[w + 1];
    }
    return read;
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
        [&] {
            QTRY_VERIFY_WITH_TIMEOUT((jobs = spooledJobs(m_jobs)).size() == before + 1, 60000);
        }();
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

    // Each page of the job: its paper, and exactly its rows, each once.
    void checkLogJob(const SpooledJob &job, const Paper &paper, bool landscape, const std::vector<int> &pages)
    {
        QCOMPARE(job.title, QStringLiteral("Tolvane Puzzle \u2013 Click Log"));
        const std::vector<PdfPage> read = readPdfWords(job.pdf);
        QCOMPARE(int(read.size()), int(pages.size()));
        for (size_t i = 0; i < read.size(); ++i) {
            const PdfPage &page = read[i];
            const double width = landscape ? paper.height : paper.width;
            const double height = landscape ? paper.width : paper.height;
            QVERIFY2(std::abs(page.width - width) < 1.5 && std::abs(page.height - height) < 1.5,
                     qPrintable(QStringLiteral("page %1 is %2 x %3").arg(i + 1).arg(page.width).arg(page.height)));
            const LogPage log = readLogPage(page);
            QVERIFY(log.lines.size() >= 3);
            QCOMPARE(log.lines.first(), QStringLiteral("Pelmar Tolvane Puzzle Click Log"));
            QVERIFY2(log.lines.last().startsWith(QStringLiteral("Page %1 ").arg(pages[i])),
                     qPrintable(log.lines.last()));
            QStringList pairs = log.pairs;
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
        checkLogJob(log, paper, landscape, {1, 2});
        if (QTest::currentTestFailed())
            return;

        ModalScript helpPrint;
        helpPrint.then([](QWidget *dialog) { click(dialog, QDialogButtonBox::Ok); });
        const SpooledJob help = printJob([this] { item("FilePrint")->trigger(); }, helpPrint);
        QCOMPARE(help.title, QStringLiteral("Tolvane Puzzle \u2013 Help"));
        QVERIFY2(help.options.contains(QStringLiteral("media=") + media), qPrintable(help.options));
        const std::vector<PdfPage> pages = readPdfWords(help.pdf);
        QVERIFY(!pages.empty());
        QStringList printed;
        for (size_t i = 0; i < pages.size(); ++i) {
            const PdfPage &page = pages[i];
            const double width = landscape ? paper.height : paper.width;
            QVERIFY2(std::abs(page.width - width) < 1.5, qPrintable(QString::number(page.width)));
            // The footer is the lowest line: "page n" and the stamp, the
            // stamp alone on the last page.
            double footerY = 0;
            for (const PdfWord &word : page.words)
                footerY = std::max(footerY, word.yMax);
            QStringList footer;
            for (const PdfWord &word : page.words) {
                if (std::abs(word.yMax - footerY) < 0.8)
                    footer << word.text;
                else
                    printed << word.text;
            }
            if (i + 1 < pages.size())
                QCOMPARE(footer.mid(0, 2), (QStringList{QStringLiteral("page"), QString::number(i + 1)}));
            else
                QVERIFY2(!footer.contains(QStringLiteral("page")), qPrintable(footer.join(' ')));
        }
        QFile helpText(QStringLiteral(TOLVANE_SOURCE_DIR "/resources/help.txt"));
        QVERIFY(helpText.open(QIODevice::ReadOnly));
        QCOMPARE(printed, words(QString::fromUtf8(helpText.readAll())));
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

    // "Pages from 2 to 2" of a three-page log prints the second page alone.
    void pageRangePrintsThosePages()
    {
        ModalScript setup;
        setup.then(choosePage(A5, false, 40));
        item("FilePageSetup")->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(setup.done(), 10000);

        makeMoves(200);
        ModalScript print;
        int maximum = 0;
        print.then([&maximum](QWidget *dialog) {
            auto *range = dialog->findChild<QRadioButton *>(QStringLiteral("printRange"));
            auto *from = dialog->findChild<QSpinBox *>(QStringLiteral("from"));
            auto *to = dialog->findChild<QSpinBox *>(QStringLiteral("to"));
            QVERIFY(range && from && to);
            QVERIFY(range->isEnabled());
            range->click();
            maximum = to->maximum();
            from->setValue(2);
            to->setValue(2);
            click(dialog, QDialogButtonBox::Ok);
        });
        const SpooledJob log = printJob([this] { m_app->window().clickLog().PrintLog->click(); }, print);
        QCOMPARE(maximum, 3);
        checkLogJob(log, A5, false, {2});
    }

    // A print to file that cannot reach the disk says so; nothing is lost.
    void printToFullDiskIsReported()
    {
        QTemporaryDir mountPoint;
        QString target = QStringLiteral("/dev/full");
        bool mounted = QProcess::execute(QStringLiteral("mount"),
                                         {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                          QStringLiteral("size=8k"), QStringLiteral("tolvane-full"),
                                          mountPoint.path()})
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
            const int toFile = printers->findText(QStringLiteral("PDF"), Qt::MatchContains);
            QVERIFY(toFile >= 0);
            printers->setCurrentIndex(toFile);
            dialog->findChild<QLineEdit *>(QStringLiteral("filename"))->setText(target);
            click(dialog, QDialogButtonBox::Ok);
        });
        if (!mounted) // the dialog asks before it writes over an existing file
            script.then([](QWidget *question) {
                qobject_cast<QMessageBox *>(question)->button(QMessageBox::Yes)->click();
            });
        script.then([&message](QWidget *box) {
            auto *messageBox = qobject_cast<QMessageBox *>(box);
            QVERIFY(messageBox);
            message = messageBox->text();
            messageBox->button(QMessageBox::Ok)->click();
        });
        const size_t jobsBefore = spooledJobs(m_jobs).size();
        m_app->window().clickLog().PrintLog->click();
        QTRY_VERIFY_WITH_TIMEOUT(script.done(), 20000);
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
