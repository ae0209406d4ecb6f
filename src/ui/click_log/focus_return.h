// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Some window managers (fluxbox, metacity, marco, xfwm4 at times) give the
// keyboard focus to every window that maps, whatever the program asked for
// a moment before: the log that Show Log brings up took the keys from the
// main window. A window manager that asks first is told not to focus the log
// (Qt::WA_ShowWithoutActivating); for the others, the main window asks for
// the focus again once the log is on the screen, after the window manager
// has had its say. A later activation of the log, by the user, stands.

class QWidget;

namespace focusReturn {

// How long after the show the log's first exposure still counts as this
// show's; generous, as a loaded desktop maps late.
inline constexpr int WithinMs = 2000;

// Call before showing `shown` where the show maps it afresh (hidden or
// minimised before): when its window is first exposed, within WithinMs,
// `mainWindow` is brought to the front with the focus.
void backToMainWindow(QWidget &shown, QWidget &mainWindow);

} // namespace focusReturn
