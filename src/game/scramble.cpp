// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/scramble.h"

#include "core/text_number.h"

#include <algorithm>
#include <cmath>

namespace scramble {

double depthValue(const QString &text)
{
    return textNumber::leadingNumber(text);
}

std::size_t keptEntries(double depth)
{
    const double lastIndex = std::trunc(depth - 1);
    // Depth 3.7 keeps trunc(2.7) + 1 = 3 entries, depth 30 is capped at 24, and NaN or a negative
    // last index keeps none.
    if (std::isnan(lastIndex) || lastIndex < 0)
        return 0;
    return std::size_t(std::min(lastIndex + 1, 24.0));
}

} // namespace scramble
