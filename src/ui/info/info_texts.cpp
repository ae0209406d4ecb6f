// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/info/info_texts.h"

#include <QFile>

// The texts live in a static library: without this reference the linker
// drops the resource data along with the unused object file.
static void ensureTextsLoaded()
{
    static const bool loaded = [] {
        Q_INIT_RESOURCE(info_texts);
        return true;
    }();
    Q_UNUSED(loaded);
}

namespace {
QString readText(const QString &path)
{
    ensureTextsLoaded();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}
} // namespace

namespace infoTexts {
QString help()
{
    return readText(QStringLiteral(":/info/help.txt"));
}

QString patterns()
{
    return readText(QStringLiteral(":/info/patterns.txt"));
}
} // namespace infoTexts
