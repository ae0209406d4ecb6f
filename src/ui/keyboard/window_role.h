// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader calls a top-level window that is a plain QWidget: Qt
// says "filler", a piece of some other window, and a reader then does not
// announce the window or its title when it comes to the front.

#include <QAccessible>

class QWidget;

namespace keyboard {

enum class WindowRole { Frame, Dialog };

// The window is presented as a frame or a dialog, named by its title.
void exposeWindowAs(QWidget &window, WindowRole role);

} // namespace keyboard
