#include "printing/page_setup_command.h"

#include "printing/page_setup_text.h"
#include "printing/print_dialogs.h"

#include <QPrinter>

void PageSetupCommand(QString &pageSetup, PrintDialogs &dialogs)
{
    QPrinter printer;
    if (const auto stored = pageLayoutFromText(pageSetup))
        printer.setPageLayout(*stored);
    if (dialogs.execPageSetup(printer))
        pageSetup = pageSetupText(printer.pageLayout());
}
