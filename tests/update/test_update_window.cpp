// SPDX-License-Identifier: GPL-3.0-or-later
// The update window against a real HTTP server on 127.0.0.1.

#include "check_fixture.h"
#include "core/app_version.h"
#include "feed_server.h"
#include "update/update_errors.h"

#include <QNetworkProxy>
#include <QtTest>

// Lets CannedReply serve as a QTest data column type, as communicationError_data needs.
Q_DECLARE_METATYPE(CannedReply)

using namespace checkFixture;

// Each test starts its own FeedServer and points a Check at it, then reads what happened from
// check.prompts: the list of events, the texts shown, the addresses opened, and the label and
// visibility when a prompt appeared.
class TestUpdateWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The feed texts below are written for this version.
        QCOMPARE(appVersion::ShortVersion(), QStringLiteral("1.2.0"));
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    }

    // Pins the fixed geometry and the texts before any request, then shows that show() alone
    // starts the request.
    void layout()
    {
        FeedServer server;
        server.setReply(CannedReply::never());
        Check check(server.url());
        updateWindow &w = *check.window;
        QCOMPARE(w.windowTitle(), QStringLiteral("Update"));
        QCOMPARE(w.size(), QSize(300, 120));
        // Equal minimum and maximum sizes keep the window from being resized.
        QCOMPARE(w.minimumSize(), w.maximumSize());
        QVERIFY(w.windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(w.windowFlags() & Qt::WindowCloseButtonHint);
        QCOMPARE(check.label()->geometry(), QRect(20, 19, 266, 20));
        QCOMPARE(check.label()->text(), QStringLiteral("Checking for update..."));
        QCOMPARE(check.label()->font().pixelSize(), 12);
        QCOMPARE(check.bar()->geometry(), QRect(20, 46, 260, 12));
        QCOMPARE(check.bar()->maximum(), 100);
        QCOMPARE(check.cancel()->geometry(), QRect(208, 80, 72, 20));
        QCOMPARE(check.cancel()->text(), QStringLiteral("Cancel"));
        QVERIFY(check.cancel()->isDefault());
        // Building the window sends nothing; the request waits for show().
        QVERIFY(server.requestLines.isEmpty());

        w.show();
        // A maximum of 0 makes the bar draw as busy, in place of the 100 it had before show().
        QCOMPARE(check.bar()->maximum(), 0); // indeterminate while waiting
        // Exactly one GET reaches the server, for the feed path.
        QTRY_COMPARE(server.requestLines, QStringList{QStringLiteral("GET /Updates/tolvanepuzzle.xml HTTP/1.1")});
    }

    void defaultsComeFromTheBuild()
    {
        // The feed path must match the one that the layout test sees requested.
        QVERIFY(updateWindow::defaultFeedUrl().isValid());
        QVERIFY(updateWindow::defaultFeedUrl().path().endsWith(QLatin1String("/Updates/tolvanepuzzle.xml")));
        QVERIFY(updateWindow::defaultHomePage().isValid());
    }

    void currentVersion_data()
    {
        QTest::addColumn<QByteArray>("body");

        QTest::newRow("1.2.0") << feed("1.2.0");
        QTest::newRow("1.2") << feed("1.2");
        QTest::newRow("1.2.0.7") << feed("1.2.0.7");
        // Exactly the largest reply that is still read.
        QByteArray padded = feed("1.2.0");
        // Spaces after the feed bring the body to exactly MaxReplyBytes; a 300-byte feed, for
        // example, gets MaxReplyBytes - 300 spaces. communicationError refuses one byte more.
        padded += QByteArray(updateError::MaxReplyBytes - padded.size(), ' ');
        QTest::newRow("reply of exactly 1 MiB") << padded;
    }

    void currentVersion()
    {
        QFETCH(QByteArray, body);
        FeedServer server;
        server.setReply({.body = body});
        Check check(server.url());
        check.window->show();

        QTRY_VERIFY(!check.window->isVisible());
        QCOMPARE(check.prompts->events, QStringList{QStringLiteral("message")});
        QCOMPARE(check.prompts->messages.first(),
                 QStringLiteral("You are using the current version. No update is available."));
        // The label changes before the message appears, while the window is still up and its bar
        // hidden.
        QCOMPARE(check.prompts->labelAtMessage, QStringLiteral("This version is current."));
        QVERIFY(check.prompts->windowVisibleAtPrompt);
        QVERIFY(!check.prompts->barVisibleAtPrompt);
    }

    // The way the version window opens it: a modal exec() that returns once
    // the check is over.
    void execReturnsWhenTheCheckEnds()
    {
        FeedServer server;
        server.setReply({.body = feed("1.2.0")});
        Check check(server.url());
        // Rejects after 5 s so that exec() cannot block the run; the 4000 ms check below fails if
        // this timer is what ended it.
        QTimer::singleShot(5000, check.window.get(), &QDialog::reject); // never hang
        QElapsedTimer clock;
        clock.start();
        check.window->exec();
        QVERIFY(clock.elapsed() < 4000);
        QCOMPARE(check.prompts->messages.size(), 1);
    }

    void emptyReplyClosesSilently()
    {
        FeedServer server;
        // An empty body shows nothing and just closes, unlike a body without CurrentVersion, which
        // communicationError expects to give NoVersionInFeed.
        server.setReply({.body = QByteArray()});
        Check check(server.url());
        check.window->show();
        QTRY_VERIFY(!check.window->isVisible());
        QVERIFY(check.prompts->events.isEmpty());
    }

    void upgradeOffer_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");

        const QString freeEnd = QStringLiteral("This is a free upgrade. Would you like to "
                                               "automatically download this update (using your "
                                               "web browser)?");
        const QString paidEnd = QStringLiteral("This is a paid upgrade. Would you like to "
                                               "automatically download the trial version (using "
                                               "your web browser)?");
        const QString start = QStringLiteral("Version %1 is now available. (You are using "
                                             "version 1.2.0.) ");
        QTest::newRow("newer, free") << feed("1.3.0") << start.arg("1.3.0") + freeEnd;
        // Free is matched without regard to case, and an older version is still offered.
        QTest::newRow("older, yes in lower case") << feed("1.1.9", "yes") << start.arg("1.1.9") + freeEnd;
        QTest::newRow("paid") << feed("2.0.0", "No") << start.arg("2.0.0") + paidEnd;
        // "No" and an empty Free both give the paid ending.
        QTest::newRow("empty Free is paid") << feed("1.2.1", "") << start.arg("1.2.1") + paidEnd;
    }

    void upgradeOffer()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        FeedServer server;
        server.setReply({.body = body});
        Check check(server.url());
        // Cancel opens nothing, so the only event is the offer.
        check.prompts->answer = UpgradeChoice::Cancel;
        check.window->show();

        QTRY_VERIFY(!check.window->isVisible());
        QCOMPARE(check.prompts->events, QStringList{QStringLiteral("offer")});
        const UpgradeOffer offer = check.prompts->offers.first();
        QCOMPARE(offer.title, QStringLiteral("New version available!"));
        QCOMPARE(offer.message, message);
        QCOMPARE(offer.explanation, QStringLiteral("Smoother turns."));
        // The window stays up behind the offer, its bar hidden, its label unchanged.
        QVERIFY(check.prompts->windowVisibleAtPrompt);
        QVERIFY(!check.prompts->barVisibleAtPrompt);
        // The label keeps its first text at an offer, unlike the current-version case.
        QCOMPARE(check.prompts->labelAtMessage, QStringLiteral("Checking for update..."));
    }

    void downloadOpensOnlyWebAddresses_data()
    {
        QTest::addColumn<QByteArray>("address");
        QTest::addColumn<QString>("opened"); // empty: refused with the error message

        QTest::newRow("https") << QByteArray("https://download.example/tp.zip") << "https://download.example/tp.zip";
        QTest::newRow("http") << QByteArray("http://download.example/tp.zip") << "http://download.example/tp.zip";
        QTest::newRow("local file") << QByteArray("file:///etc/passwd") << "";
        QTest::newRow("script") << QByteArray("javascript:alert(1)") << "";
        QTest::newRow("missing") << QByteArray() << "";
        const QByteArray longest = "https://download.example/" + QByteArray(2048 - 25, 'a');
        QTest::newRow("2,048 characters") << longest << QString::fromLatin1(longest);
        QTest::newRow("2,049 characters") << longest + "a"
                                          << "";
        QTest::newRow("200,000 characters") << "https://download.example/" + QByteArray(200000 - 25, 'a') << "";
    }

    void downloadOpensOnlyWebAddresses()
    {
        QFETCH(QByteArray, address);
        QFETCH(QString, opened);
        FeedServer server;
        server.setReply({.body = feed("1.3.0", "Yes", address)});
        Check check(server.url());
        check.prompts->answer = UpgradeChoice::Download;
        check.window->show();

        QTRY_VERIFY(!check.window->isVisible());
        // An empty expected address marks a row that must be refused.
        if (opened.isEmpty()) {
            // The refusal comes after the Download answer, so a beep and the error follow the
            // offer.
            QCOMPARE(check.prompts->events, (QStringList{"offer", "beep", "message"}));
            QCOMPARE(check.prompts->messages.first(), errorText(updateError::BadDownloadAddress));
            QVERIFY(check.prompts->opened.isEmpty());
        } else {
            QCOMPARE(check.prompts->events, (QStringList{"offer", "open"}));
            QCOMPARE(check.prompts->opened, QList<QUrl>{QUrl(opened)});
        }
    }

    // Opening the home page leaves the window up with its bar hidden; only Cancel then closes it.
    void goToWebsiteKeepsTheWindowOpen()
    {
        FeedServer server;
        server.setReply({.body = feed("1.3.0")});
        Check check(server.url());
        check.prompts->answer = UpgradeChoice::GoToWebsite;
        check.window->show();

        QTRY_COMPARE(check.prompts->events, (QStringList{"offer", "open"}));
        QCOMPARE(check.prompts->opened, QList<QUrl>{homePage});
        // A short wait shows that the window does not close on its own after opening the site.
        QTest::qWait(100);
        QVERIFY(check.window->isVisible());
        QVERIFY(check.bar()->isHidden());
        QCOMPARE(check.label()->text(), QStringLiteral("Checking for update..."));

        QTest::mouseClick(check.cancel(), Qt::LeftButton);
        QVERIFY(!check.window->isVisible());
        // Cancel closes the window without adding a prompt event.
        QCOMPARE(check.prompts->events.size(), 2);
    }

    void communicationError_data()
    {
        QTest::addColumn<CannedReply>("reply");
        QTest::addColumn<bool>("refused");
        // code holds either a QNetworkReply error or an updateError value, and errorText(code)
        // gives the expected message for either one.
        QTest::addColumn<int>("code");

        QTest::newRow("not found") << CannedReply{.status = 404, .body = "<html>Not Found</html>"} << false
                                   << int(QNetworkReply::ContentNotFoundError);
        QTest::newRow("not found, no body")
            << CannedReply{.status = 404, .body = {}} << false << int(QNetworkReply::ContentNotFoundError);
        // With status 500, the feed in the body must not be read.
        QTest::newRow("server error with a feed in the body")
            << CannedReply{.status = 500, .body = feed("1.3.0")} << false << int(QNetworkReply::InternalServerError);
        // A status the network layer lets through without an error of its own.
        QTest::newRow("not modified") << CannedReply{.status = 304, .body = feed("1.3.0")} << false
                                      << updateError::UnexpectedStatus;
        // This default reply is never requested, because the URL below points at a closed port.
        QTest::newRow("refused") << CannedReply{} << true << int(QNetworkReply::ConnectionRefusedError);
        QTest::newRow("no CurrentVersion")
            << CannedReply{.body = "<html><body>Welcome</body></html>"} << false << updateError::NoVersionInFeed;

        // This body is larger than MaxReplyBytes by the length of the feed.
        const QByteArray big = feed("1.3.0") + QByteArray(updateError::MaxReplyBytes, ' ');
        QTest::newRow("over 1 MiB, length announced")
            << CannedReply{.body = big} << false << updateError::ReplyTooLarge;
        // With no Content-Length header, the cap has to hold while the body is being read.
        QTest::newRow("over 1 MiB, length not announced")
            << CannedReply{.body = big, .sendLength = false} << false << updateError::ReplyTooLarge;
        QTest::newRow("one byte over 1 MiB, length not announced")
            << CannedReply{.body = QByteArray(updateError::MaxReplyBytes + 1, ' '), .sendLength = false} << false
            << updateError::ReplyTooLarge;
        // With the 300 ms transfer time-out set below, a server that never answers ends as a
        // cancelled operation.
        QTest::newRow("no answer within the time-out")
            << CannedReply::never() << false << int(QNetworkReply::OperationCanceledError);
    }

    void communicationError()
    {
        QFETCH(CannedReply, reply);
        QFETCH(bool, refused);
        QFETCH(int, code);
        FeedServer server;
        server.setReply(reply);
        const QUrl url = refused
                             ? QUrl(QStringLiteral("http://127.0.0.1:%1/Updates/tolvanepuzzle.xml").arg(closedPort()))
                             : server.url();
        Check check(url);
        // The short time-out lets the never-answering row finish within the 3000 ms wait.
        check.window->setTransferTimeout(std::chrono::milliseconds(300));
        check.window->show();

        QTRY_VERIFY_WITH_TIMEOUT(!check.window->isVisible(), 3000);
        QCOMPARE(check.prompts->events, (QStringList{"beep", "message"}));
        QCOMPARE(check.prompts->messages.first(), errorText(code));
        QVERIFY(check.prompts->opened.isEmpty());
    }

    void closingEndsTheCheck_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Cancel button") << "click";
        QTest::newRow("Return") << "return";
        QTest::newRow("Escape") << "escape";
        QTest::newRow("close box") << "close";
    }

    void closingEndsTheCheck()
    {
        QFETCH(QString, how);
        FeedServer server;
        server.setReply(CannedReply::never());
        Check check(server.url());
        check.window->show();
        // Waiting for the request to reach the server means closing interrupts a live transfer.
        QTRY_COMPARE(server.requestLines.size(), 1);

        if (how == QLatin1String("click"))
            QTest::mouseClick(check.cancel(), Qt::LeftButton);
        else if (how == QLatin1String("return"))
            QTest::keyClick(check.window.get(), Qt::Key_Return);
        else if (how == QLatin1String("escape"))
            QTest::keyClick(check.window.get(), Qt::Key_Escape);
        else
            check.window->close();

        QVERIFY(!check.window->isVisible());
        // The server never answers, so only the window can have hung up.
        QTRY_COMPARE(server.clientsDisconnected, 1);
        // The pause gives any late prompt a chance to appear before the check that none did.
        QTest::qWait(200);
        QVERIFY(check.prompts->events.isEmpty());
    }

    void destroyingTheWindowWhileWaiting()
    {
        FeedServer server;
        server.setReply(CannedReply::never());
        Check check(server.url());
        check.window->show();
        QTRY_COMPARE(server.requestLines.size(), 1);
        // Destroying the window mid-request must close the connection without raising any prompt.
        check.window.reset();
        QTRY_COMPARE(server.clientsDisconnected, 1);
        QVERIFY(check.prompts->events.isEmpty());
    }
};

// QTEST_MAIN runs the private slots in turn, and the .moc include supplies the meta-object code
// for this file's Q_OBJECT class.
QTEST_MAIN(TestUpdateWindow)
#include "test_update_window.moc"
