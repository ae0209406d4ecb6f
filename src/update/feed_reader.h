// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading the version feed. The feed is not parsed as XML: each value is the
// text between its literal start and end tags, found ignoring letter case, as
// the feed has always been read. readFeed then resolves the values' character
// references (see feed_text.h).

#include <QString>
#include <QUrl>

#include <optional>

namespace updateFeed {

// "<" + name + ">" and "</" + name + ">".
QString startTag(const QString &name);
QString endTag(const QString &name);

// The text between the first start tag and the first end tag after it, or
// nothing when either tag is missing.
std::optional<QString> elementText(const QString &content, const QString &name);

// The element's text; a missing start or end tag reads as empty text.
QString returnValue(const QString &content, const QString &name);

// The four values the update check uses, each taken by returnValue, with
// their entities and character references resolved.
struct FeedValues
{
    QString version;
    QString description;
    bool isFree = false;
    QString downloadURL;
    bool hasVersion = false; // the feed holds a CurrentVersion element at all
};

FeedValues readFeed(const QString &content);

// True when the published version's first three "."-fields read as the given
// numbers; a missing field reads as 0 and fields after the third are ignored.
bool isCurrentVersion(const QString &published, int major, int minor, int bug);

// The same, against the running program's version.
bool isCurrentVersion(const QString &published);

} // namespace updateFeed

namespace updateFeed {

// Longer addresses are refused: browsers and the desktop's launcher cut or
// reject them, and no real download address comes near it.
inline constexpr qsizetype MaxAddressLength = 2048;

// The address as a URL when it is an http or https address with a host, at
// most MaxAddressLength characters long once encoded; anything else (file:,
// javascript:, a bare word) is refused. Blanks around the address, such as
// a line break in the feed, are ignored.
std::optional<QUrl> webAddress(const QString &address);

} // namespace updateFeed
