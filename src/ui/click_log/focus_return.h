#pragma once
// Some window managers (fluxbox, metacity, marco, xfwm4 at times) give the
// keyboard focus to every window that maps, whatever the program asked for
// a moment before: the log that Show Log brings up took the keys from the
// main window. A window manager that asks first is told not to focus the log
// (Qt::WA_ShowWithoutActivating); for the others, the focus goes back.

class QWidget;

namespace focusReturn {

// How long after the show a focus given to the window is the window
// manager's doing rather than the user's; generous, as a loaded desktop
// maps late.
inline constexpr int WithinMs = 2000;

// When `shown` is activated within WithinMs of this call, before the user
// has clicked or typed in it, `mainWindow` is brought to the front with the
// focus again.
void backToMainWindow(QWidget &shown, QWidget &mainWindow);

} // namespace focusReturn
