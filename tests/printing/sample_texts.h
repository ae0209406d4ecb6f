// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Texts for the help and patterns prints, built so that every printed word
// can be told apart and found again in the PDF.

#include <QString>

// "line001", "line002", ...
QString lineName(int i);

// lineName(1) to lineName(count), one a line.
QString plainLines(int count);

// Paragraphs of 60 words "w<p>x<w>", long enough to wrap at any block width.
QString longParagraphs(int count);

// One paragraph of words prefix0, prefix1, ...
QString paragraph(const QString &prefix, int words);

// A paragraph without margins, at the given size or the default one.
QString htmlParagraph(const QString &text, int pointSize = 0);
