// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/feed_text.h"

#include <QList>
#include <QStringConverter>
#include <QStringDecoder>

#include <array>
#include <optional>

namespace updateFeed {

namespace {

enum class Reading { Utf8, Utf16LE, Utf16BE, Utf32LE, Utf32BE, Latin1, Windows1252 };

bool isWide(Reading reading)
{
    return reading == Reading::Utf16LE || reading == Reading::Utf16BE || reading == Reading::Utf32LE
           || reading == Reading::Utf32BE;
}

bool startsWith(const QByteArray &bytes, std::initializer_list<unsigned char> prefix)
{
    if (bytes.size() < qsizetype(prefix.size()))
        return false;
    qsizetype i = 0;
    for (const unsigned char c : prefix)
        if (static_cast<unsigned char>(bytes[i++]) != c)
            return false;
    return true;
}

// The byte-order mark and its length.
std::optional<std::pair<Reading, int>> byteOrderMark(const QByteArray &body)
{
    if (startsWith(body, {0xEF, 0xBB, 0xBF}))
        return std::pair{Reading::Utf8, 3};
    if (startsWith(body, {0x00, 0x00, 0xFE, 0xFF}))
        return std::pair{Reading::Utf32BE, 4};
    if (startsWith(body, {0xFF, 0xFE, 0x00, 0x00}))
        return std::pair{Reading::Utf32LE, 4};
    if (startsWith(body, {0xFE, 0xFF}))
        return std::pair{Reading::Utf16BE, 2};
    if (startsWith(body, {0xFF, 0xFE}))
        return std::pair{Reading::Utf16LE, 2};
    return std::nullopt;
}

// A document without a mark still begins with "<" (or "<?xml"), which shows
// how wide its characters are and in which byte order.
std::optional<Reading> widthFromFirstCharacter(const QByteArray &body)
{
    if (startsWith(body, {0x00, 0x00, 0x00, 0x3C}))
        return Reading::Utf32BE;
    if (startsWith(body, {0x3C, 0x00, 0x00, 0x00}))
        return Reading::Utf32LE;
    if (startsWith(body, {0x00, 0x3C}))
        return Reading::Utf16BE;
    if (startsWith(body, {0x3C, 0x00}))
        return Reading::Utf16LE;
    return std::nullopt;
}

std::optional<Reading> readingForName(QByteArray name, const QByteArray &body)
{
    name = name.trimmed().toLower();
    if (name.startsWith('"') || name.startsWith('\''))
        name = name.mid(1, name.size() - 2).trimmed();
    if (name == "us-ascii" || name == "ascii")
        return Reading::Utf8; // ASCII is the common part of UTF-8
    if (name == "windows-1252" || name == "cp1252" || name == "x-cp1252")
        return Reading::Windows1252;
    const std::optional<QStringConverter::Encoding> encoding = QStringConverter::encodingForName(name.constData());
    if (!encoding)
        return std::nullopt;
    switch (*encoding) {
    case QStringConverter::Utf8: return Reading::Utf8;
    case QStringConverter::Latin1: return Reading::Latin1;
    case QStringConverter::Utf16LE: return Reading::Utf16LE;
    case QStringConverter::Utf16BE: return Reading::Utf16BE;
    case QStringConverter::Utf32LE: return Reading::Utf32LE;
    case QStringConverter::Utf32BE: return Reading::Utf32BE;
    case QStringConverter::Utf16:
        // Without a mark the first character tells the byte order; big
        // endian is the rule where nothing does.
        return widthFromFirstCharacter(body).value_or(Reading::Utf16BE);
    case QStringConverter::Utf32: return widthFromFirstCharacter(body).value_or(Reading::Utf32BE);
    default: return std::nullopt; // the machine's own encoding says nothing about the feed's
    }
}

// The charset parameter of a Content-Type such as `text/xml; charset="ISO-8859-1"`.
QByteArray charsetOf(const QByteArray &contentType)
{
    for (const QByteArray &part : contentType.split(';')) {
        const qsizetype eq = part.indexOf('=');
        if (eq > 0 && part.left(eq).trimmed().toLower() == "charset")
            return part.mid(eq + 1).trimmed();
    }
    return {};
}

// The encoding named in an XML declaration at the very start of an
// ASCII-compatible document: <?xml version="1.0" encoding="ISO-8859-1"?>.
QByteArray declaredEncoding(const QByteArray &body)
{
    if (!body.startsWith("<?xml"))
        return {};
    const qsizetype end = body.indexOf("?>");
    const QByteArray declaration = body.left(end < 0 ? 200 : end);
    const qsizetype at = declaration.indexOf("encoding");
    if (at < 0)
        return {};
    qsizetype i = at + 8;
    while (i < declaration.size()
           && (declaration[i] == ' ' || declaration[i] == '\t' || declaration[i] == '\r' || declaration[i] == '\n'))
        ++i;
    if (i >= declaration.size() || declaration[i] != '=')
        return {};
    ++i;
    while (i < declaration.size() && (declaration[i] == ' ' || declaration[i] == '\t'))
        ++i;
    if (i >= declaration.size() || (declaration[i] != '"' && declaration[i] != '\''))
        return {};
    const char quote = declaration[i];
    const qsizetype close = declaration.indexOf(quote, i + 1);
    if (close < 0)
        return {};
    return declaration.mid(i + 1, close - i - 1);
}

// Windows-1252 is Latin-1 but for 0x80 to 0x9F, where it has printable
// characters (0 marks the five bytes it leaves undefined, read as Latin-1).
constexpr std::array<char16_t, 32> Windows1252High{0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                   0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                                   0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                   0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

QString decode(const QByteArray &bytes, Reading reading)
{
    switch (reading) {
    case Reading::Latin1: return QString::fromLatin1(bytes);
    case Reading::Windows1252: {
        QString text(bytes.size(), Qt::Uninitialized);
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            const auto byte = static_cast<unsigned char>(bytes[i]);
            const char16_t high = byte >= 0x80 && byte <= 0x9F ? Windows1252High[byte - 0x80] : 0;
            text[i] = QChar(high ? high : char16_t(byte));
        }
        return text;
    }
    case Reading::Utf16LE: return QStringDecoder(QStringConverter::Utf16LE)(bytes);
    case Reading::Utf16BE: return QStringDecoder(QStringConverter::Utf16BE)(bytes);
    case Reading::Utf32LE: return QStringDecoder(QStringConverter::Utf32LE)(bytes);
    case Reading::Utf32BE: return QStringDecoder(QStringConverter::Utf32BE)(bytes);
    case Reading::Utf8: break;
    }
    return QString::fromUtf8(bytes);
}

bool isXmlCharacter(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
           || (c >= 0x10000 && c <= 0x10FFFF);
}

// The character a reference names ("#38", "#x26", "amp"), if XML has one.
std::optional<char32_t> referencedCharacter(QStringView name)
{
    static const std::pair<const char16_t *, char32_t> Predefined[] = {
        {u"amp", U'&'}, {u"lt", U'<'}, {u"gt", U'>'}, {u"quot", U'"'}, {u"apos", U'\''}};
    for (const auto &[entity, character] : Predefined)
        if (name == QStringView(entity))
            return character;
    if (!name.startsWith(QLatin1Char('#')) || name.size() < 2)
        return std::nullopt;
    const bool hex = name[1] == QLatin1Char('x');
    const QStringView digits = name.mid(hex ? 2 : 1);
    // Leading zeros aside, no character needs more than seven digits.
    if (digits.isEmpty() || digits.size() > 12)
        return std::nullopt;
    bool ok = false;
    const qulonglong value = digits.toULongLong(&ok, hex ? 16 : 10);
    // toULongLong takes a sign or blanks; a reference has only digits.
    if (!ok || !digits.front().isLetterOrNumber() || value > 0x10FFFF || !isXmlCharacter(char32_t(value)))
        return std::nullopt;
    return char32_t(value);
}

} // namespace

QString feedText(const QByteArray &body, const QByteArray &contentType)
{
    if (const auto mark = byteOrderMark(body))
        return decode(body.mid(mark->second), mark->first);
    // A document whose "<" is a single byte cannot be in UTF-16 or UTF-32,
    // whatever a mislabelled server or declaration says.
    const bool singleBytes = body.size() >= 2 && body[0] == '<' && body[1] != '\0';
    const auto usable = [singleBytes](std::optional<Reading> reading) {
        return reading && !(singleBytes && isWide(*reading));
    };
    if (const auto named = readingForName(charsetOf(contentType), body); usable(named))
        return decode(body, *named);
    if (const auto wide = widthFromFirstCharacter(body))
        return decode(body, *wide);
    if (const auto declared = readingForName(declaredEncoding(body), body); usable(declared))
        return decode(body, *declared);
    return decode(body, Reading::Utf8);
}

QString decodeEntities(const QString &text)
{
    static const QString CdataStart = QStringLiteral("<![CDATA[");
    static const QString CdataEnd = QStringLiteral("]]>");
    if (!text.contains(QLatin1Char('&')) && !text.contains(CdataStart))
        return text;

    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        if (text.at(i) == QLatin1Char('<') && QStringView(text).mid(i).startsWith(CdataStart)) {
            const qsizetype start = i + CdataStart.size();
            const qsizetype end = text.indexOf(CdataEnd, start);
            const qsizetype stop = end < 0 ? text.size() : end;
            out += QStringView(text).mid(start, stop - start);
            i = end < 0 ? text.size() : end + CdataEnd.size();
            continue;
        }
        if (text.at(i) == QLatin1Char('&')) {
            // A reference is short; a lone "&" is left as it stands.
            const qsizetype semicolon = text.indexOf(QLatin1Char(';'), i + 1);
            if (semicolon > i + 1 && semicolon - i <= 16) {
                if (const auto c = referencedCharacter(QStringView(text).mid(i + 1, semicolon - i - 1))) {
                    const char32_t character = *c;
                    out += QString::fromUcs4(&character, 1);
                    i = semicolon + 1;
                    continue;
                }
            }
        }
        out += text.at(i);
        ++i;
    }
    return out;
}

} // namespace updateFeed
