// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "printing/print_stamp.h"

#include <QString>

#include <functional>

class PrintDialogs;
class QTextEdit;

// Print Help and Print Patterns. what names the print job ("Help"). openSource
// is called only once the user has confirmed the print dialog; it opens the
// window if need be and returns the text area to print (nullptr prints nothing).
void PrintTextCommand(const QString &pageSetup, PrintDialogs &dialogs, const QString &what,
                      const std::function<QTextEdit *()> &openSource, const PrintClock &clock = currentPrintTime);
