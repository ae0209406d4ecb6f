// SPDX-License-Identifier: GPL-3.0-or-later
#include "sample_texts.h"

#include <QStringList>

QString lineName(int i)
{
    // The number is zero-padded to three digits, so lineName(7) is "line007". Above 999 the number
    // simply grows wider.
    return QStringLiteral("line%1").arg(i, 3, 10, QLatin1Char('0'));
}

QString plainLines(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << lineName(i);
    return lines.join(QLatin1Char('\n'));
}

QString longParagraphs(int count)
{
    QStringList paragraphs;
    for (int p = 0; p < count; ++p) {
        QStringList words;
        for (int w = 0; w < 60; ++w)
            words << QStringLiteral("w%1x%2").arg(p).arg(w);
        paragraphs << words.join(QLatin1Char(' '));
    }
    return paragraphs.join(QLatin1Char('\n'));
}

QString paragraph(const QString &prefix, int words)
{
    QStringList list;
    for (int w = 0; w < words; ++w)
        list << prefix + QString::number(w);
    return list.join(QLatin1Char(' '));
}

QString htmlParagraph(const QString &text, int pointSize)
{
    // A pointSize of 0 or less adds no font-size and keeps the document's default. A size of 12
    // gives the style "margin:0; font-size:12pt".
    const QString size = pointSize > 0 ? QStringLiteral("; font-size:%1pt").arg(pointSize) : QString();
    return QStringLiteral("<p style=\"margin:0%1\">%2</p>").arg(size, text);
}
