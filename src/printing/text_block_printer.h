// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Prints a styled text in blocks of whole lines: the text is laid out once at
// the block width, and each block ends at a line boundary, never through a line.

#include <QColor>
#include <QPointF>
#include <QTextDocument>

#include <memory>
#include <optional>
#include <vector>

class QFont;
class QPainter;
class QPaintDevice;

class TextBlockPrinter
{
public:
    // The text is copied, so the source may change or go away while printing
    // yields to the event loop. defaultFont replaces the text's own default font.
    TextBlockPrinter(const QTextDocument &source, QPaintDevice &device, double width,
                     const std::optional<QFont> &defaultFont, QColor textColor);

    bool atEnd() const;

    // Draws the next lines whose total height fits maxHeight with the block's
    // top-left at topLeft. A single line taller than maxHeight is drawn alone,
    // so that printing always moves on.
    void drawNextBlock(QPainter &painter, QPointF topLeft, double maxHeight);

private:
    struct Line
    {
        double top;
        double bottom;    // where the line below it may start
        double inkBottom; // the full height the layout draws, which may reach past bottom
    };

    struct Cut
    {
        double bottom; // lowest point of this page's block
        double next;   // where the next page's block starts
    };
    Cut blockEnd(double maxHeight) const;

    std::unique_ptr<QTextDocument> m_document;
    std::vector<Line> m_lines;
    QColor m_textColor;
    double m_next = 0;        // document y where the next block starts
    double m_drawnBottom = 0; // lowest inkBottom drawn so far
};
