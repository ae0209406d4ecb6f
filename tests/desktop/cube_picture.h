// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a player sees of the game in a screenshot of the main window's
// 600 x 530 content area: the colour at the centre of each of the 54 net
// ovals, and the move counter's box.

#include <QImage>
#include <QRect>
#include <QString>

#include <array>

struct CubePicture
{
    static constexpr int StickerCount = 54;

    // Faces in the order Front, Left, Right, Top, Bottom, Back; the nine
    // cells of each in screen reading order.
    std::array<QRgb, StickerCount> stickers{};
    QImage counter;

    static CubePicture read(const QImage &content);

    // Every face in its own start colour: the cube as Reset leaves it.
    bool showsStartPosition() const;
    // One letter per sticker, face by face ("F:OOOOOOOOO L:WWW..."), for
    // failure messages; "?" for a colour that is no sticker colour.
    QString describe() const;
};

// Where things stand in the content area.
namespace contentPlaces {
QPoint moveButton(int number); // centre of the button of move 1 to 24
inline constexpr QPoint Undo{70, 465};
inline constexpr QPoint Reset{70, 497};
inline constexpr QPoint Scramble{119, 402};
// Inside the counter's border, so that a focus frame does not count.
inline constexpr QRect CounterText{56, 426, 31, 18};
} // namespace contentPlaces
