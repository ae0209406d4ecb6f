// SPDX-License-Identifier: GPL-3.0-or-later
// The update window against feeds as web servers really send them: in
// Latin-1 or UTF-16, with entities, or trickled out a byte at a time.

#include "check_fixture.h"
#include "core/app_version.h"
#include "feed_server.h"

#include <QElapsedTimer>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QStringEncoder>
#include <QtTest>

// Registers CannedReply as a meta-type so that a QTest data column can hold it, as the reply
// column of feedIsReadInItsOwnEncoding_data does.
Q_DECLARE_METATYPE(CannedReply)

using namespace checkFixture;

namespace {

// The free-upgrade ending that every expected offer in this file closes with, because feedText
// always writes <Free>Yes</Free>.
const QString FreeEnd =
    QStringLiteral("This is a free upgrade. Would you like to automatically download this update (using your "
                   "web browser)?");

// Builds the offer text expected for a feed version. The 1.2.0 is fixed to match the version that
// initTestCase checks, so offerMessage("1.3.0") gives "Version 1.3.0 is now available. (You are
// using version 1.2.0.) " followed by FreeEnd.
QString offerMessage(const QString &version)
{
    return QStringLiteral("Version %1 is now available. (You are using version 1.2.0.) ").arg(version) + FreeEnd;
}

// Builds a feed as a QString whose XML declaration names declaredEncoding. The declaration is only
// text here; it matches the bytes only after encoded() converts the string into that same
// encoding.
QString feedText(const QString &declaredEncoding, const QString &version, const QString &description,
                 const QString &download = QStringLiteral("https://download.example/tp.zip"))
{
    // The multi-argument arg fills %1 to %4 in a single pass, so text inside one argument is never
    // substituted again.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>\n<Update>\n<CurrentVersion>%2"
                          "</CurrentVersion>\n<Description>%3</Description>\n<Free>Yes</Free>\n"
                          "<DownloadURLOSX>%4</DownloadURLOSX>\n</Update>\n")
        .arg(declaredEncoding, version, description, download);
}

// Turns the feed text into the bytes that a server would send.
QByteArray encoded(const QString &text, QStringConverter::Encoding encoding, bool mark)
{
    // With mark set, WriteBom puts a byte-order mark before the text, so the UTF-16 rows carry
    // their own byte order while their declaration says only "UTF-16".
    QStringEncoder encoder(encoding, mark ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
    return encoder(text);
}

} // namespace

