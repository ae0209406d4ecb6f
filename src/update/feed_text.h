// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turning the feed's bytes into the text that is searched and shown, the way
// an XML reader would: the byte-order mark, then the charset the server
// names, then the document's own encoding declaration decide how the bytes
// are read; UTF-8 where none of them says. Inside the values the feed's
// character references and CDATA sections are resolved.

#include <QByteArray>
#include <QString>

namespace updateFeed {

// contentType is the Content-Type header as the server sent it (may be empty).
QString feedText(const QByteArray &body, const QByteArray &contentType);

// The predefined entities (&amp; &lt; &gt; &quot; &apos;), decimal and
// hexadecimal character references and CDATA sections, resolved as XML
// resolves them. A reference that names no character XML allows, or an
// entity XML does not predefine, stays as it was written.
QString decodeEntities(const QString &text);

} // namespace updateFeed
