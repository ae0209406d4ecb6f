// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/page_setup_command.h"

#include "printing/page_setup_text.h"
#include "printing/print_dialogs.h"

#include <QPrinter>

void PageSetupCommand(QString &pageSetup, PrintDialogs &dialogs)
{
    // The page is chosen apart from any printer: a print queue takes no
    // margins narrower than it can print and would then drop the paper
    // chosen with them. Each print fits the stored page to its printer.
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    if (const auto stored = pageLayoutFromText(pageSetup))
        printer.setPageLayout(*stored);
    if (dialogs.execPageSetup(printer))
        pageSetup = pageSetupText(printer.pageLayout());
}