class TestUpdateFeedBytes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The expected messages hard-code "You are using version 1.2.0", so the suite first checks
        // that the build has that version.
        QCOMPARE(appVersion::ShortVersion(), QStringLiteral("1.2.0"));
        // Requests go straight to the local server, with no system proxy in between.
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    }

    void feedIsReadInItsOwnEncoding_data()
    {
        QTest::addColumn<CannedReply>("reply");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("explanation");

        // Accented letters have different bytes in Latin-1 and in UTF-16, so reading a feed in the
        // wrong encoding would change the expected explanation.
        const QString notes = QStringLiteral("Version am\u00E9lior\u00E9e, tours plus s\u00FBrs.");
        const QString latin1Feed = feedText(QStringLiteral("ISO-8859-1"), QStringLiteral("1.3.0"), notes);
        // The charset is given twice, in the XML declaration and in the Content-Type header, and
        // the two agree.
        QTest::newRow("Latin-1, declared and in Content-Type")
            << CannedReply{.body = encoded(latin1Feed, QStringConverter::Latin1, false),
                           .contentType = "text/xml; charset=ISO-8859-1"}
            << offerMessage(QStringLiteral("1.3.0")) << notes;
        // As the update check has always done, an older published version
        // is offered too.
        const QString olderFeed = feedText(QStringLiteral("ISO-8859-1"), QStringLiteral("1.1.9"), notes);
        // There is no content type, so only the XML declaration names the encoding.
        QTest::newRow("Latin-1, declared only, older version")
            << CannedReply{.body = encoded(olderFeed, QStringConverter::Latin1, false)}
            << offerMessage(QStringLiteral("1.1.9")) << notes;
        const QString utf16Feed = feedText(QStringLiteral("UTF-16"), QStringLiteral("1.3.0"), notes);
        // There is no header; only the byte-order mark tells the reader the byte order.
        QTest::newRow("UTF-16 LE with a byte-order mark")
            << CannedReply{.body = encoded(utf16Feed, QStringConverter::Utf16LE, true)}
            << offerMessage(QStringLiteral("1.3.0")) << notes;
        // The header names utf-16 without a byte order, and the bytes are big-endian behind their
        // mark.
        QTest::newRow("UTF-16 BE with a byte-order mark")
            << CannedReply{.body = encoded(utf16Feed, QStringConverter::Utf16BE, true),
                           .contentType = "application/xml; charset=utf-16"}
            << offerMessage(QStringLiteral("1.3.0")) << notes;
        // The version also contains a reference: &#46; is a period, so the offer must read 1.3.0.
        // The description mixes named, decimal and hexadecimal references; &#xE9; and &#233; are
        // both é, and &#8212; is U+2014.
        const QString withEntities = feedText(QStringLiteral("UTF-8"), QStringLiteral("1&#46;3.0"),
                                              QStringLiteral("Faster &amp; smoother &lt;turns&gt; &#8212; "
                                                             "am&#xE9;lior&#233;e"));
        QTest::newRow("entities") << CannedReply{.body = withEntities.toUtf8()} << offerMessage(QStringLiteral("1.3.0"))
                                  << QStringLiteral("Faster & smoother <turns> \u2014 am\u00E9lior\u00E9e");
    }

    // Each row runs a full check and expects exactly one offer, whose message and explanation must
    // equal the row's decoded text.
    void feedIsReadInItsOwnEncoding()
    {
        QFETCH(CannedReply, reply);
        FeedServer server;
        server.setReply(reply);
        Check check(server.url());
        check.window->show();

        // The window hides when the check ends, and QTRY keeps the event loop running until then.
        QTRY_VERIFY(!check.window->isVisible());
        QCOMPARE(check.prompts->events, QStringList{QStringLiteral("offer")});
        QTEST(check.prompts->offers.first().message, "message");
        QTEST(check.prompts->offers.first().explanation, "explanation");
    }

    // "&amp;" in the download address is the address's "&".
    void downloadAddressIsDecoded()
    {
        FeedServer server;
        server.setReply({.body = feedText(QStringLiteral("UTF-8"), QStringLiteral("1.3.0"), QStringLiteral("x"),
                                          QStringLiteral("https://download.example/get?v=1.3&amp;os=linux"))
                                     .toUtf8()});
        Check check(server.url());
        // The Download answer makes the window open the feed's download address, which is recorded
        // in prompts->opened.
        check.prompts->answer = UpgradeChoice::Download;
        check.window->show();

        QTRY_VERIFY(!check.window->isVisible());
        QCOMPARE(check.prompts->opened,
                 QList<QUrl>{QUrl(QStringLiteral("https://download.example/get?v=1.3&os=linux"))});
    }

    // A server that sends a byte now and then never lets the transfer
    // time-out fire; the check's own limit ends it all the same, as a time-out.
    void trickledFeedEndsAtTheTimeLimit()
    {
        FeedServer server;
        server.setReply({.body = feed("1.3.0"), .trickleMs = 50}); // about 10 s for the whole feed
        Check check(server.url());
        // A byte every 50 ms never leaves a 1000 ms gap, so only the 1500 ms check limit can end
        // this run.
        check.window->setTransferTimeout(std::chrono::milliseconds(1000));
        check.window->setCheckTimeLimit(std::chrono::milliseconds(1500));
        QElapsedTimer clock;
        clock.start();
        check.window->show();

        // The 8000 ms wait gives the limit room to fire, yet stays below the roughly 10 s that the
        // trickle would take.
        QTRY_VERIFY_WITH_TIMEOUT(!check.window->isVisible(), 8000);
        const qint64 took = clock.elapsed();
        QCOMPARE(check.prompts->events, (QStringList{"beep", "message"}));
        // Ending at the limit is reported with the same text as a cancelled transfer.
        QCOMPARE(check.prompts->messages.first(), errorText(int(QNetworkReply::OperationCanceledError)));
        // 1400 ms leaves 100 ms of timer slack below the 1500 ms limit, while still showing the
        // check did not end early.
        QVERIFY2(took >= 1400, qPrintable(QString::number(took)));
        QVERIFY2(took < 7000, qPrintable(QString::number(took))); // far short of the 10 s trickle
        // Ending the check must also close the connection, which the server counts.
        QTRY_COMPARE(server.clientsDisconnected, 1);
    }

    // A feed that arrives in time is not cut off by the limit afterwards.
    void limitDoesNotOutliveTheCheck()
    {
        FeedServer server;
        server.setReply({.body = feed("1.3.0")});
        Check check(server.url());
        check.prompts->answer = UpgradeChoice::GoToWebsite;
        // The feed arrives well within 300 ms, so the limit must be disarmed once the offer
        // appears.
        check.window->setCheckTimeLimit(std::chrono::milliseconds(300));
        check.window->show();

        QTRY_COMPARE(check.prompts->events, (QStringList{"offer", "open"}));
        // Waiting twice the limit would let a still-armed limit hide the window or add a time-out
        // message.
        QTest::qWait(600);
        QVERIFY(check.window->isVisible());
        QCOMPARE(check.prompts->events, (QStringList{"offer", "open"}));
    }
};

// QTEST_MAIN runs every private slot in turn. The .moc include supplies the meta-object code for
// the Q_OBJECT class declared in this .cpp file.
QTEST_MAIN(TestUpdateFeedBytes)
#include "test_update_feed_bytes.moc"
