// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the main window opens. A position is the top-left of the window's
// client area (menu bar included, title bar excluded), both when it is
// stored and when it is set: window managers add frames of their own sizes,
// and only the client area is the same everywhere.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace windowPlace {

// The stored place, unless a window of `size` there would lie wholly off
// every one of `screens` (a monitor unplugged since the last run): then
// `firstRun`. A window partly on a screen stays where the user left it. With
// no screens known there is nothing to judge by, and the stored place stands.
QPoint openingPlace(QPoint stored, QSize size, const QList<QRect> &screens, QPoint firstRun);

// The areas of the screens the application sees now, in device pixels.
QList<QRect> screenAreas();

// Whether this platform lets a program set and read its windows' positions.
// A Wayland compositor places every window itself and tells the client
// nothing: a window there reads (0, 0) wherever it stands.
bool platformPlacesWindows();

} // namespace windowPlace
