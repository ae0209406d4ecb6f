// SPDX-License-Identifier: GPL-3.0-or-later
// The update check with its real message boxes, fed whatever a site may
// send: every box fits the screen with its buttons on it, and the window
// never stops answering for long.

#include "dialog_watcher.h"
#include "feed_server.h"
#include "update/update_errors.h"
#include "update/update_window.h"

#include <QDir>
#include <QNetworkProxy>
#include <QtTest>

#include <memory>
#include <optional>

namespace {

QByteArray feed(const QByteArray &version, const QByteArray &description, const QByteArray &free = "Yes",
                const QByteArray &download = "https://download.example/tp.zip")
{
    return "<Update><CurrentVersion>" + version + "</CurrentVersion><Description>" + description
           + "</Description><Free>" + free + "</Free><DownloadURLOSX>" + download + "</DownloadURLOSX></Update>";
}

QByteArray repeated(const QByteArray &piece, qsizetype totalSize)
{
    return piece.repeated(totalSize / piece.size());
}

constexpr qsizetype OneMB = 1000 * 1000;

} // namespace

class TestUpdateDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        // The program has its fonts and styles loaded long before any check;
        // so does this test, lest their loading count as the check's.
        QMessageBox warmUp(QMessageBox::Question, QStringLiteral("Warm-up"), QStringLiteral("Text"), QMessageBox::Ok);
        warmUp.setInformativeText(QStringLiteral("More text"));
        warmUp.show();
        QVERIFY(QTest::qWaitForWindowExposed(&warmUp));
    }

    void hostileFeed_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("answer");      // pressed in the offer
        QTest::addColumn<QString>("message"); // the text of a plain message box, if one comes

        const int cancel = QMessageBox::Cancel;
        QByteArray lines;
        for (int i = 1; i <= 400; ++i)
            lines += "Line " + QByteArray::number(i) + ": smoother turns.\n";

        QTest::newRow("ordinary") << feed("1.3.0", "Smoother turns.") << cancel << "";
        QTest::newRow("400-line Description") << feed("1.3.0", lines) << cancel << "";
        QTest::newRow("1 MB Description of words") << feed("1.3.0", repeated("turns ", OneMB)) << cancel << "";
        QTest::newRow("1 MB Description in one word") << feed("1.3.0", QByteArray(OneMB, 'w')) << cancel << "";
        QTest::newRow("1 MB Description of short lines") << feed("1.3.0", repeated("x\n", OneMB)) << cancel << "";
        QTest::newRow("1 MB CurrentVersion") << feed("1.3." + QByteArray(OneMB, '7'), "New.") << cancel << "";
        QTest::newRow("1 MB CurrentVersion of dots") << feed("1.3" + QByteArray(OneMB, '.'), "New.") << cancel << "";
        QTest::newRow("1 MB CurrentVersion, current") << feed("1.2.0 " + repeated("build ", OneMB), "New.") << cancel
                                                      << "You are using the current version. No update is available.";
        QTest::newRow("1 MB Free") << feed("1.3.0", "New.", repeated("Yes", OneMB)) << cancel << "";
        QTest::newRow("1 MB download address")
            << feed("1.3.0", "New.", "Yes", "https://d.example/" + QByteArray(OneMB, 'a')) << int(QMessageBox::Ok)
            << QStringLiteral("There was a communication error with the website. Please try "
                              "again later. (Code: %1)")
                   .arg(updateError::BadDownloadAddress);
    }

    void hostileFeed()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, answer);
        QFETCH(QString, message);
        QVERIFY(body.size() <= updateError::MaxReplyBytes);
        // The check runs once more when the loop was held up: the GUI
        // thread's processor time, as a virtual machine counts it, now and
        // then jumps by a tenth of a second or more for no work of ours. A
        // held-up check holds up every run.
        std::optional<DialogWatcher> watcher;
        QList<qint64> stalls;
        for (int run = 0; run < 3 && (stalls.isEmpty() || stalls.last() >= 100); ++run) {
            FeedServer server;
            server.setReply({.body = body});
            updateWindow window(nullptr, server.url(), QUrl(QStringLiteral("https://home.example/")),
                                std::make_shared<StandardUpdatePrompts>());
            watcher.emplace(QMessageBox::StandardButton(answer));
            watcher->start();
            window.show();
            QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 30000);
            watcher->stop();
            stalls << watcher->longestStall();
        }
        QStringList held;
        for (qint64 stall : std::as_const(stalls))
            held << QString::number(stall);
        QVERIFY2(stalls.last() < 100, qPrintable(QStringLiteral("held up for %1 ms").arg(held.join(", "))));
        // The offer, then the message that follows it; or the message alone.
        const bool offered = watcher->boxes.first().text.startsWith(QLatin1String("Version "));
        QCOMPARE(watcher->boxes.size(), int(offered) + int(!message.isEmpty()));
        if (!message.isEmpty())
            QCOMPARE(watcher->boxes.last().text, message);
        for (const SeenBox &box : std::as_const(watcher->boxes)) {
            QVERIFY2(box.screen.contains(box.frame), qPrintable(QStringLiteral("%1 x %2 at %3, %4")
                                                                    .arg(box.frame.width())
                                                                    .arg(box.frame.height())
                                                                    .arg(box.frame.x())
                                                                    .arg(box.frame.y())));
            for (const QRect &button : box.buttons)
                QVERIFY(box.screen.contains(button));
        }
        saveImage(watcher->boxes.first().image);
    }

private:
    // TOLVANE_DIALOG_IMAGES names a folder to keep a picture of each offer in.
    static void saveImage(const QImage &image)
    {
        const QString folder = qEnvironmentVariable("TOLVANE_DIALOG_IMAGES");
        if (folder.isEmpty())
            return;
        QString name = QString::fromLatin1(QTest::currentDataTag());
        name.replace(QLatin1Char(' '), QLatin1Char('_')).remove(QLatin1Char(','));
        QVERIFY(image.save(QDir(folder).filePath(name + QStringLiteral(".png"))));
    }
};

QTEST_MAIN(TestUpdateDialogs)
#include "test_update_dialogs.moc"
