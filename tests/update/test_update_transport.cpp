// SPDX-License-Identifier: GPL-3.0-or-later
// How the feed reaches the update window: redirects, and bodies that are
// compressed on the way.

#include "check_fixture.h"
#include "feed_server.h"
#include "gzip_body.h"
#include "update/update_errors.h"

#include <QNetworkProxy>
#include <QtTest>

using namespace checkFixture;

class TestUpdateTransport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy); }

    // The size cap holds for what a compressed body expands to, and a bomb
    // ends the check at once, long before the 30 s time-out.
    void compressedReply_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("code"); // of the error message; 0: the feed is read

        QTest::newRow("feed") << gzipBody::gzipStored(feed("1.2.0")) << 0;
        QTest::newRow("zeros expanding to 2 MiB") << gzipBody::gzipZeros(8200) << updateError::ReplyTooLarge;
        QTest::newRow("zeros expanding to 1 GiB") << gzipBody::oneGiB() << updateError::ReplyTooLarge;
    }

    void compressedReply()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, code);
        QVERIFY(body.size() < updateError::MaxReplyBytes);
        FeedServer server;
        server.setReply({.body = body, .headers = {"Content-Encoding: gzip"}});
        Check check(server.url());
        QElapsedTimer clock;
        clock.start();
        check.window->show();

        QTRY_VERIFY_WITH_TIMEOUT(!check.window->isVisible(), 5000);
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
        if (code == 0) {
            QCOMPARE(check.prompts->labelAtMessage, QStringLiteral("This version is current."));
        } else {
            QCOMPARE(check.prompts->events, (QStringList{"beep", "message"}));
            QCOMPARE(check.prompts->messages.first(), errorText(code));
        }
    }

    // The feed comes from the site it was asked of: a redirect may lead to
    // another path, or from http to https, on the same host and nowhere else.
    void redirects_data()
    {
        QTest::addColumn<QString>("location"); // {port}: the server's, {closed}: a closed one
        QTest::addColumn<int>("code");         // of the error message; 0: the feed is read

        const int elsewhere = updateError::RedirectElsewhere;
        QTest::newRow("other path") << "http://127.0.0.1:{port}/moved.xml" << 0;
        QTest::newRow("relative path") << "/moved.xml" << 0;
        // Followed: the refusal comes from the https address's port.
        QTest::newRow("https, same host")
            << "https://127.0.0.1:{closed}/moved.xml" << int(QNetworkReply::ConnectionRefusedError);
        QTest::newRow("another host") << "http://localhost:{port}/moved.xml" << elsewhere;
        QTest::newRow("another host, https") << "https://localhost:{closed}/moved.xml" << elsewhere;
        // The network layer turns these down itself, before asking.
        const int unknown = QNetworkReply::ProtocolUnknownError;
        QTest::newRow("another scheme") << "ftp://127.0.0.1:{port}/moved.xml" << unknown;
        QTest::newRow("local file") << "file:///etc/hostname" << unknown;
    }

    void redirects()
    {
        QFETCH(QString, location);
        QFETCH(int, code);
        FeedServer server;
        const QUrl target(QString(location)
                              .replace(QLatin1String("{port}"), QString::number(server.url().port()))
                              .replace(QLatin1String("{closed}"), QString::number(closedPort())));
        server.setReply(CannedReply::redirect(target));
        server.setReply(QStringLiteral("/moved.xml"), {.body = feed("1.2.0")});
        Check check(server.url());
        check.window->setTransferTimeout(std::chrono::milliseconds(2000));
        check.window->show();

        QTRY_VERIFY_WITH_TIMEOUT(!check.window->isVisible(), 3000);
        if (code == 0) {
            QCOMPARE(check.prompts->events, QStringList{QStringLiteral("message")});
            QCOMPARE(check.prompts->labelAtMessage, QStringLiteral("This version is current."));
            QCOMPARE(server.requestLines.size(), 2);
        } else {
            QCOMPARE(check.prompts->events, (QStringList{"beep", "message"}));
            QCOMPARE(check.prompts->messages.first(), errorText(code));
            QCOMPARE(server.requestLines.size(), 1);
        }
    }
};

QTEST_MAIN(TestUpdateTransport)
#include "test_update_transport.moc"
