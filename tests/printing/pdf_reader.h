// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads printed PDF files back with poppler's command line tools.

#include <QPointF>
#include <QString>
#include <QStringList>

#include <vector>

struct PdfWord
{
    QString text;
    double xMin = 0;
    double yMin = 0;
    double xMax = 0;
    double yMax = 0;
};

struct PdfPage
{
    double width = 0;
    double height = 0;
    std::vector<PdfWord> words;
};

// Word boxes in points from the page's top-left corner.
std::vector<PdfPage> readPdfWords(const QString &pdfPath);

// The base font names (subset prefixes removed) that pdffonts lists.
QStringList pdfFontNames(const QString &pdfPath);

// Word boxes are moved into printable-area coordinates and given their
// baseline, yMax less the font's descent.
struct PlacedWord
{
    QString text;
    double x = 0;
    double baseline = 0;
    double top = 0;
    double right = 0;
};
std::vector<PlacedWord> placeWords(const PdfPage &page, QPointF printableOrigin, double descent);

// Pages placed by a word drawn at a known point of the page's own layout:
// its x gives the scale of a page shrunk to fit its paper, its box bottom the
// descent the PDF gives its face. That descent may differ from the layout's
// by up to a point (the Type 1 URW faces), and is not known at all for the
// printer's own font that a page setup leaves in place.
struct ScaledPages
{
    std::vector<std::vector<PlacedWord>> pages; // empty without the anchor on page 1
    double scale = 1;
    double descent = 0;
};
ScaledPages placeByAnchor(const std::vector<PdfPage> &pdf, QPointF printableOrigin, const QString &anchor,
                          QPointF anchorAt);

// Words whose baseline is at y, left to right.
std::vector<PlacedWord> wordsOnBaseline(const std::vector<PlacedWord> &words, double y);

// The words on baseline y that start at or right of x, joined by single spaces.
QString textFrom(const std::vector<PlacedWord> &words, double y, double x);

// pdftotext takes a word's box from the PDF's font descriptor, which may
// round the face's descent differently from the layout by a few tenths.
constexpr double PositionTolerance = 0.6;
