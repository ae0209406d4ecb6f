// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer harness of the version feed's reader. The input's first line is
// a tag name, the rest the feed. Besides crashes and sanitizer findings it
// checks the tag search and the version comparison against plain
// restatements of what they promise.

#include "core/text_number.h"
#include "update/feed_reader.h"
#include "update/feed_text.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

// The first three "."-fields, a missing one read as 0, taken apart the
// obvious way.
bool versionIsBySplitting(const QString &published, int major, int minor, int bug)
{
    const QStringList fields = published.split(QLatin1Char('.'));
    const int expected[3] = {major, minor, bug};
    for (int i = 0; i < 3; ++i) {
        const QString field = i < fields.size() ? fields[i] : QString();
        if (textNumber::leadingNumber(field) != expected[i])
            return false;
    }
    return true;
}

void checkElementText(const QString &content, const QString &name)
{
    const std::optional<QString> text = updateFeed::elementText(content, name);
    const QString open = updateFeed::startTag(name);
    const QString close = updateFeed::endTag(name);
    const qsizetype found = content.indexOf(open, 0, Qt::CaseInsensitive);
    if (!text) {
        if (found >= 0 && content.indexOf(close, found + open.size(), Qt::CaseInsensitive) >= 0)
            fail("elementText missed an element that is there");
        return;
    }
    // The text right after the first start tag, up to the first end tag.
    if (found < 0)
        fail("elementText found an element without its start tag");
    const qsizetype start = found + open.size();
    if (QStringView(content).mid(start, text->size()) != *text)
        fail("elementText is not the text after the start tag");
    if (!QStringView(content).mid(start + text->size()).startsWith(close, Qt::CaseInsensitive))
        fail("elementText does not end at an end tag");
    if (text->contains(close, Qt::CaseInsensitive))
        fail("elementText runs past the first end tag");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    // The same bytes as a whole feed, and with the first line as its Content-Type.
    updateFeed::feedText(bytes, {});
    const qsizetype firstLine = bytes.indexOf('\n');
    if (firstLine >= 0)
        updateFeed::feedText(bytes.mid(firstLine + 1), bytes.left(firstLine));
    const QString input = QString::fromUtf8(bytes);
    const qsizetype lineEnd = input.indexOf(QLatin1Char('\n'));
    const QString name = lineEnd < 0 ? QString() : input.left(lineEnd);
    const QString content = lineEnd < 0 ? input : input.mid(lineEnd + 1);

    checkElementText(content, name);
    const updateFeed::FeedValues feed = updateFeed::readFeed(content);
    if (feed.hasVersion != updateFeed::elementText(content, QStringLiteral("CurrentVersion")).has_value())
        fail("readFeed disagrees with elementText about the version");

    // The published version against this program's and against one the input chose.
    const int chosen[3] = {size > 0 ? data[0] % 16 : 0, size > 1 ? data[1] % 16 : 0, size > 2 ? data[2] % 16 : 0};
    for (const QString &published : {feed.version, content}) {
        if (updateFeed::isCurrentVersion(published, 1, 2, 0) != versionIsBySplitting(published, 1, 2, 0)
            || updateFeed::isCurrentVersion(published, chosen[0], chosen[1], chosen[2])
                   != versionIsBySplitting(published, chosen[0], chosen[1], chosen[2]))
            fail("isCurrentVersion disagrees with taking the version apart");
        updateFeed::isCurrentVersion(published);
    }
    updateFeed::webAddress(feed.downloadURL);
    // Resolving references only ever takes away: it never makes a text longer.
    if (updateFeed::decodeEntities(content).size() > content.size())
        fail("decodeEntities made the text longer");
    return 0;
}
