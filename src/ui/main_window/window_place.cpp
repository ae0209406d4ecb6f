#include "ui/main_window/window_place.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace windowPlace {

QPoint openingPlace(QPoint stored, QSize size, const QList<QRect> &screens, QPoint firstRun)
{
    const QRect window(stored, size);
    const bool seen = screens.isEmpty()
                      || std::any_of(screens.begin(), screens.end(),
                                     [&window](const QRect &screen) { return screen.intersects(window); });
    return seen ? stored : firstRun;
}

QList<QRect> screenAreas()
{
    QList<QRect> areas;
    for (const QScreen *screen : QGuiApplication::screens())
        areas << screen->geometry();
    return areas;
}

} // namespace windowPlace
