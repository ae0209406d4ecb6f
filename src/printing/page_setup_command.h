// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class PrintDialogs;

// The Page Setup command. pageSetup is the run's stored page setup; it changes
// only when the user confirms the dialog.
void PageSetupCommand(QString &pageSetup, PrintDialogs &dialogs);
