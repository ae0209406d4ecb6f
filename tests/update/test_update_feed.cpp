// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the feed, comparing versions and the wording of the offer.

#include "core/app_version.h"
#include "update/feed_reader.h"
#include "update/feed_text.h"
#include "update/redirect_rule.h"
#include "update/shown_text.h"
#include "update/upgrade_offer.h"

#include <QStringEncoder>
#include <QTextLayout>
#include <QtTest>

using namespace updateFeed;

// Qt Test runs each private slot as one test. A slot that has a partner named with "_data" runs
// once per row added there, and reads its columns by name through QFETCH or QTEST. Each slot here
// calls a free function on strings or URLs, with no network and no window.
class TestUpdateFeed : public QObject
{
    Q_OBJECT

private slots:
    void tags()
    {
        // The marker is the name wrapped as written, with its case kept, so "Free" gives "<Free>"
        // and "</Free>".
        QCOMPARE(startTag(QStringLiteral("Free")), QStringLiteral("<Free>"));
        QCOMPARE(endTag(QStringLiteral("Free")), QStringLiteral("</Free>"));
    }

    void returnValue_data()
    {
        // Each row holds a feed text, the text expected between the Free tags, and whether the
        // element counts as present. A missing element also yields an empty string, so only the
        // optional from elementText tells "<Free></Free>" apart from no element.
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("present");

        QTest::newRow("plain") << "<a><Free>Yes</Free></a>"
                               << "Yes" << true;
        // Tag names match without regard to case, and the start and end tags may differ in case
        // from each other.
        QTest::newRow("tags in other case") << "<FREE>Yes</free>"
                                            << "Yes" << true;
        // The content comes back raw, with its blanks, line break and "&amp;" untouched; decoding
        // is a separate step.
        QTest::newRow("text kept unchanged") << "<Free> a &amp; b\n</Free>"
                                             << " a &amp; b\n"
                                             << true;
        QTest::newRow("empty element") << "<Free></Free>"
                                       << "" << true;
        // Only the first pair of tags counts.
        QTest::newRow("first occurrence wins") << "<Free>1</Free><Free>2</Free>"
                                               << "1" << true;
        // The end tag is looked for after the start tag, so the stray "</Free>" before it is
        // passed over and "x" is not returned.
        QTest::newRow("end tag before start is skipped") << "</Free>x<Free>y</Free>"
                                                         << "y" << true;
        QTest::newRow("no start tag") << "Yes</Free>"
                                      << "" << false;
        QTest::newRow("no end tag") << "<Free>Yes"
                                    << "" << false;
        // Only the exact "<Free>" opens the element, so a tag with an attribute or a longer name
        // finds nothing.
        QTest::newRow("tag with attribute is not the tag") << "<Free a=\"1\">Yes</Free>"
                                                           << "" << false;
        QTest::newRow("longer name is not the tag") << "<FreeX>Yes</FreeX>"
                                                    << "" << false;
        QTest::newRow("empty content") << ""
                                       << "" << false;
    }

    void returnValue()
    {
        QFETCH(QString, content);
        QFETCH(QString, expected);
        QFETCH(bool, present);
        const QString name = QStringLiteral("Free");
        // Both lookups run on the same row. "empty element" and "no start tag" both give "", and
        // they differ only in has_value().
        QCOMPARE(updateFeed::returnValue(content, name), expected);
        QCOMPARE(elementText(content, name).has_value(), present);
    }

