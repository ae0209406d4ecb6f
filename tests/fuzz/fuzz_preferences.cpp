// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer harness of the preferences reader: any bytes as the file's
// content. Besides crashes and sanitizer findings it checks the round trip:
// the settings read, written back as the program writes them and read
// again, come out the same.

#include "app/preferences.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

Settings readSettings(const QByteArray &bytes, qsizetype *directiveCount = nullptr)
{
    QList<directiveClass> directives(1);
    prefModule::readDirectives(bytes, directives);
    if (directiveCount)
        *directiveCount = directives.size() - 1;
    Settings settings;
    prefModule::applyDirectives(settings, directives);
    return settings;
}

[[noreturn]] void fail(const char *what, const QByteArray &written)
{
    std::fprintf(stderr, "round trip changed %s; written back:\n%s\n", what, written.constData());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const Settings first = readSettings(bytes);

    const QByteArray written = prefModule::prefsText(first);
    qsizetype count = 0;
    const Settings second = readSettings(written, &count);
    if (count != 4)
        fail("the number of directives", written);
    if (second.Window1Top != first.Window1Top || second.Window1Left != first.Window1Left)
        fail("the window position", written);
    if (second.MySound != first.MySound)
        fail("the sound setting", written);
    if (second.ScrambleLevel != first.ScrambleLevel)
        fail("the scramble level", written);
    if (prefModule::prefsText(second) != written)
        fail("the text written", written);
    return 0;
}
