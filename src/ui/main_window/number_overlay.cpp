// SPDX-License-Identifier: GPL-3.0-or-later
// The move numbers on the buttons: painted once, when the window opens, into
// a transparent layer over the content area.

#include "ui/main_window/overlay_layer.h"
#include "ui/main_window/window1.h"

namespace {

struct NumberText
{
    const char *text;
    int x, y; // layer coordinates: from the bottom-left corner, y up
};

// Fixed points that assume the 530-pixel-high content area; each lands a few
// pixels into its button, one-digit numbers further in than two-digit ones.
constexpr NumberText Numbers[24] = {
    {"1", 266, 332},  {"2", 296, 332},  {"3", 325, 332},  {"7", 325, 212},  {"8", 296, 212},  {"9", 266, 212},
    {"4", 356, 301},  {"5", 356, 271},  {"6", 356, 241},  {"10", 232, 241}, {"11", 232, 270}, {"12", 232, 299},
    {"13", 231, 395}, {"14", 231, 425}, {"15", 231, 455}, {"16", 351, 455}, {"17", 351, 425}, {"18", 351, 395},
    {"19", 416, 172}, {"20", 416, 144}, {"21", 416, 114}, {"22", 416, 84},  {"23", 416, 56},  {"24", 416, 28},
};

} // namespace

void Window1::doOverlay()
{
    if (w)
        w->deleteLater();
    w = new OverlayLayer(m_content);
    w->AttachToWindow(m_content);
    w->show();
    draw();
}

void Window1::draw()
{
    const QRectF whole = makeOverlayRect(0, 0, ContentWidth, ContentHeight);
    OverlayContext g = w->Context();
    g.ClearRect(whole);
    g.SetRGBFillColor(c.redF(), c.greenF(), c.blueF(), t / 255.0);
    g.FillRect(whole);
    g.SetRGBFillColor(0, 0, 0, 1);
    g.SelectFont(QStringLiteral("Arial"), 12, 1);
    for (const NumberText &n : Numbers)
        g.ShowTextAtPoint(QLatin1StringView(n.text), n.x, n.y);
    g.Flush();
}
