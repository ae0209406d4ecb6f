// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/print_dialogs.h"

#include <QDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

bool StandardPrintDialogs::execPageSetup(QPrinter &printer)
{
    QPageSetupDialog dialog(&printer, m_parent);
    return dialog.exec() == QDialog::Accepted;
}

bool StandardPrintDialogs::execPrint(QPrinter &printer)
{
    return execPrintPages(printer, 0);
}

bool StandardPrintDialogs::execPrintPages(QPrinter &printer, int pageCount)
{
    QPrintDialog dialog(&printer, m_parent);
    // The range controls work only with the print's real page count; without
    // it they would stand greyed at 1-1 and refuse every page list.
    if (pageCount > 0) {
        dialog.setMinMax(1, pageCount);
        printer.setFromTo(0, 0);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    } else {
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    }
    // The dialog's free "Pages" list (for the print queue to pick the pages)
    // refuses every entry in this Qt, even "1"; only the range boxes work.
    for (const char *name : {"pagesRadioButton", "pagesLineEdit"})
        if (auto *control = dialog.findChild<QWidget *>(QLatin1String(name)))
            control->hide();
    return dialog.exec() == QDialog::Accepted;
}

void StandardPrintDialogs::showPrintFailure(const QString &text)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Print"), text, QMessageBox::Ok, m_parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
