// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Rows added to or removed from a table, told to Linux screen readers. Qt's
// bridge to the accessibility bus passes no table change on (Qt 6.4 drops
// them), so a reader that keeps the table's rows would go on reading rows
// Clear Log removed and never hear of new ones. This sends the bus's own
// row events for the table, from the connection Qt's bridge opened, so they
// come from the application the reader knows. Without that bus it does
// nothing.

class QWidget;

namespace atspiTable {

void rowsInserted(QWidget &table, int firstRow, int count);
void rowsDeleted(QWidget &table, int firstRow, int count);

} // namespace atspiTable
