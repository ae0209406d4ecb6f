// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Window positions come from the preferences file and may be anything a
// 32-bit number holds. Sums of them saturate instead of overflowing, and a
// rectangle placed at one is pulled back just far enough that its far edges
// are still numbers (QRect keeps its right and bottom edges, not its size).

#include <QPoint>
#include <QRect>
#include <QSize>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace screenMath {

inline int saturatedAdd(int a, std::int64_t b)
{
    constexpr std::int64_t lo = std::numeric_limits<int>::min();
    constexpr std::int64_t hi = std::numeric_limits<int>::max();
    return int(std::clamp(std::int64_t(a) + b, lo, hi));
}

inline QRect rectAt(QPoint topLeft, QSize size)
{
    // QRect works out its far edge as start + extent - 1, left to right.
    const auto fitting = [](int start, int extent) {
        return std::min(start, std::numeric_limits<int>::max() - std::max(extent, 0));
    };
    return QRect(QPoint(fitting(topLeft.x(), size.width()), fitting(topLeft.y(), size.height())), size);
}

} // namespace screenMath
