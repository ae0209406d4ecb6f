// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_pages.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

// Keeps words whose baseline lies strictly between 42 and 715, in input order. The clipped line
// above the block ends exactly at 42, so it drops out. These bounds are not scaled.
std::vector<PlacedWord> bodyOf(const std::vector<PlacedWord> &words)
{
    std::vector<PlacedWord> body;
    std::copy_if(words.begin(), words.end(), std::back_inserter(body),
                 [](const PlacedWord &w) { return w.baseline > HiddenBoxBottom && w.baseline < BodyBoxBottom; });
    return body;
}

std::vector<PlacedWord> footerOf(const std::vector<PlacedWord> &words, double scale)
{
    std::vector<PlacedWord> footer;
    // The 715 bound scales with the page: at scale 0.5, words from baseline 357.5 down count.
    // Sorting by x lets joined() read them left to right.
    std::copy_if(words.begin(), words.end(), std::back_inserter(footer),
                 [scale](const PlacedWord &w) { return w.baseline >= BodyBoxBottom * scale; });
    std::sort(footer.begin(), footer.end(), [](const PlacedWord &a, const PlacedWord &b) { return a.x < b.x; });
    return footer;
}

QString joined(const std::vector<PlacedWord> &words)
{
    QStringList texts;
    for (const PlacedWord &w : words)
        texts << w.text;
    return texts.join(QLatin1Char(' '));
}

std::vector<PrintedLine> linesOf(const std::vector<PlacedWord> &body,
                                 const std::function<const PrintFont &(const QString &word)> &faceOf)
{
    std::vector<PrintedLine> lines;
    for (const PlacedWord &w : body) {
        const PrintFont &font = faceOf(w.text);
        // Subtracting the descent gives the real baseline. The face's address is kept, so faceOf
        // must return a font that outlives the lines.
        const double baseline = w.baseline - font.descent;
        // A word within 1 point of any line found so far joins it: baselines 100.0 and 100.6 make
        // one line, and 101.2 makes a second.
        if (std::none_of(lines.begin(), lines.end(),
                         [&](const PrintedLine &l) { return std::abs(l.baseline - baseline) < LineTolerance; }))
            lines.push_back({baseline, &font});
    }
    std::sort(lines.begin(), lines.end(),
              [](const PrintedLine &a, const PrintedLine &b) { return a.baseline < b.baseline; });
    return lines;
}
