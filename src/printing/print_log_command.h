// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "printing/print_stamp.h"

#include <QString>

class PrintDialogs;
class QAbstractItemModel;

// Print Log. rows holds the click log: column 0 the click number, column 1
// the move number, as display text.
void PrintLogCommand(const QString &pageSetup, PrintDialogs &dialogs, const QAbstractItemModel &rows,
                     const PrintClock &clock = currentPrintTime);
