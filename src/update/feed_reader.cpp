// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/feed_reader.h"

#include "core/app_version.h"
#include "core/text_number.h"
#include "update/feed_text.h"

namespace updateFeed {

QString startTag(const QString &name)
{
    return QLatin1Char('<') + name + QLatin1Char('>');
}

QString endTag(const QString &name)
{
    return QLatin1String("</") + name + QLatin1Char('>');
}

std::optional<QString> elementText(const QString &content, const QString &name)
{
    const QString open = startTag(name);
    const qsizetype found = content.indexOf(open, 0, Qt::CaseInsensitive);
    if (found < 0)
        return std::nullopt;
    const qsizetype start = found + open.size();
    const qsizetype end = content.indexOf(endTag(name), start, Qt::CaseInsensitive);
    if (end < 0)
        return std::nullopt;
    return content.mid(start, end - start);
}

QString returnValue(const QString &content, const QString &name)
{
    return elementText(content, name).value_or(QString());
}

FeedValues readFeed(const QString &content)
{
    // The values are read as XML reads them: "&amp;" in an address or a
    // description stands for "&", and is shown and opened as one.
    FeedValues values;
    const std::optional<QString> version = elementText(content, QStringLiteral("CurrentVersion"));
    values.hasVersion = version.has_value();
    values.version = decodeEntities(version.value_or(QString()));
    values.description = decodeEntities(returnValue(content, QStringLiteral("Description")));
    values.isFree =
        decodeEntities(returnValue(content, QStringLiteral("Free"))).compare(QLatin1String("Yes"), Qt::CaseInsensitive)
        == 0;
    values.downloadURL = decodeEntities(returnValue(content, QStringLiteral("DownloadURLOSX")));
    return values;
}

bool isCurrentVersion(const QString &published, int major, int minor, int bug)
{
    // Only the first three fields count, so only they are taken apart: a
    // version text of a million dots costs no more than "1.2.0".
    const int expected[3] = {major, minor, bug};
    qsizetype start = 0; // of the field; past the end once the fields have run out
    for (int i = 0; i < 3; ++i) {
        const qsizetype dot = published.indexOf(QLatin1Char('.'), start);
        const QString field = start > published.size() ? QString()
                              : dot < 0                ? published.mid(start)
                                                       : published.mid(start, dot - start);
        if (textNumber::leadingNumber(field) != expected[i])
            return false;
        start = dot < 0 ? published.size() + 1 : dot + 1;
    }
    return true;
}

bool isCurrentVersion(const QString &published)
{
    return isCurrentVersion(published, appVersion::MajorVersion, appVersion::MinorVersion, appVersion::BugVersion);
}

} // namespace updateFeed

namespace updateFeed {

std::optional<QUrl> webAddress(const QString &address)
{
    const QString trimmed = address.trimmed();
    if (trimmed.size() > MaxAddressLength)
        return std::nullopt;
    const QUrl url(trimmed, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || url.toEncoded().size() > MaxAddressLength)
        return std::nullopt;
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return std::nullopt;
    return url;
}

} // namespace updateFeed