    void readFeed_data()
    {
        // Whole feed texts, with the fields readFeed is expected to pull out of them. Element
        // order and surrounding elements do not matter.
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("hasVersion");
        QTest::addColumn<bool>("isFree");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("downloadURL");

        QTest::newRow("full feed, any order")
            << "<?xml version=\"1.0\"?><Feed><DownloadURLOSX>https://d.example/x</DownloadURLOSX>"
               "<Free>Yes</Free><Description>Faster.</Description>"
               "<CurrentVersion>1.3.0</CurrentVersion></Feed>"
            << "1.3.0" << true << true << "Faster."
            << "https://d.example/x";
        // Free is compared with "Yes" without regard to case but without trimming, so " Yes" and a
        // missing Free both mean a paid upgrade.
        QTest::newRow("yes in lower case") << "<CurrentVersion>2</CurrentVersion><Free>yes</Free>"
                                           << "2" << true << true << ""
                                           << "";
        QTest::newRow("No is paid") << "<CurrentVersion>2</CurrentVersion><Free>No</Free>"
                                    << "2" << true << false << ""
                                    << "";
        QTest::newRow("Yes with blanks is paid") << "<CurrentVersion>2</CurrentVersion><Free> Yes</Free>"
                                                 << "2" << true << false << ""
                                                 << "";
        QTest::newRow("no Free element is paid") << "<CurrentVersion>2</CurrentVersion>"
                                                 << "2" << true << false << ""
                                                 << "";
        // With no CurrentVersion element, hasVersion is false and version stays empty.
        QTest::newRow("error page") << "<html><body>Not Found</body></html>"
                                    << "" << false << false << ""
                                    << "";
        // Each field is decoded after it is found. "1&#46;3&#x2E;0" turns into "1.3.0", "Ye&#115;"
        // into "Yes", which makes the offer free, and &#x1F600; into a surrogate pair.
        QTest::newRow("entities and references resolved")
            << "<CurrentVersion>1&#46;3&#x2E;0</CurrentVersion><Free>Ye&#115;</Free>"
               "<Description>Fast &amp; smooth &lt;turns&gt; &quot;am&#233;lior&#xE9;e&quot; "
               "&apos;&#x1F600;&apos;</Description>"
               "<DownloadURLOSX>https://d.example/get?v=1.3&amp;os=linux</DownloadURLOSX>"
            << "1.3.0" << true << true << QStringLiteral("Fast & smooth <turns> \"am\u00E9lior\u00E9e\" '\U0001F600'")
            << "https://d.example/get?v=1.3&os=linux";
        // A CDATA section keeps its contents as written, while the text after it is still decoded.
        // So "&amp;" inside stays, and " &amp; c" after it becomes " & c".
        QTest::newRow("CDATA taken as written") << "<CurrentVersion>2</CurrentVersion>"
                                                   "<Description><![CDATA[a &amp; <b>]]> &amp; c</Description>"
                                                << "2" << true << false << "a &amp; <b> & c"
                                                << "";
    }

    void decodeEntities_data()
    {
        // A reference that is not a valid one is left exactly as written rather than dropped.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("decoded");

        QTest::newRow("no references") << "plain text"
                                       << "plain text";
        QTest::newRow("predefined") << "&lt;&gt;&amp;&quot;&apos;"
                                    << "<>&\"'";
        // Decoding is one pass: "&amp;lt;" gives "&lt;", not "<".
        QTest::newRow("amp of an entity is one step") << "&amp;lt;"
                                                      << "&lt;";
        // Leading zeros are allowed, so "&#x00063;" gives 'c'.
        QTest::newRow("decimal and hexadecimal") << "&#65;&#x42;&#x00063;"
                                                 << "ABc";
        QTest::newRow("lone ampersand") << "Q & A"
                                        << "Q & A";
        QTest::newRow("no semicolon") << "&amp and"
                                      << "&amp and";
        // Only the five XML names are known, so HTML names such as eacute stay as written.
        QTest::newRow("entity XML does not define") << "&eacute;&nbsp;"
                                                    << "&eacute;&nbsp;";
        QTest::newRow("entities are case sensitive") << "&AMP;"
                                                     << "&AMP;";
        // A numeric reference must name a character XML allows. Zero, a surrogate, and anything
        // above U+10FFFF stay as written. The 20-digit row checks that a huge number is refused
        // rather than wrapping to a valid code point.
        QTest::newRow("NUL is no character") << "&#0;"
                                             << "&#0;";
        QTest::newRow("surrogate is no character") << "&#xD800;"
                                                   << "&#xD800;";
        QTest::newRow("past the last code point") << "&#x110000;"
                                                  << "&#x110000;";
        QTest::newRow("far past it") << "&#99999999999999999999;"
                                     << "&#99999999999999999999;";
        // Only digits may follow "#" or "#x"; a sign makes the reference invalid.
        QTest::newRow("sign is not a digit") << "&#+65;&#x-41;"
                                             << "&#+65;&#x-41;";
        QTest::newRow("empty reference") << "&#;&#x;&;"
                                         << "&#;&#x;&;";
        // The CDATA markers are removed and the contents are not decoded. An unclosed section
        // takes the rest of the text.
        QTest::newRow("unclosed CDATA runs to the end") << "a<![CDATA[&amp;"
                                                        << "a&amp;";
    }

