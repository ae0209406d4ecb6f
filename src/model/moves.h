// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 24 moves: each a fixed permutation of the 54 stickers, with its number
// (painted on its button, written in the click log), its name (the name of
// its button), the name of the move that reverses it and what it does.

#include "model/cube_state.h"

#include <QAnyStringView>

#include <array>
#include <cstdint>
#include <optional>

namespace cube {

// New sticker i takes the colour that sticker source[i] held before the move.
struct Permutation
{
    std::array<std::uint8_t, StickerCount> source{};

    constexpr Permutation()
    {
        for (int i = 0; i < StickerCount; ++i)
            source[i] = static_cast<std::uint8_t>(i);
    }

    // Three stickers of one face take the old colours of three of another,
    // paired position by position.
    constexpr Permutation strip(Face to, std::array<int, 3> toIndices, Face from, std::array<int, 3> fromIndices) const
    {
        Permutation p = *this;
        for (int k = 0; k < 3; ++k)
            p.source[sticker(to, toIndices[k])] = sticker(from, fromIndices[k]);
        return p;
    }

    // A whole face takes the old colours of another face, turned on the way.
    constexpr Permutation carry(Face to, Face from, Turn turn = Turn::None) const
    {
        Permutation p = *this;
        const auto turnFrom = turnSource(turn);
        for (int i = 0; i < 9; ++i)
            p.source[sticker(to, i)] = sticker(from, turnFrom[i]);
        return p;
    }

    // A face turns its own stickers in place.
    constexpr Permutation spin(Face face, Turn turn) const { return carry(face, face, turn); }

    friend constexpr bool operator==(const Permutation &, const Permutation &) = default;
};

constexpr CubeState applied(const CubeState &state, const Permutation &move)
{
    CubeState next;
    for (int i = 0; i < StickerCount; ++i)
        next.stickers[i] = state.stickers[move.source[i]];
    return next;
}

struct Move
{
    int number;              // 1 to 24
    const char *name;        // the button's name
    const char *inverseName; // pushed on the undo stack after the move
    const char *description; // what it does, in words a screen reader speaks
    Permutation permutation;
};

inline constexpr int MoveCount = 24;

// The catalogue, in move-number order: catalogue()[n - 1] is move n.
const std::array<Move, MoveCount> &catalogue();

const Move &moveByNumber(int number);                     // number must be 1 to 24
int inverseNumber(int number);                            // the move that reverses move `number`
std::optional<int> moveNumberByName(QAnyStringView name); // ignores letter case

} // namespace cube
