// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one menu bar, built from a table: every menu and item with its name,
// caption (an "&" marks the mnemonic), shortcut and role. Handlers are
// attached afterwards by item name.

#include <QMenuBar>

class QAction;

namespace menus {

// Builds MenuBar1. Items with a shortcut work from every window of the program.
std::unique_ptr<QMenuBar> buildMenuBar1();

// The item or menu of that name, or null.
QAction *item(const QMenuBar &bar, const QString &name);

} // namespace menus
