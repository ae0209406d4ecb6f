// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Return and the keypad's Enter press the push button that holds the focus,
// as Space does. Qt gives Return only to dialogs' default buttons; in these
// plain windows it did nothing.

class QWidget;

namespace keyboard {

void installReturnPress(QWidget &window);

} // namespace keyboard
