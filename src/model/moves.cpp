// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/moves.h"

#include <QString>

namespace cube {
namespace {

// Short names for the turn senses the tables below use.
constexpr auto CW = Turn::Clockwise;
constexpr auto CCW = Turn::CounterClockwise;
constexpr auto Half = Turn::Half;
// P is constant, so each chain of strip, spin and carry builds its own Permutation from it and P
// itself stays as it was built.
constexpr Permutation P{};

// Each table reads like the sticker tables it comes from: "Receives" on the
// left, "From (old colours, same order)" on the right. The Back is indexed as
// seen from behind, so column strips pass it upside down.
constexpr std::array<Move, MoveCount> Catalogue = {{
    // Columns up: Front to Top to Back to Bottom.
    {1, "PBF1", "PBF9", "left column up",
     P.strip(Front, {0, 3, 6}, Bottom, {0, 3, 6})
         .strip(Top, {0, 3, 6}, Front, {0, 3, 6})
         .strip(Back, {2, 5, 8}, Top, {6, 3, 0})
         .strip(Bottom, {0, 3, 6}, Back, {8, 5, 2})
         .spin(Left, CCW)},
    {2, "PBF2", "PBF8", "middle column up",
     P.strip(Front, {1, 4, 7}, Bottom, {1, 4, 7})
         .strip(Top, {1, 4, 7}, Front, {1, 4, 7})
         .strip(Back, {1, 4, 7}, Top, {7, 4, 1})
         .strip(Bottom, {1, 4, 7}, Back, {7, 4, 1})},
    {3, "PBF3", "PBF7", "right column up",
     P.strip(Front, {2, 5, 8}, Bottom, {2, 5, 8})
         .strip(Top, {2, 5, 8}, Front, {2, 5, 8})
         .strip(Back, {0, 3, 6}, Top, {8, 5, 2})
         .strip(Bottom, {2, 5, 8}, Back, {6, 3, 0})
         .spin(Right, CW)},
    // Rows to the right: Front to Right to Back to Left.
    {4, "PBF4", "PBF12", "top row to the right",
     P.strip(Front, {0, 1, 2}, Left, {0, 1, 2})
         .strip(Right, {0, 1, 2}, Front, {0, 1, 2})
         .strip(Back, {0, 1, 2}, Right, {0, 1, 2})
         .strip(Left, {0, 1, 2}, Back, {0, 1, 2})
         .spin(Top, CCW)},
    {5, "PBF5", "PBF11", "middle row to the right",
     P.strip(Front, {3, 4, 5}, Left, {3, 4, 5})
         .strip(Right, {3, 4, 5}, Front, {3, 4, 5})
         .strip(Back, {3, 4, 5}, Right, {3, 4, 5})
         .strip(Left, {3, 4, 5}, Back, {3, 4, 5})},
    {6, "PBF6", "PBF10", "bottom row to the right",
     P.strip(Front, {6, 7, 8}, Left, {6, 7, 8})
         .strip(Right, {6, 7, 8}, Front, {6, 7, 8})
         .strip(Back, {6, 7, 8}, Right, {6, 7, 8})
         .strip(Left, {6, 7, 8}, Back, {6, 7, 8})
         .spin(Bottom, CW)},
    // Columns down: Front to Bottom to Back to Top.
    {7, "PBF7", "PBF3", "right column down",
     P.strip(Front, {2, 5, 8}, Top, {2, 5, 8})
         .strip(Top, {2, 5, 8}, Back, {6, 3, 0})
         .strip(Back, {0, 3, 6}, Bottom, {8, 5, 2})
         .strip(Bottom, {2, 5, 8}, Front, {2, 5, 8})
         .spin(Right, CCW)},
    {8, "PBF8", "PBF2", "middle column down",
     P.strip(Front, {1, 4, 7}, Top, {1, 4, 7})
         .strip(Top, {1, 4, 7}, Back, {7, 4, 1})
         .strip(Back, {1, 4, 7}, Bottom, {7, 4, 1})
         .strip(Bottom, {1, 4, 7}, Front, {1, 4, 7})},
    {9, "PBF9", "PBF1", "left column down",
     P.strip(Front, {0, 3, 6}, Top, {0, 3, 6})
         .strip(Top, {0, 3, 6}, Back, {8, 5, 2})
         .strip(Back, {2, 5, 8}, Bottom, {6, 3, 0})
         .strip(Bottom, {0, 3, 6}, Front, {0, 3, 6})
         .spin(Left, CW)},
    // Rows to the left: Front to Left to Back to Right.
    {10, "PBF10", "PBF6", "bottom row to the left",
     P.strip(Front, {6, 7, 8}, Right, {6, 7, 8})
         .strip(Left, {6, 7, 8}, Front, {6, 7, 8})
         .strip(Back, {6, 7, 8}, Left, {6, 7, 8})
         .strip(Right, {6, 7, 8}, Back, {6, 7, 8})
         .spin(Bottom, CCW)},
    {11, "PBF11", "PBF5", "middle row to the left",
     P.strip(Front, {3, 4, 5}, Right, {3, 4, 5})
         .strip(Left, {3, 4, 5}, Front, {3, 4, 5})
         .strip(Back, {3, 4, 5}, Left, {3, 4, 5})
         .strip(Right, {3, 4, 5}, Back, {3, 4, 5})},
    {12, "PBF12", "PBF4", "top row to the left",
     P.strip(Front, {0, 1, 2}, Right, {0, 1, 2})
         .strip(Left, {0, 1, 2}, Front, {0, 1, 2})
         .strip(Back, {0, 1, 2}, Left, {0, 1, 2})
         .strip(Right, {0, 1, 2}, Back, {0, 1, 2})
         .spin(Top, CW)},
    // Layers parallel to the Front; 13 to 15 carry their top edge to the Left.
    {13, "FrontCCW", "FrontCW", "front layer counter-clockwise",
     P.strip(Top, {6, 7, 8}, Right, {0, 3, 6})
         .strip(Left, {2, 5, 8}, Top, {8, 7, 6})
         .strip(Bottom, {0, 1, 2}, Left, {2, 5, 8})
         .strip(Right, {0, 3, 6}, Bottom, {2, 1, 0})
         .spin(Front, CCW)},
    {14, "MidCCW", "MidCW", "middle slice counter-clockwise",
     P.strip(Top, {3, 4, 5}, Right, {1, 4, 7})
         .strip(Left, {1, 4, 7}, Top, {5, 4, 3})
         .strip(Bottom, {3, 4, 5}, Left, {1, 4, 7})
         .strip(Right, {1, 4, 7}, Bottom, {5, 4, 3})},
    // The back layer's names take the sense as seen from behind.
    {15, "BackCW", "BackCCW", "back layer clockwise as seen from behind",
     P.strip(Left, {0, 3, 6}, Top, {2, 1, 0})
         .strip(Bottom, {6, 7, 8}, Left, {0, 3, 6})
         .strip(Right, {2, 5, 8}, Bottom, {8, 7, 6})
         .strip(Top, {0, 1, 2}, Right, {2, 5, 8})
         .spin(Back, CW)},
    {16, "BackCCW", "BackCW", "back layer counter-clockwise as seen from behind",
     P.strip(Right, {2, 5, 8}, Top, {0, 1, 2})
         .strip(Bottom, {6, 7, 8}, Right, {8, 5, 2})
         .strip(Left, {0, 3, 6}, Bottom, {6, 7, 8})
         .strip(Top, {0, 1, 2}, Left, {6, 3, 0})
         .spin(Back, CCW)},
    {17, "MidCW", "MidCCW", "middle slice clockwise",
     P.strip(Top, {3, 4, 5}, Left, {7, 4, 1})
         .strip(Right, {1, 4, 7}, Top, {3, 4, 5})
         .strip(Bottom, {3, 4, 5}, Right, {7, 4, 1})
         .strip(Left, {1, 4, 7}, Bottom, {3, 4, 5})},
    {18, "FrontCW", "FrontCCW", "front layer clockwise",
     P.strip(Top, {6, 7, 8}, Left, {8, 5, 2})
         .strip(Right, {0, 3, 6}, Top, {6, 7, 8})
         .strip(Bottom, {0, 1, 2}, Right, {6, 3, 0})
         .strip(Left, {2, 5, 8}, Bottom, {0, 1, 2})
         .spin(Front, CW)},
    // Whole-cube rolls. A face passing between the Back and the Top or Bottom
    // arrives upside down.
    {19, "RollUp", "RollDown", "roll the cube up",
     P.carry(Top, Front)
         .carry(Back, Top, Half)
         .carry(Bottom, Back, Half)
         .carry(Front, Bottom)
         .spin(Left, CCW)
         .spin(Right, CW)},
    {20, "RollDown", "RollUp", "roll the cube down",
     P.carry(Bottom, Front)
         .carry(Back, Bottom, Half)
         .carry(Top, Back, Half)
         .carry(Front, Top)
         .spin(Left, CW)
         .spin(Right, CCW)},
    {21, "RollLeft", "RollRight", "roll the cube left",
     P.carry(Left, Front).carry(Back, Left).carry(Right, Back).carry(Front, Right).spin(Top, CW).spin(Bottom, CCW)},
    {22, "RollRight", "RollLeft", "roll the cube right",
     P.carry(Right, Front).carry(Back, Right).carry(Left, Back).carry(Front, Left).spin(Top, CCW).spin(Bottom, CW)},
    {23, "RollCW", "RollCCW", "roll the cube clockwise",
     P.carry(Right, Top, CW)
         .carry(Bottom, Right, CW)
         .carry(Left, Bottom, CW)
         .carry(Top, Left, CW)
         .spin(Front, CW)
         .spin(Back, CCW)},
    {24, "RollCCW", "RollCW", "roll the cube counter-clockwise",
     P.carry(Left, Top, CCW)
         .carry(Bottom, Left, CCW)
         .carry(Right, Bottom, CCW)
         .carry(Top, Right, CCW)
         .spin(Front, CCW)
         .spin(Back, CW)},
}};

// Every move must stay a permutation: no sticker duplicated, none lost.
constexpr bool isPermutation(const Permutation &p)
{
    // Each source index is marked as it is read; meeting a marked index again fails the check.
    std::array<bool, StickerCount> seen{};
    for (auto s : p.source) {
        if (seen[s])
            return false;
        seen[s] = true;
    }
    return true;
}

constexpr bool catalogueIsSound()
{
    // Entry i must carry number i + 1, so moveByNumber and inverseNumber can find a move at index
    // number - 1.
    for (int i = 0; i < MoveCount; ++i)
        if (Catalogue[i].number != i + 1 || !isPermutation(Catalogue[i].permutation))
            return false;
    return true;
}
// Evaluated during compilation: a catalogue entry out of order, or a table with a repeated source
// index, stops the build rather than failing at run time.
static_assert(catalogueIsSound());

constexpr bool sameName(const char *a, const char *b)
{
    // Walks both strings while they agree and a has not ended; they match only if both end
    // together. For "PBF1" against "PBF12" the walk stops at the end of a with b still at '2', so
    // the names differ.
    for (; *a && *a == *b; ++a, ++b) {}
    return *a == *b;
}

// The number of each move's inverse, found by its name once, at compile time.
constexpr std::array<int, MoveCount> inverseNumbers()
{
    // Zero-filled, so a move whose inverse name matches no move's name keeps 0, which
    // inversesAreSymmetric then rejects.
    std::array<int, MoveCount> inverses{};
    // Every pair is compared with no early exit, so if two moves shared a name the later one's
    // number would win. Move 1's inverse name "PBF9" is the name at index 8, so inverses[0]
    // becomes 9.
    for (int i = 0; i < MoveCount; ++i)
        for (int j = 0; j < MoveCount; ++j)
            if (sameName(Catalogue[i].inverseName, Catalogue[j].name))
                inverses[i] = j + 1;
    return inverses;
}
// Built once during compilation; at run time inverseNumber only reads from it.
constexpr std::array<int, MoveCount> InverseNumbers = inverseNumbers();

constexpr bool inversesAreSymmetric()
{
    // Each inverse must exist and lead back: move 1's inverse is 9, so move 9's inverse must be 1.
    // Zero is tested first, so index -1 is never read.
    for (int i = 0; i < MoveCount; ++i)
        if (InverseNumbers[i] == 0 || InverseNumbers[InverseNumbers[i] - 1] != i + 1)
            return false;
    return true;
}
// A move whose inverse name is misspelt, or two moves that do not name each other, stop the build.
static_assert(inversesAreSymmetric());

} // namespace

const std::array<Move, MoveCount> &catalogue()
{
    // The table has static storage, so the reference stays valid for the whole run.
    return Catalogue;
}

const Move &moveByNumber(int number)
{
    // Moves are numbered from 1; number 0 wraps to the largest size_t and, like any number past
    // MoveCount, makes array::at throw std::out_of_range.
    return Catalogue.at(static_cast<std::size_t>(number - 1));
}

int inverseNumber(int number)
{
    // Same 1-based indexing and range check as moveByNumber; the result is the number of the move
    // that undoes this one, so 4 gives 12 and 12 gives 4.
    return InverseNumbers.at(static_cast<std::size_t>(number - 1));
}

std::optional<int> moveNumberByName(QAnyStringView name)
{
    // Compares only the short names, ignoring case, and returns the first match: "rollup" gives
    // 19, while a description such as "roll the cube up" gives nullopt.
    for (const Move &move : Catalogue)
        if (QAnyStringView::compare(name, QLatin1StringView(move.name), Qt::CaseInsensitive) == 0)
            return move.number;
    return std::nullopt;
}

} // namespace cube
