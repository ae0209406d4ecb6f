// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window/arrow_canvas.h"

#include <QPainter>

// The canvas takes no keyboard focus and lets every mouse event pass through to the widgets
// beneath it.
ArrowCanvas::ArrowCanvas(int index, QWidget *parent) : QWidget(parent), m_index(index)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Indices map in groups: 0 to 2 up, 3 to 5 right, 6 to 8 down, 9 to 14 left, 15 to 17 right; any
// other index, such as 18 or -1, gets an empty string, and paintEvent then draws nothing visible.
QString ArrowCanvas::glyph(int index)
{
    if (index >= 0 && index <= 2)
        return QStringLiteral("\u2191");
    if (index >= 3 && index <= 5)
        return QStringLiteral("\u2192");
    if (index >= 6 && index <= 8)
        return QStringLiteral("\u2193");
    if (index >= 9 && index <= 14)
        return QStringLiteral("\u2190");
    if (index >= 15 && index <= 17)
        return QStringLiteral("\u2192");
    return {};
}

void ArrowCanvas::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(20);
    p.setFont(font);
    p.setPen(Qt::black);
    const QString text = glyph(m_index);
    // Centred in 20 pixels on every canvas, the 22-pixel ones too.
    const int x = (20 - p.fontMetrics().horizontalAdvance(text)) / 2;
    // The y of 18 is the text baseline; for an arrow 12 pixels wide, x = (20 - 12) / 2 = 4.
    p.drawText(x, 18, text);
}
