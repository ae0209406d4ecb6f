// SPDX-License-Identifier: GPL-3.0-or-later
// The update check itself: built into the update check module (and into the
// tests), never into the program, which loads the module on first use.

#include "ui/info/start_update_check.h"

#include "update/update_window.h"

void runUpdateCheck(updateWindow &window)
{
    if (QWidget *startedFrom = window.parentWidget())
        QObject::connect(&window, &updateWindow::requestStarted, startedFrom, &QWidget::hide);
    window.exec();
}

extern "C" Q_DECL_EXPORT void tolvaneStartUpdateCheck(QWidget *parent)
{
    updateWindow w(parent);
    runUpdateCheck(w);
}
