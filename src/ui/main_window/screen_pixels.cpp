// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window/screen_pixels.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformwindow.h>

#include <cmath>

namespace screenPixels {

namespace {

double scaleOf(const QScreen &screen)
{
    return screen.devicePixelRatio();
}

// The screen whose device area holds `device`, else the primary one.
const QScreen *screenAt(QPoint device)
{
    for (const QScreen *screen : QGuiApplication::screens()) {
        if (deviceArea(*screen).contains(device))
            return screen;
    }
    return QGuiApplication::primaryScreen();
}

} // namespace

QRect deviceArea(const QScreen &screen)
{
    const QRect scaled = screen.geometry();
    const double scale = scaleOf(screen);
    return QRect(scaled.topLeft(),
                 QSize(int(std::lround(scaled.width() * scale)), int(std::lround(scaled.height() * scale))));
}

QPoint toScaled(QPoint device)
{
    const QScreen *screen = screenAt(device);
    if (!screen || scaleOf(*screen) == 1.0)
        return device;
    // Qt scales a window's place about its screen's top-left and rounds the
    // offset; the same steps give the same pixel.
    const QPoint origin = screen->geometry().topLeft();
    return (device - origin) * (1.0 / scaleOf(*screen)) + origin;
}

bool isScaled(const QWidget &window)
{
    return window.devicePixelRatioF() != 1.0;
}

QPoint clientPlace(const QWidget &window)
{
    if (!isScaled(window))
        return window.geometry().topLeft();
    if (const QWindow *handle = window.windowHandle(); handle && handle->handle())
        return handle->handle()->geometry().topLeft();
    const QScreen *screen = window.screen();
    const QPoint origin = screen ? screen->geometry().topLeft() : QPoint();
    return (window.geometry().topLeft() - origin) * window.devicePixelRatioF() + origin;
}

void placeClient(QWidget &window, QPoint device)
{
    if (!isScaled(window))
        return;
    window.winId(); // the platform window, which takes places in device pixels
    QWindow *handle = window.windowHandle();
    if (!handle || !handle->handle())
        return;
    QPlatformWindow &platform = *handle->handle();
    const QRect now = platform.geometry();
    if (now.topLeft() != device)
        platform.setGeometry(QRect(device, now.size()));
}

} // namespace screenPixels
