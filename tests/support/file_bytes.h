// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A file's whole content in and out, for tests that set up and check files.

#include <QByteArray>
#include <QFile>
#include <QString>

// The file's bytes, or "<unreadable>" when it cannot be opened.
inline QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

inline bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}