    void decodeEntities()
    {
        QFETCH(QString, text);
        QTEST(updateFeed::decodeEntities(text), "decoded");
    }

    // The bytes of the feed become text the way an XML reader reads them.
    void feedText_data()
    {
        // Columns: the raw reply bytes, the Content-Type header value (empty when the reply had
        // none), and the text the decoder must produce.
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QString>("text");

        // The word holds é and the euro sign. The latin1 bytes spell it with single bytes, where
        // 0x80 is U+0080 in Latin-1 but the euro in windows-1252. The windows-1252 row expects
        // "word" back, which proves the two decoders differ.
        const QString word = QStringLiteral("<d>am\u00E9lior\u00E9e \u20AC</d>");
        const QByteArray latin1 = "<d>am\xE9"
                                  "lior\xE9"
                                  "e \x80</d>";
        const QString latin1Text = QStringLiteral("<d>am\u00E9lior\u00E9e \u0080</d>");
        const QByteArray utf8 = word.toUtf8();
        const QByteArray latin1Declared = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" + latin1;
        const QString latin1DeclaredText =
            QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>") + latin1Text;
        // Encodes text as UTF-16 in the chosen byte order, with or without a byte order mark, so
        // rows can test detection both with and without the mark.
        auto utf16 = [](const QString &text, bool littleEndian, bool mark) {
            QStringEncoder encoder(littleEndian ? QStringConverter::Utf16LE : QStringConverter::Utf16BE,
                                   mark ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
            return QByteArray(encoder(text));
        };
        // The declaration is part of the expected text: decoding turns bytes into text and removes
        // nothing but a byte order mark.
        const QString declaredUtf16 = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>") + word;

        // The rows fix the order of precedence: a byte order mark first, then the charset in
        // Content-Type, then the XML declaration, else UTF-8.
        QTest::newRow("UTF-8, nothing said") << utf8 << QByteArray("text/xml") << word;
        QTest::newRow("UTF-8 with a mark") << "\xEF\xBB\xBF" + utf8 << QByteArray() << word;
        QTest::newRow("Latin-1, declared and in Content-Type")
            << latin1Declared << QByteArray("text/xml; charset=ISO-8859-1") << latin1DeclaredText;
        QTest::newRow("Latin-1, declared only") << latin1Declared << QByteArray("text/xml") << latin1DeclaredText;
        // The declaration may use single quotes, blanks around "=", and the name "latin1".
        QTest::newRow("Latin-1, declared with single quotes and blanks")
            << "<?xml version='1.0' encoding = 'latin1' ?>" + latin1 << QByteArray()
            << QStringLiteral("<?xml version='1.0' encoding = 'latin1' ?>") + latin1Text;
        // The charset may be quoted and may follow ";" with no blank.
        QTest::newRow("Latin-1, Content-Type only, quoted")
            << latin1 << QByteArray("text/xml;charset=\"iso-8859-1\"") << latin1Text;
        QTest::newRow("Content-Type wins over the declaration")
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + latin1
            << QByteArray("application/xml; charset=ISO-8859-1")
            << QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + latin1Text;
        QTest::newRow("windows-1252 declared")
            << "<?xml version=\"1.0\" encoding=\"windows-1252\"?>" + latin1 << QByteArray()
            << QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1252\"?>") + word;
        QTest::newRow("UTF-16 LE with a mark")
            << utf16(declaredUtf16, true, true) << QByteArray("text/xml") << declaredUtf16;
        QTest::newRow("UTF-16 BE with a mark") << utf16(declaredUtf16, false, true) << QByteArray() << declaredUtf16;
        QTest::newRow("the mark wins over Content-Type")
            << utf16(declaredUtf16, true, true) << QByteArray("text/xml; charset=ISO-8859-1") << declaredUtf16;
        // Without a mark, UTF-16 is still read correctly in either byte order.
        QTest::newRow("UTF-16 LE without a mark") << utf16(declaredUtf16, true, false) << QByteArray() << declaredUtf16;
        QTest::newRow("UTF-16 BE without a mark")
            << utf16(declaredUtf16, false, false) << QByteArray() << declaredUtf16;
        // Single-byte content that claims UTF-16, in both the declaration and the header, is read
        // as UTF-8.
        QTest::newRow("single bytes that claim UTF-16 are UTF-8")
            << "<?xml version=\"1.0\" encoding=\"UTF-16\"?>" + utf8 << QByteArray("text/xml; charset=utf-16")
            << QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>") + word;
        // An encoding name the decoder does not know falls back to UTF-8.
        QTest::newRow("unknown encoding reads as UTF-8")
            << "<?xml version=\"1.0\" encoding=\"x-unknown\"?>" + utf8 << QByteArray("text/xml; charset=x-unknown")
            << QStringLiteral("<?xml version=\"1.0\" encoding=\"x-unknown\"?>") + word;
        // An invalid UTF-8 byte becomes U+FFFD, so the text around it keeps its place.
        QTest::newRow("bad UTF-8 is replaced, not dropped") << QByteArray("<d>a\xFF"
                                                                          "b</d>")
                                                            << QByteArray() << QStringLiteral("<d>a\uFFFDb</d>");
        // A body that is only a mark decodes to an empty string, as an empty body does.
        QTest::newRow("only a mark") << QByteArray("\xFF\xFE") << QByteArray() << QString();
        QTest::newRow("nothing") << QByteArray() << QByteArray() << QString();
    }

