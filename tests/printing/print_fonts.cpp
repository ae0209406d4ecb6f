// SPDX-License-Identifier: GPL-3.0-or-later
#include "print_fonts.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPrinter>
#include <QRawFont>

bool PrintFont::namesPdfFont(const QString &pdfName) const
{
    QString compact = family;
    compact.remove(QLatin1Char(' '));
    // Spaces are removed to match the PostScript form of the name. An empty family is refused,
    // since every name starts with an empty string.
    return !compact.isEmpty() && pdfName.startsWith(compact);
}

PrintFont resolvedPrintFont(const QString &family, double pointSize, bool bold)
{
    QFont font(family);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return resolvedPrintFont(font);
}

PrintFont resolvedPrintFont(const QFont &font)
{
    // The commands print at one device pixel to the point.
    QPrinter printer;
    printer.setResolution(72);
    const QFontMetricsF metrics(font, &printer);
    // The family comes from the raw font actually resolved for the request, not from the family
    // asked for. The metrics are measured against the 72 dpi printer.
    return {QRawFont::fromFont(font).familyName(), metrics.ascent(), metrics.descent(), metrics.leading()};
}
