// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window/isometric_canvas.h"

#include <QPainter>

namespace isometric {

// Hand-placed corners: the Top's P1 to P4 are left, top, right and bottom
// corners; the Left's and Front's are upper-left, upper-right, lower-right and
// lower-left. They do not tile exactly; the heavy lines cover the seams.
const std::array<Quad, 27> Stickers = {{
    // Top
    {{{2, 29}, {25, 21}, {41, 29}, {18, 39}}},
    {{{25, 21}, {49, 12}, {66, 19}, {42, 29}}},
    {{{49, 11}, {69, 3}, {86, 10}, {66, 19}}},
    {{{19, 39}, {41, 30}, {62, 41}, {39, 52}}},
    {{{43, 29}, {65, 20}, {86, 30}, {64, 40}}},
    {{{65, 19}, {87, 11}, {107, 21}, {87, 30}}},
    {{{40, 53}, {63, 41}, {84, 51}, {60, 64}}},
    {{{64, 40}, {88, 30}, {109, 40}, {85, 52}}},
    {{{87, 30}, {108, 21}, {129, 30}, {111, 39}}},
    // Left
    {{{2, 29}, {20, 41}, {21, 68}, {3, 59}}},
    {{{19, 41}, {40, 53}, {40, 80}, {19, 69}}},
    {{{38, 53}, {63, 65}, {64, 92}, {40, 82}}},
    {{{3, 60}, {21, 69}, {21, 95}, {4, 85}}},
    {{{21, 71}, {40, 81}, {41, 108}, {21, 96}}},
    {{{40, 83}, {64, 94}, {66, 120}, {41, 109}}},
    {{{5, 86}, {22, 97}, {21, 119}, {6, 108}}},
    {{{22, 98}, {41, 109}, {41, 132}, {22, 118}}},
    {{{41, 109}, {64, 123}, {65, 146}, {42, 132}}},
    // Front
    {{{59, 66}, {86, 53}, {86, 83}, {61, 95}}},
    {{{86, 53}, {110, 41}, {110, 71}, {86, 81}}},
    {{{109, 42}, {130, 30}, {130, 60}, {109, 70}}},
    {{{61, 94}, {85, 83}, {85, 111}, {61, 123}}},
    {{{85, 84}, {108, 71}, {109, 97}, {86, 109}}},
    {{{109, 71}, {131, 59}, {131, 88}, {110, 96}}},
    {{{62, 122}, {84, 112}, {85, 136}, {63, 146}}},
    {{{85, 111}, {109, 99}, {110, 122}, {84, 135}}},
    {{{109, 99}, {131, 87}, {131, 110}, {110, 121}}},
}};

const std::array<std::array<QPoint, 2>, 21> Lines = {{
    // Outline
    {{{0, 29}, {68, 2}}},
    {{{68, 2}, {127, 30}}},
    {{{127, 30}, {127, 111}}},
    {{{127, 111}, {60, 147}}},
    {{{60, 147}, {3, 107}}},
    {{{3, 107}, {0, 29}}},
    // Edges where the faces meet
    {{{0, 29}, {57, 65}}},
    {{{57, 65}, {127, 30}}},
    {{{57, 65}, {60, 147}}},
    // Top rows and columns
    {{{16, 39}, {85, 10}}},
    {{{37, 52}, {105, 20}}},
    {{{84, 52}, {22, 20}}},
    {{{108, 40}, {46, 11}}},
    // Left rows and columns
    {{{2, 58}, {58, 94}}},
    {{{2, 85}, {58, 121}}},
    {{{16, 40}, {20, 118}}},
    {{{36, 53}, {39, 132}}},
    // Front rows and columns
    {{{58, 95}, {127, 60}}},
    {{{59, 123}, {127, 87}}},
    {{{83, 51}, {82, 135}}},
    {{{107, 39}, {107, 121}}},
}};

} // namespace isometric

IsometricCanvas::IsometricCanvas(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void IsometricCanvas::setSnapshot(const cube::Snapshot &snapshot)
{
    m_snapshot = snapshot;
    update();
}

void IsometricCanvas::paintEvent(QPaintEvent *)
{
    const std::array<const cube::FaceArray *, 3> faces = {&m_snapshot.ThisTop, &m_snapshot.ThisLeft,
                                                          &m_snapshot.ThisFront};
    QPainter p(this);
    // Unscaled, an aliased line of odd width covers whole pixels and stands
    // the odd pixel right of and below its centre: the heavy outline at
    // x = 127 covers 124 to 130, up to the canvas's edge at 131, where the
    // right-hand stickers end. Scaled, the same line sits on its centre, and
    // the stickers' last half pixel showed beside it. Shifting the lines by
    // that half pixel draws the picture of scale 1 at every scale.
    const QPointF lineShift = devicePixelRatioF() == 1.0 ? QPointF() : QPointF(0.5, 0.5);
    // Each outline takes the colour of the sticker painted before it (black
    // for the first), as the picture has always been drawn.
    QColor current = Qt::black;
    for (int k = 0; k < 27; ++k) {
        const auto &quad = isometric::Stickers[std::size_t(k)];
        p.setPen(current);
        p.setBrush(Qt::NoBrush);
        p.translate(lineShift);
        p.drawPolygon(quad.data(), 4);
        p.translate(-lineShift);
        current = QColor::fromRgb((*faces[std::size_t(k / 9)])[std::size_t(k % 9)]);
        p.setPen(Qt::NoPen);
        p.setBrush(current);
        p.drawPolygon(quad.data(), 4);
    }
    p.setPen(QPen(Qt::black, 7));
    p.translate(lineShift);
    for (const auto &line : isometric::Lines)
        p.drawLine(line[0], line[1]);
}
