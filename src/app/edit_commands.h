// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Edit menu works on the text control that has the keyboard focus and on
// nothing else: its Undo never undoes a move.

class QMenuBar;

namespace editCommands {
void attach(QMenuBar &bar);
}
