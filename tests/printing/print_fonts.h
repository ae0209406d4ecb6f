// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The faces this machine gives the print fonts, measured as the printer
// measures them, so that expected positions hold whichever metric-compatible
// family fontconfig picks.

#include <QString>

class QFont;

struct PrintFont
{
    QString family; // as the font database names it, foundry left off
    double ascent = 0;
    double descent = 0;
    double leading = 0;

    // Where the layout starts the line below: faces with a negative leading
    // stack their lines closer than ascent + descent.
    double lineStep() const { return ascent + descent - overhang(); }
    // How far a line's box reaches into the line below.
    double overhang() const { return leading < 0 ? -leading : 0; }

    // The PDF names a face by its PostScript name, which starts with the
    // family name without spaces ("Liberation Mono" -> "LiberationMono-Bold").
    bool namesPdfFont(const QString &pdfName) const;
};

PrintFont resolvedPrintFont(const QString &family, double pointSize = 10, bool bold = true);
PrintFont resolvedPrintFont(const QFont &font);
