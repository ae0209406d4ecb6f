// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Builds any of the information windows by its class name, so that tables of
// cases can say which window they are about.

#include "ui/info/about_box.h"
#include "ui/info/help_window.h"
#include "ui/info/links_window.h"
#include "ui/info/patterns_window.h"
#include "ui/info/self_test.h"

#include <QFile>
#include <QString>
#include <QTest>
#include <QWidget>

#include <memory>

inline std::unique_ptr<QWidget> makeInfoWindow(const QString &kind)
{
    if (kind == QLatin1String("AboutBox"))
        return std::make_unique<AboutBox>();
    if (kind == QLatin1String("Help"))
        return std::make_unique<Help>();
    if (kind == QLatin1String("Patterns"))
        return std::make_unique<Patterns>();
    if (kind == QLatin1String("Links"))
        return std::make_unique<Links>();
    if (kind == QLatin1String("selfTest"))
        return std::make_unique<selfTest>();
    return nullptr;
}

// The bytes of a file under resources/ in the source tree.
inline QByteArray resourceFileBytes(const char *name)
{
    QFile file(QFINDTESTDATA(QStringLiteral("../../resources/") + QLatin1String(name)));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}
