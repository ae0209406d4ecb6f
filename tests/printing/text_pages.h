// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads a printed help or patterns page back: its body lines and its footer.
// Words are expected placed with descent 0, so that a word's baseline is its
// box bottom.

#include "pdf_reader.h"
#include "print_fonts.h"

#include <QString>

#include <functional>
#include <vector>

// The footer's boxes reach below 720; the body's stay above the block's end.
// The layout also hands each page the line above the block, which the
// painter's clip keeps off the paper: its box ends at the block's top.
constexpr double BodyBoxBottom = 715;
constexpr double HiddenBoxBottom = 36 + 6;

std::vector<PlacedWord> bodyOf(const std::vector<PlacedWord> &words);

// The footer's words, left to right, on a page drawn at scale.
std::vector<PlacedWord> footerOf(const std::vector<PlacedWord> &words, double scale = 1);

QString joined(const std::vector<PlacedWord> &words);

// A PDF's font descriptor may round a face's descent differently from the
// layout: by up to 0.8 points at 26 points for the Type 1 URW faces.
constexpr double LineTolerance = 1;

// A printed line of the body, measured with the metrics of its face.
struct PrintedLine
{
    double baseline;
    const PrintFont *font;
    double top() const { return baseline - font->ascent; }
    double bottom() const { return top() + font->lineStep(); }
};

// The body's lines, top to bottom; faceOf tells the face a word is printed in.
std::vector<PrintedLine> linesOf(const std::vector<PlacedWord> &body,
                                 const std::function<const PrintFont &(const QString &word)> &faceOf);
