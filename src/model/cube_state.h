// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 54 stickers of the cube: six faces of nine, each face indexed 3r + c as
// seen from outside the cube with the Top edge up (the Top seen from above
// with its row 2 along the Front, the Bottom seen from below with its row 0
// along the Front, the Back seen from behind).

#include <QRgb>

#include <array>
#include <cstdint>

namespace cube {

using Colour = QRgb;
using FaceArray = std::array<Colour, 9>;

// The order in which the net is painted and the start position is laid out.
enum Face : std::uint8_t { Front, Left, Right, Top, Bottom, Back };
inline constexpr int FaceCount = 6;
inline constexpr int StickerCount = FaceCount * 9;

inline constexpr std::array<Face, FaceCount> AllFaces = {Front, Left, Right, Top, Bottom, Back};

constexpr std::uint8_t sticker(Face face, int index)
{
    return static_cast<std::uint8_t>(face * 9 + index);
}

// How a face's own nine entries move: entry i takes the old entry source[i].
enum class Turn : std::uint8_t { None, Clockwise, CounterClockwise, Half };

constexpr std::array<std::uint8_t, 9> turnSource(Turn turn)
{
    switch (turn) {
    case Turn::Clockwise: return {6, 3, 0, 7, 4, 1, 8, 5, 2};
    case Turn::CounterClockwise: return {2, 5, 8, 1, 4, 7, 0, 3, 6};
    case Turn::Half: return {8, 7, 6, 5, 4, 3, 2, 1, 0};
    case Turn::None: break;
    }
    return {0, 1, 2, 3, 4, 5, 6, 7, 8};
}

// A face array turned in its own plane, as seen from outside that face.
constexpr FaceArray turned(const FaceArray &face, Turn turn)
{
    const auto source = turnSource(turn);
    FaceArray result{};
    for (int i = 0; i < 9; ++i)
        result[i] = face[source[i]];
    return result;
}

struct CubeState
{
    std::array<Colour, StickerCount> stickers{};

    constexpr Colour at(Face face, int index) const { return stickers[sticker(face, index)]; }
    constexpr void set(Face face, int index, Colour colour) { stickers[sticker(face, index)] = colour; }

    constexpr FaceArray face(Face f) const
    {
        FaceArray result{};
        for (int i = 0; i < 9; ++i)
            result[i] = at(f, i);
        return result;
    }
    constexpr void setFace(Face f, const FaceArray &colours)
    {
        for (int i = 0; i < 9; ++i)
            set(f, i, colours[i]);
    }

    friend constexpr bool operator==(const CubeState &, const CubeState &) = default;
};

} // namespace cube
