// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The menu bar's menus from the keyboard, whichever of the program's windows
// is in front. The bar stands only in the main window; Qt opens its menus by
// their mnemonics there and nowhere else, and only two of its eight menus
// have a mnemonic at all.
//
// In every window Alt with a menu's first letter opens that menu (Alt+S
// Sound, Alt+P Patterns, Alt+L Log and again Links, Alt+C Check for Update,
// Alt+T the help menu; Alt+F and Alt+E as their mnemonics say), with its
// first item chosen; Return takes it, Down walks on, Left and Right go to
// the neighbouring menus. F10 or Alt pressed alone opens the first menu. In
// the main window the bar's own menus open; elsewhere the same menus open at
// the window's top-left corner, so their commands act on that window (Copy
// copies from the Help text). The captions and shortcuts stay as they are.

class QMenuBar;
class QWidget;

namespace keyboard {

void attachMenuKeys(QMenuBar &bar, QWidget &window);

} // namespace keyboard
