// SPDX-License-Identifier: GPL-3.0-or-later
#include "cube_picture.h"

#include <QColor>

namespace {

// One face of the net: the letter describe writes for it, the top-left of its first cell, and the
// colour its nine stickers show at the start.
struct FaceBlock
{
    char letter;
    QPoint topLeft; // of the block's first cell; cells on a 29-pixel pitch
    QRgb start;
};

// The same order as CubePicture::stickers.
constexpr std::array<FaceBlock, 6> Blocks = {{
    {'F', {255, 211}, 0xffff9400}, // orange
    {'L', {94, 211}, 0xffffffff},  // white
    {'R', {421, 211}, 0xff0000ff}, // blue
    {'T', {255, 56}, 0xff00ff00},  // green
    {'B', {255, 366}, 0xffffff00}, // yellow
    {'K', {94, 56}, 0xffff0000},   // red (the Back)
}};

struct Named
{
    char letter;
    QRgb colour;
};
// The letter describe writes for each sticker colour; a sticker near none of them reads '?'.
constexpr Named StickerColours[] = {
    {'O', 0xffff9400}, {'W', 0xffffffff}, {'B', 0xff0000ff}, {'G', 0xff00ff00}, {'Y', 0xffffff00}, {'R', 0xffff0000},
};

// The centre of an oval is plain fill; a little slack covers a screen that
// rounds colours.
bool near(QRgb a, QRgb b)
{
    // Red, green and blue may each differ by up to 8; alpha is not compared.
    return qAbs(qRed(a) - qRed(b)) <= 8 && qAbs(qGreen(a) - qGreen(b)) <= 8 && qAbs(qBlue(a) - qBlue(b)) <= 8;
}

} // namespace

CubePicture CubePicture::read(const QImage &content)
{
    CubePicture p;
    for (std::size_t face = 0; face < Blocks.size(); ++face) {
        for (int cell = 0; cell < 9; ++cell) {
            // Centres lie 15 pixels into each cell, column cell % 3 and row cell / 3; the middle
            // cell 4 of face F is read at (255 + 44, 211 + 44) = (299, 255).
            const QPoint centre = Blocks[face].topLeft + QPoint(29 * (cell % 3) + 15, 29 * (cell / 3) + 15);
            // Filled face by face, nine cells each, so sticker i belongs to Blocks[i / 9].
            p.stickers[face * 9 + std::size_t(cell)] = content.pixel(centre);
        }
    }
    // The counter is kept as an image, compared whole rather than read as digits.
    p.counter = content.copy(contentPlaces::CounterText);
    return p;
}

bool CubePicture::showsStartPosition() const
{
    for (std::size_t i = 0; i < stickers.size(); ++i) {
        if (!near(stickers[i], Blocks[i / 9].start))
            return false;
    }
    return true;
}

QString CubePicture::describe() const
{
    QString text;
    for (std::size_t face = 0; face < Blocks.size(); ++face) {
        if (face > 0)
            text += QLatin1Char(' ');
        text += QLatin1Char(Blocks[face].letter);
        text += QLatin1Char(':');
        for (std::size_t cell = 0; cell < 9; ++cell) {
            char letter = '?';
            // Every colour is tried; where more than one lies near, the last in the table wins.
            for (const Named &n : StickerColours) {
                if (near(stickers[face * 9 + cell], n.colour))
                    letter = n.letter;
            }
            text += QLatin1Char(letter);
        }
    }
    return text;
}

QPoint contentPlaces::moveButton(int number)
{
    static constexpr std::array<QPoint, 24> topLefts = {{
        {260, 183}, {289, 183}, {318, 183}, {349, 214}, {349, 244}, {350, 274}, {318, 303}, {289, 303},
        {260, 303}, {229, 274}, {229, 245}, {229, 216}, {229, 119}, {229, 90},  {228, 60},  {349, 60},
        {349, 90},  {349, 119}, {413, 343}, {413, 371}, {413, 401}, {413, 431}, {413, 459}, {413, 487},
    }};
    // number must be 1 to 24, since std::array's [] does no bounds check; the 10-pixel offset
    // moves a top-left to the centre.
    return topLefts[std::size_t(number - 1)] + QPoint(10, 10);
}
