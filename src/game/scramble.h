// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pieces of Scramble that need no window: the shuffled move list and the
// reading of the depth text.

#include <QRandomGenerator>
#include <QString>

#include <cstdint>
#include <vector>

namespace scramble {

// Moves 1 to 24 in a random order (Fisher-Yates over the generator).
inline std::vector<std::int32_t> shuffledMoves(QRandomGenerator &random)
{
    std::vector<std::int32_t> list(24);
    for (int i = 1; i <= 24; ++i)
        list[std::size_t(i - 1)] = i;
    for (std::size_t i = list.size() - 1; i > 0; --i)
        std::swap(list[i], list[random.bounded(quint32(i + 1))]);
    return list;
}

// The depth as a number: the leading number of the text, 0 when it has none.
double depthValue(const QString &text);

// How many entries the list keeps for depth v: its last index is v - 1
// truncated. Entries past the 24 moves would only be zeros that make no move,
// so the list never grows past 24 whatever number is typed.
std::size_t keptEntries(double depth);

} // namespace scramble
