// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/printing_entry.h"

#include "printing/page_setup_command.h"
#include "printing/print_dialogs.h"
#include "printing/print_log_command.h"
#include "printing/print_text_command.h"

namespace {

// The dialogs asked for, or the standard ones over `parent` for this command.
template <class Command>
void withDialogs(PrintDialogs *dialogs, QWidget *parent, const Command &command)
{
    // Dialogs handed in, as tests do, take precedence; the standard ones are built only when none
    // are given.
    if (dialogs)
        return command(*dialogs);
    // The standard dialogs exist only for this one command: built over parent here and destroyed
    // when it returns.
    StandardPrintDialogs standard(parent);
    command(standard);
}

void pageSetup(QString &pageSetup, PrintDialogs *dialogs, QWidget *parent)
{
    withDialogs(dialogs, parent, [&](PrintDialogs &d) { PageSetupCommand(pageSetup, d); });
}

void printText(const QString &pageSetup, PrintDialogs *dialogs, QWidget *parent, const QString &what,
               const std::function<QTextEdit *()> &openSource)
{
    withDialogs(dialogs, parent, [&](PrintDialogs &d) { PrintTextCommand(pageSetup, d, what, openSource); });
}

void printLog(const QString &pageSetup, PrintDialogs *dialogs, QWidget *parent, const QAbstractItemModel &rows)
{
    withDialogs(dialogs, parent, [&](PrintDialogs &d) { PrintLogCommand(pageSetup, d, rows); });
}

} // namespace

const PrintingEntry &printingEntry()
{
    // Built once, on the first call, and kept for the run, so the pointer handed out below stays
    // valid; the functions follow the order of PrintingEntry's fields.
    static const PrintingEntry entry{pageSetup, printText, printLog};
    return entry;
}

// What the printing module offers the program.
extern "C" Q_DECL_EXPORT const PrintingEntry *tolvanePrinting()
{
    // The exported, unmangled name lets the program look the table up by symbol in the printing
    // module.
    return &printingEntry();
}
