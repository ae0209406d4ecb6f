// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window/window_place.h"

#include "ui/main_window/screen_pixels.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cstdint>

namespace windowPlace {

// In 64 bits: a stored place near the ends of the 32-bit range would make
// the window's far edges overflow.
static bool overlaps(QPoint stored, QSize size, const QRect &screen)
{
    const std::int64_t left = stored.x(), top = stored.y();
    const std::int64_t right = left + size.width(), bottom = top + size.height();
    const std::int64_t screenRight = std::int64_t(screen.x()) + screen.width();
    const std::int64_t screenBottom = std::int64_t(screen.y()) + screen.height();
    return left < screenRight && screen.x() < right && top < screenBottom && screen.y() < bottom;
}

QPoint openingPlace(QPoint stored, QSize size, const QList<QRect> &screens, QPoint firstRun)
{
    const bool seen = screens.isEmpty() || std::any_of(screens.begin(), screens.end(), [&](const QRect &screen) {
                          return overlaps(stored, size, screen);
                      });
    return seen ? stored : firstRun;
}

QList<QRect> screenAreas()
{
    QList<QRect> areas;
    for (const QScreen *screen : QGuiApplication::screens())
        areas << screenPixels::deviceArea(*screen);
    return areas;
}

bool platformPlacesWindows()
{
    // "wayland", "wayland-egl", ...: every Wayland flavour of the platform.
    return !QGuiApplication::platformName().startsWith(QLatin1StringView("wayland"), Qt::CaseInsensitive);
}

} // namespace windowPlace
