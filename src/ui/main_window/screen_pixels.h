// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Window places in the screen's own pixels. At a scale factor (a high-DPI
// desktop, QT_SCALE_FACTOR) Qt gives a window's place in scaled units,
// rounded: at 2, device pixels 337 and 338 both read 169, and 169 is set as
// 338, so a window left on an odd pixel came back one pixel off, and again
// after every move. The stored place counts device pixels, as the window
// manager and the screen do; at scale 1 the two are the same numbers.

#include <QPoint>
#include <QRect>

class QScreen;
class QWidget;

namespace screenPixels {

// A screen's area in device pixels; its top-left is the same in both units.
QRect deviceArea(const QScreen &screen);

// Qt's unit for a place given in device pixels, rounded as Qt rounds it, so
// that Qt reads a window standing on `device` as standing here.
QPoint toScaled(QPoint device);

// Whether the window's places are scaled, that is, differ from its device
// pixels.
bool isScaled(const QWidget &window);

// The top-left of the window's client area in device pixels, as the
// platform last reported it.
QPoint clientPlace(const QWidget &window);

// Puts the top-left of the window's client area on that device pixel. The
// window has been placed at toScaled(device) already; this adds the pixel
// that Qt's rounding leaves out.
void placeClient(QWidget &window, QPoint device);

} // namespace screenPixels
