// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/click_log/log_place.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace logPlace {

namespace {

// In 64 bits: the main window may stand anywhere a 32-bit number reaches.
struct Span
{
    std::int64_t first, last; // the frame's first and last pixel
};

bool within(Span s, std::int64_t first, std::int64_t last)
{
    return s.first >= first && s.last <= last;
}

int toInt(std::int64_t v)
{
    return int(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

QPoint besideMainWindow(QRect mainWindow, QSize log, QMargins frame, QRect screen)
{
    const std::int64_t screenLeft = screen.left(), screenRight = std::int64_t(screen.left()) + screen.width() - 1;
    const std::int64_t screenTop = screen.top(), screenBottom = std::int64_t(screen.top()) + screen.height() - 1;
    const auto across = [&](std::int64_t left) {
        return Span{left - frame.left(), left + log.width() - 1 + frame.right()};
    };

    const std::int64_t right = std::int64_t(mainWindow.left()) + BesideRight;
    const std::int64_t leftSide = std::int64_t(mainWindow.left()) - GapLeft - log.width();
    std::int64_t left;
    if (within(across(right), screenLeft, screenRight))
        left = right;
    else if (within(across(leftSide), screenLeft, screenRight))
        left = leftSide;
    else // a screen narrower than both windows side by side: the log may cover the main window
        left = std::max(screenRight - frame.right() - log.width() + 1, screenLeft + frame.left());

    // The main window's top, pulled onto the screen; a log taller than the
    // screen keeps its title bar there.
    const std::int64_t lowest = screenBottom - frame.bottom() - log.height() + 1;
    const std::int64_t highest = screenTop + frame.top();
    const std::int64_t top = std::max(std::min<std::int64_t>(mainWindow.top(), lowest), highest);
    return {toInt(left), toInt(top)};
}

} // namespace logPlace
