// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Stands in for the modal page setup and print dialogs: answers as told,
// prints to a PDF file and remembers what the dialogs were shown.

#include "printing/print_dialogs.h"

#include <QPageLayout>
#include <QPrinter>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <optional>
#include <utility>

class FakePrintDialogs : public PrintDialogs
{
public:
    bool confirmPageSetup = true;
    bool confirmPrint = true;
    std::optional<QPageLayout> chosenLayout; // what the "user" picks in Page Setup
    std::optional<QPageLayout> printLayout;  // a page picked in the print dialog itself
    QString outputFile;
    int printerResolution = 0;           // a printer that reports another resolution, if set
    std::pair<int, int> pageRange{0, 0}; // pages "chosen" in the print dialog; 0, 0 for all
    std::function<void()> onPrintDialog;

    int pageSetupShown = 0;
    int printShown = 0;
    QPageLayout layoutShownInPageSetup;
    QPageLayout layoutShownInPrint;
    int pageCountShown = -1; // the page count the print dialog was given
    QString docName;         // the job's name as the print dialog saw it
    QStringList failures;    // the print failure messages shown

    bool execPageSetup(QPrinter &printer) override
    {
        ++pageSetupShown;
        layoutShownInPageSetup = printer.pageLayout();
        if (confirmPageSetup && chosenLayout)
            printer.setPageLayout(*chosenLayout);
        return confirmPageSetup;
    }

    bool execPrint(QPrinter &printer) override
    {
        ++printShown;
        if (onPrintDialog)
            onPrintDialog();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(outputFile);
        if (printLayout)
            printer.setPageLayout(*printLayout);
        if (printerResolution > 0)
            printer.setResolution(printerResolution);
        layoutShownInPrint = printer.pageLayout();
        docName = printer.docName();
        if (pageRange.first > 0) {
            printer.setPrintRange(QPrinter::PageRange);
            printer.setFromTo(pageRange.first, pageRange.second);
        }
        return confirmPrint;
    }

    bool execPrintPages(QPrinter &printer, int pageCount) override
    {
        pageCountShown = pageCount;
        return execPrint(printer);
    }

    void showPrintFailure(const QString &text) override { failures << text; }

    // Where the printable area starts on the PDF page, in points.
    QPointF printableOrigin() const { return layoutShownInPrint.paintRect(QPageLayout::Point).topLeft(); }
};

// Fresh fake dialogs that print to a new PDF file in one temporary folder.
class PdfOutputs
{
public:
    explicit PdfOutputs(QString prefix) : m_prefix(std::move(prefix)) {}

    FakePrintDialogs next()
    {
        FakePrintDialogs dialogs;
        dialogs.outputFile = m_dir.filePath(QStringLiteral("%1%2.pdf").arg(m_prefix).arg(++m_count));
        return dialogs;
    }

private:
    QTemporaryDir m_dir;
    QString m_prefix;
    int m_count = 0;
};