    void feedText()
    {
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, contentType);
        QTEST(updateFeed::feedText(body, contentType), "text");
    }

    void readFeed()
    {
        QFETCH(QString, content);
        const FeedValues feed = updateFeed::readFeed(content);
        // Each FeedValues field is checked against the column of the same name.
        QTEST(feed.version, "version");
        QTEST(feed.hasVersion, "hasVersion");
        QTEST(feed.isFree, "isFree");
        QTEST(feed.description, "description");
        QTEST(feed.downloadURL, "downloadURL");
    }

    void isCurrentVersion_data()
    {
        // The running version is fixed at 1.2.0 by the call below. Both older and newer published
        // versions count as not current, so the check is equality, not "at least".
        QTest::addColumn<QString>("published");
        QTest::addColumn<bool>("current");

        QTest::newRow("same") << "1.2.0" << true;
        // Each field is read as its leading number: a missing third field counts as 0, a fourth is
        // ignored, and leading zeros, trailing text and blanks before a field are tolerated.
        QTest::newRow("missing third field") << "1.2" << true;
        QTest::newRow("fourth field ignored") << "1.2.0.7" << true;
        QTest::newRow("leading zeros") << "01.02.000" << true;
        QTest::newRow("text after the number") << "1.2.0beta" << true;
        QTest::newRow("third field not a number") << "1.2.x" << true;
        QTest::newRow("blank before a field") << " 1. 2.0" << true;
        QTest::newRow("older") << "1.1.9" << false;
        QTest::newRow("newer bug version") << "1.2.1" << false;
        QTest::newRow("newer minor") << "1.3.0" << false;
        QTest::newRow("newer major") << "2.2.0" << false;
        // "1" alone is not current, because it gives no minor field equal to 2.
        QTest::newRow("only the major") << "1" << false;
        QTest::newRow("empty") << "" << false;
        // Only dots separate fields, so "1,2,0" does not split into 1, 2 and 0.
        QTest::newRow("comma, not dots") << "1,2,0" << false;
    }

    void isCurrentVersion()
    {
        QFETCH(QString, published);
        // Passes 1, 2, 0 explicitly, so these rows do not depend on the program's real version.
        QTEST(updateFeed::isCurrentVersion(published, 1, 2, 0), "current");
    }

    void isCurrentVersionUsesTheRunningVersion()
    {
        // The one-argument form compares with appVersion. Appending "1" turns a bug field N into
        // 10N+1, for example 0 into 01 = 1, and that never equals N.
        const QString running = QStringLiteral("%1.%2.%3")
                                    .arg(appVersion::MajorVersion)
                                    .arg(appVersion::MinorVersion)
                                    .arg(appVersion::BugVersion);
        QVERIFY(updateFeed::isCurrentVersion(running));
        QVERIFY(!updateFeed::isCurrentVersion(running + QStringLiteral("1")));
    }

    void webAddress_data()
    {
        // Only http and https with a host are accepted. Blanks and line breaks around the address
        // are trimmed, the scheme is lowercased, and the encoded form may be at most 2048
        // characters.
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("opened"); // empty: refused

        QTest::newRow("https") << "https://d.example/get?v=1.3"
                               << "https://d.example/get?v=1.3";
        QTest::newRow("http") << "http://d.example/"
                              << "http://d.example/";
        QTest::newRow("scheme in capitals") << "HTTPS://d.example/x"
                                            << "https://d.example/x";
        QTest::newRow("line breaks around") << "\n  https://d.example/x\n"
                                            << "https://d.example/x";
        QTest::newRow("local file") << "file:///etc/passwd"
                                    << "";
        QTest::newRow("script") << "javascript:alert(1)"
                                << "";
        QTest::newRow("no scheme") << "d.example/x"
                                   << "";
        QTest::newRow("no host") << "http:///x"
                                 << "";
        QTest::newRow("other scheme") << "ftp://d.example/x"
                                      << "";
        QTest::newRow("empty") << ""
                               << "";
        const QString longest = QStringLiteral("https://d.example/") + QString(2048 - 18, 'a');
        QTest::newRow("2,048 characters") << longest << longest;
        QTest::newRow("2,049 characters") << longest + "a"
                                          << "";
        // Each blank becomes three characters once encoded.
        QTest::newRow("2,048 characters, longer encoded")
            << QStringLiteral("https://d.example/a b") + QString(2048 - 21, 'a') << "";
    }

    void webAddress()
    {
        QFETCH(QString, address);
        QFETCH(QString, opened);
        // An empty expected column means refused; otherwise the normalised URL must read exactly
        // as that column.
        const std::optional<QUrl> url = updateFeed::webAddress(address);
        QCOMPARE(url.has_value(), !opened.isEmpty());
        if (url)
            QCOMPARE(url->toString(), opened);
    }

    void sameSiteRedirect_data()
    {
        // A redirect is followed only to the same host, compared without case, with any port or
        // path, and with the same scheme or http raised to https.
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("followed");

        QTest::newRow("other path") << "http://s.example/a.xml"
                                    << "http://s.example/b.xml" << true;
        QTest::newRow("http to https") << "http://s.example/a"
                                       << "https://s.example/a" << true;
        QTest::newRow("https to https") << "https://s.example/a"
                                        << "https://s.example/b" << true;
        QTest::newRow("other port") << "http://s.example/a"
                                    << "http://s.example:8080/a" << true;
        QTest::newRow("host in capitals") << "http://s.example/a"
                                          << "http://S.EXAMPLE/a" << true;
        // Going from https down to http is refused even on the same host.
        QTest::newRow("https to http") << "https://s.example/a"
                                       << "http://s.example/a" << false;
        QTest::newRow("another host") << "http://s.example/a"
                                      << "http://t.example/a" << false;
        QTest::newRow("subdomain") << "http://s.example/a"
                                   << "http://www.s.example/a" << false;
        // The host is compared whole, so neither a subdomain nor a longer name that starts with it
        // passes.
        QTest::newRow("host as prefix") << "http://s.example/a"
                                        << "http://s.example.net/a" << false;
        QTest::newRow("ftp") << "http://s.example/a"
                             << "ftp://s.example/a" << false;
        QTest::newRow("local file") << "http://s.example/a"
                                    << "file:///etc/passwd" << false;
        QTest::newRow("no host") << "http://s.example/a"
                                 << "http:///a" << false;
        QTest::newRow("empty") << "http://s.example/a"
                               << "" << false;
    }

    void sameSiteRedirect()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        // QUrl parses both strings, so an empty or hostless target reaches the rule as a URL with
        // no host.
        QTEST(isSameSiteRedirect(QUrl(from), QUrl(to)), "followed");
    }

    void offerWording()
    {
        // The arguments are the published version, the description, whether the upgrade is free,
        // and the running version.
        const UpgradeOffer free =
            makeUpgradeOffer(QStringLiteral("1.3.0"), QStringLiteral("Faster turns."), true, QStringLiteral("1.2.0"));
        QCOMPARE(free.title, QStringLiteral("New version available!"));
        QCOMPARE(free.message, QStringLiteral("Version 1.3.0 is now available. (You are using version 1.2.0.) "
                                              "This is a free upgrade. Would you like to automatically download "
                                              "this update (using your web browser)?"));
        QCOMPARE(free.explanation, QStringLiteral("Faster turns."));

        // A paid offer changes "this update" to "the trial version"; an empty description is
        // allowed.
        const UpgradeOffer paid = makeUpgradeOffer(QStringLiteral("2.0"), QString(), false, QStringLiteral("1.2.0"));
        QCOMPARE(paid.message, QStringLiteral("Version 2.0 is now available. (You are using version 1.2.0.) "
                                              "This is a paid upgrade. Would you like to automatically download "
                                              "the trial version (using your web browser)?"));
    }

    // Whatever the feed's version holds, the program's own sentence reads in
    // its own order: each of its words stands right of the one before it.
    void offerKeepsItsOwnWordOrder_data()
    {
        // Columns: the version as the feed gives it, and as it must appear in the message.
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("shownVersion");

        // FSI (U+2068) and PDI (U+2069) wrap a version holding right-to-left content, so that it
        // cannot reorder the sentence around it.
        const QChar fsi(0x2068), pdi(0x2069);
        QTest::newRow("plain") << "1.3.0"
                               << "1.3.0";
        QTest::newRow("right-to-left override") << "1.3.0\u202E"
                                                << "1.3.0";
        QTest::newRow("override in the middle") << "1.\u202E3.0"
                                                << "1.3.0";
        QTest::newRow("embedding and isolate left open") << "\u202B\u2067\u202D1.3.0"
                                                         << "1.3.0";
        // Hebrew letters, Arabic-Indic digits and a right-to-left mark are kept, but isolated.
        const QString hebrew = QStringLiteral("\u05D2\u05E8\u05E1\u05D4 2");
        QTest::newRow("Hebrew letters") << hebrew << fsi + hebrew + pdi;
        QTest::newRow("Arabic digits") << "\u0661.\u0663" << fsi + QStringLiteral("\u0661.\u0663") + pdi;
        QTest::newRow("right-to-left mark") << "1.3\u200F" << fsi + QStringLiteral("1.3\u200F") + pdi;
    }

    void offerKeepsItsOwnWordOrder()
    {
        QFETCH(QString, version);
        QFETCH(QString, shownVersion);
        // The description starts with an override. The expected explanation "abc" shows it is
        // removed there too.
        const UpgradeOffer offer =
            makeUpgradeOffer(version, QStringLiteral("\u202Eabc"), true, QStringLiteral("1.2.0"));

        // Laid out on one line as a label lays it out, left to right.
        QTextLayout layout(offer.message, QFont(QStringLiteral("Arial"), 10));
        // A forced left-to-right direction and a very wide line keep the whole message on one
        // line, so cursorToX positions can be compared along the sentence.
        QTextOption option;
        option.setTextDirection(Qt::LeftToRight);
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(100000);
        layout.endLayout();
        // Starting at -1 lets the first character sit at x 0. Every character of the five fixed
        // phrases, in order, must stand right of the one before; a leaked override would reverse
        // some of them.
        double previous = -1;
        for (const QString &word :
             {QStringLiteral("Version"), QStringLiteral("is now available."),
              QStringLiteral("(You are using version 1.2.0.)"), QStringLiteral("This is a free upgrade."),
              QStringLiteral("(using your web browser)?")}) {
            const qsizetype at = offer.message.indexOf(word);
            QVERIFY(at >= 0);
            for (qsizetype i = at; i < at + word.size(); ++i) {
                const double x = line.cursorToX(int(i));
                QVERIFY2(x > previous, qPrintable(QStringLiteral("%1 at %2").arg(word).arg(i - at)));
                previous = x;
            }
        }
        // Checks that the version itself appears in the expected shown form.
        const QString head = QStringLiteral("Version ") + shownVersion + QStringLiteral(" is now available. ");
        QVERIFY2(offer.message.startsWith(head), qPrintable(offer.message));
        QCOMPARE(offer.explanation, QStringLiteral("abc"));
    }

    void cutForShowing_data()
    {
        // Columns: the text, the character limit, the line limit, and the expected result.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("maxChars");
        QTest::addColumn<int>("maxLines");
        QTest::addColumn<QString>("shown");

        const QString e = shownText::Ellipsis;
        QTest::newRow("fits") << "a\nb" << 3 << 2 << "a\nb";
        QTest::newRow("empty") << "" << 3 << 1 << "";
        // With a limit of 3, "abcd" keeps two characters and then the ellipsis. With no room at
        // all, only the ellipsis remains.
        QTest::newRow("one character too many") << "abcd" << 3 << 1 << "ab" + e;
        QTest::newRow("one line too many") << "a\nb\nc" << 10 << 2 << "a\nb" + e;
        // A final line break does not start another line, so "a\nb\n" fits in two lines.
        QTest::newRow("a last line break is no new line") << "a\nb\n" << 10 << 2 << "a\nb\n";
        // Lines are "", "", "", "x". The first two are empty, so only the break between them is
        // kept before the ellipsis.
        QTest::newRow("empty lines count") << "\n\n\nx" << 10 << 2 << "\n" + e;
        // Both limits are broken here. The character limit decides, giving "abc" rather than the
        // first two lines.
        QTest::newRow("lines and characters, characters first") << "abcdef\ng\nh" << 4 << 2 << "abc" + e;
        // U+1F600, a pair of UTF-16 units, is not cut in two.
        QTest::newRow("surrogate pair") << "ab\U0001F600cd" << 4 << 1 << "ab" + e;
        QTest::newRow("no room at all") << "abc" << 0 << 1 << e;
    }

    void cutForShowing()
    {
        QFETCH(QString, text);
        QFETCH(int, maxChars);
        QFETCH(int, maxLines);
        // QTEST compares the cut text with the "shown" column.
        QTEST(shownText::cut(text, maxChars, maxLines), "shown");
    }

    // The site's texts reach the dialog cut to size; the comparison with the
    // running version still reads the whole version text.
    void offerShowsCutValues()
    {
        // The version is 100,005 characters long and the description 100,000.
        const QString version = QStringLiteral("1.3.0") + QString(100000, QLatin1Char('7'));
        const QString description = QString(100000, QLatin1Char('d'));
        const UpgradeOffer offer = makeUpgradeOffer(version, description, true, QStringLiteral("1.2.0"));
        // The message shows the first MaxVersionChars - 1 characters of the version, then the
        // ellipsis, so the shown version is MaxVersionChars long.
        QVERIFY(offer.message.startsWith(QStringLiteral("Version ") + version.first(shownText::MaxVersionChars - 1)
                                         + shownText::Ellipsis + QStringLiteral(" is now")));
        // The explanation is cut to exactly MaxDescriptionChars, with the ellipsis last.
        QCOMPARE(offer.explanation.size(), shownText::MaxDescriptionChars);
        QVERIFY(offer.explanation.endsWith(shownText::Ellipsis));
    }
};

QTEST_MAIN(TestUpdateFeed)
#include "test_update_feed.moc"
