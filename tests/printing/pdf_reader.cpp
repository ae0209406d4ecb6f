// SPDX-License-Identifier: GPL-3.0-or-later
#include "pdf_reader.h"

#include <QProcess>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

QString runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString unescape(QString text)
{
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    text.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    text.replace(QStringLiteral("&apos;"), QStringLiteral("'"));
    // "&amp;" is replaced last, so a text such as "&amp;lt;" becomes "&lt;" and is not decoded a
    // second time into "<".
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return text;
}

} // namespace

std::vector<PdfPage> readPdfWords(const QString &pdfPath)
{
    // With -bbox and "-" as the output file, pdftotext writes to standard output an HTML page with
    // one <page> element per page and one <word> element per line, each word with its box in
    // points.
    const QString html = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdfPath, QStringLiteral("-")});
    static const QRegularExpression pageRe(QStringLiteral(R"re(<page width="([\d.]+)" height="([\d.]+)">)re"));
    static const QRegularExpression wordRe(
        QStringLiteral(R"re(<word xMin="([\d.-]+)" yMin="([\d.-]+)" xMax="([\d.-]+)" yMax="([\d.-]+)">(.*)</word>)re"));

    std::vector<PdfPage> pages;
    // Parsing goes line by line. Each page match starts a new page, and each word line joins the
    // most recent page, so word lines that come before any page are dropped.
    for (const QString &line : html.split(QLatin1Char('\n'))) {
        if (const auto m = pageRe.match(line); m.hasMatch()) {
            pages.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), {}});
        } else if (const auto w = wordRe.match(line); w.hasMatch() && !pages.empty()) {
            pages.back().words.push_back({unescape(w.captured(5)), w.captured(1).toDouble(), w.captured(2).toDouble(),
                                          w.captured(3).toDouble(), w.captured(4).toDouble()});
        }
    }
    return pages;
}

QStringList pdfFontNames(const QString &pdfPath)
{
    const QString table = runTool(QStringLiteral("pdffonts"), {pdfPath});
    QStringList names;
    const QStringList lines = table.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (qsizetype i = 2; i < lines.size(); ++i) { // two heading lines
        QString name = lines[i].section(QLatin1Char(' '), 0, 0);
        // A subset font's name begins with a six-letter tag and a "+". Only a "+" at index 6 is
        // taken as that prefix, so "ABCDEF+LiberationMono-Bold" becomes "LiberationMono-Bold" and
        // other names stay whole.
        if (const qsizetype plus = name.indexOf(QLatin1Char('+')); plus == 6)
            name = name.mid(plus + 1);
        names << name;
    }
    return names;
}

// x, top and right are only shifted by the printable origin. The baseline is yMax less the
// descent, then shifted the same way. With a descent of 0 the baseline is simply the box's bottom.
std::vector<PlacedWord> placeWords(const PdfPage &page, QPointF printableOrigin, double descent)
{
    std::vector<PlacedWord> placed;
    for (const PdfWord &word : page.words)
        placed.push_back({word.text, word.xMin - printableOrigin.x(), word.yMax - descent - printableOrigin.y(),
                          word.yMin - printableOrigin.y(), word.xMax - printableOrigin.x()});
    return placed;
}

ScaledPages placeByAnchor(const std::vector<PdfPage> &pdf, QPointF printableOrigin, const QString &anchor,
                          QPointF anchorAt)
{
    ScaledPages placed;
    if (pdf.empty())
        return placed;
    // Page 1 is placed with no descent so that the anchor's baseline is its raw box bottom, from
    // which the PDF's own descent is then worked out.
    const auto boxes = placeWords(pdf.front(), printableOrigin, 0);
    const auto found = std::find_if(boxes.begin(), boxes.end(), [&](const PlacedWord &w) { return w.text == anchor; });
    // anchorAt.x() divides the scale below, so it must be positive. Without the anchor, or with
    // that x, the result keeps scale 1 and has no pages.
    if (found == boxes.end() || anchorAt.x() <= 0)
        return placed;
    // Example: an anchor laid out at x 100 and found at x 50 gives a scale of 0.5. If its box
    // bottom is at 62 and anchorAt.y() is 120, the descent is 62 − 120 × 0.5 = 2, which every
    // page's words then lose from their yMax.
    placed.scale = found->x / anchorAt.x();
    placed.descent = found->baseline - anchorAt.y() * placed.scale;
    for (const PdfPage &page : pdf)
        placed.pages.push_back(placeWords(page, printableOrigin, placed.descent));
    return placed;
}

std::vector<PlacedWord> wordsOnBaseline(const std::vector<PlacedWord> &words, double y)
{
    std::vector<PlacedWord> line;
    std::copy_if(words.begin(), words.end(), std::back_inserter(line),
                 [y](const PlacedWord &w) { return std::abs(w.baseline - y) < PositionTolerance; });
    std::sort(line.begin(), line.end(), [](const PlacedWord &a, const PlacedWord &b) { return a.x < b.x; });
    return line;
}

QString textFrom(const std::vector<PlacedWord> &words, double y, double x)
{
    QStringList parts;
    for (const PlacedWord &w : wordsOnBaseline(words, y))
        if (w.x > x - PositionTolerance)
            parts << w.text;
    return parts.join(QLatin1Char(' '));
}
