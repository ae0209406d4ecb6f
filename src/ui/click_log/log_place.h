// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where Show Log puts the log: beside the main window, the whole log on the
// main window's screen. Places are those of the client areas; `frame` is
// what the window manager draws around a window (its title bar in `top`),
// which must be on the screen too.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace logPlace {

// Client to client, the log stands this far right of the main window's left
// edge: the main window is 600 wide, so 10 pixels lie between them.
inline constexpr int BesideRight = 610;
// On the other side, the same 10 pixels between the log's right edge and the
// main window's left edge.
inline constexpr int GapLeft = 10;

// At the main window's top, beside its right edge where the log fits on
// `screen`; else beside its left edge; else as far right as fits. The top
// moves down or up only as far as the screen needs.
QPoint besideMainWindow(QRect mainWindow, QSize log, QMargins frame, QRect screen);

} // namespace logPlace
