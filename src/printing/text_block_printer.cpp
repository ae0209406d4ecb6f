// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/text_block_printer.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>
#include <limits>

namespace {

// Line positions come out of the layout in 1/64 steps; this is well below
// any line height and well above rounding noise.
constexpr double Slack = 0.25;

} // namespace

TextBlockPrinter::TextBlockPrinter(const QTextDocument &source, QPaintDevice &device, double width,
                                   const std::optional<QFont> &defaultFont, QColor textColor)
    : m_document(source.clone()), m_textColor(textColor)
{
    // Laid out against the printer so that font metrics are the printed ones,
    // not the screen's.
    m_document->documentLayout()->setPaintDevice(&device);
    if (defaultFont)
        m_document->setDefaultFont(*defaultFont);
    m_document->setDocumentMargin(0);
    m_document->setTextWidth(width);

    const QAbstractTextDocumentLayout *layout = m_document->documentLayout();
    for (QTextBlock block = m_document->begin(); block.isValid(); block = block.next()) {
        const QTextLayout *lines = block.layout();
        if (!lines || !block.isVisible())
            continue;
        const double blockTop = layout->blockBoundingRect(block).top();
        for (int i = 0; i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            const double top = blockTop + line.y();
            const double inkBottom = top + line.height();
            // Faces whose ascent and descent add up to more than their line
            // spacing (a negative leading) stack their lines closer than
            // their height. The line below starts where the spacing ends, so
            // that is the boundary a page may end on; otherwise every line of
            // a paragraph would seem to run through the next one.
            double bottom = inkBottom + std::min(0.0, line.leading());
            if (i + 1 < lines->lineCount())
                bottom = std::min(bottom, blockTop + lines->lineAt(i + 1).y());
            m_lines.push_back({top, std::max(top + 1, bottom), inkBottom});
        }
    }
    std::sort(m_lines.begin(), m_lines.end(), [](const Line &a, const Line &b) { return a.top < b.top; });
}

bool TextBlockPrinter::atEnd() const
{
    return std::none_of(m_lines.begin(), m_lines.end(),
                        [this](const Line &line) { return line.bottom > m_next + Slack; });
}

TextBlockPrinter::Cut TextBlockPrinter::blockEnd(double maxHeight) const
{
    // Move the cut up until it runs through no line; lines side by side (in a
    // table) can push it up more than once.
    double cut = m_next + maxHeight;
    for (bool moved = true; moved;) {
        moved = false;
        for (const Line &line : m_lines) {
            if (line.top < cut - Slack && line.bottom > cut + Slack) {
                cut = line.top;
                moved = true;
            }
        }
    }
    if (cut <= m_next + Slack) {
        cut = std::numeric_limits<double>::max();
        for (const Line &line : m_lines)
            if (line.bottom > m_next + Slack)
                cut = std::min(cut, line.bottom);
    }

    // The next page starts where its first line does, not in the space above
    // it: a start that drifts page by page would at some point meet a line's
    // top exactly, and the layout draws a line that touches its rectangle.
    double next = std::numeric_limits<double>::max();
    for (const Line &line : m_lines)
        if (line.top > cut - Slack)
            next = std::min(next, line.top);
    return {cut, next == std::numeric_limits<double>::max() ? cut : next};
}

void TextBlockPrinter::drawNextBlock(QPainter &painter, QPointF topLeft, double maxHeight)
{
    if (atEnd())
        return;
    const auto [bottom, next] = blockEnd(maxHeight);

    // The last line of a page may reach below the cut by its overhang.
    double inkBottom = bottom;
    for (const Line &line : m_lines)
        if (line.top > m_next - Slack && line.top < next - Slack)
            inkBottom = std::max(inkBottom, line.inkBottom);
    // Below everything drawn so far; kept inside the block for the rare line
    // that overhangs a whole page.
    const double clipTop = std::min(std::max(m_next, m_drawnBottom), next - 3 * Slack);

    painter.save();
    painter.translate(topLeft.x(), topLeft.y() - m_next);
    // Only the height is cut: a word too long for the width still prints whole.
    const double wide = 1e6;
    painter.setClipRect(QRectF(-wide, clipTop, 2 * wide, inkBottom - clipTop));

    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, m_textColor);
    // The layout draws the lines that reach into this rectangle by their full
    // height, and also the last line wholly above it, which the painter's
    // clip keeps off the paper. Starting the rectangle below the previous
    // page's overhang keeps that page's last line from counting as reaching in.
    const double drawFrom = clipTop + Slack;
    context.clip = QRectF(-wide, drawFrom, 2 * wide, next - Slack - drawFrom);
    m_document->documentLayout()->draw(&painter, context);
    painter.restore();

    m_next = next;
    m_drawnBottom = std::max(m_drawnBottom, inkBottom);
}
