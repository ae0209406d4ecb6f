// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/print_job.h"

#include "printing/page_setup_text.h"
#include "printing/print_dialogs.h"
#include "printing/printed_file_check.h"
#include "printing/printer_layout.h"

#include <QFile>
#include <QFileInfo>

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace printing {

// With no readable stored setup, the printer is left as it is and the default 540 by 720 frame
// comes back with fromPageSetup false.
PageFrame loadPageSetup(QPrinter &printer, const QString &pageSetup)
{
    PageFrame frame;
    const auto stored = pageLayoutFromText(pageSetup);
    if (!stored)
        return frame;
    // The frame is read from the layout that applyPageLayout returns, not from the stored text.
    const QRectF printable = applyPageLayout(printer, *stored).paintRect(QPageLayout::Point);
    // The block starts 36 points in, so it gets the rest of the printable area. For example, a
    // width of 560 gives 524.
    frame.width = printable.width() - 36;
    frame.height = printable.height() - 36;
    frame.fromPageSetup = true;
    return frame;
}

void restorePageSetup(QPrinter &printer, const QString &pageSetup)
{
    auto stored = pageLayoutFromText(pageSetup);
    if (!stored)
        return;
    // The stored paper and margins are applied, but with the orientation from the dialog.
    stored->setOrientation(printer.pageLayout().orientation());
    applyPageLayout(printer, *stored);
}

QString jobName(const QString &what)
{
    // For example, "Click Log" becomes "Tolvane Puzzle – Click Log", with an en dash.
    return QStringLiteral("Tolvane Puzzle \u2013 ") + what;
}

void finishPrinting(QPainter &painter, QPrinter &printer, PrintDialogs &dialogs)
{
    // A PDF is complete only once painting ends, so the check must come after end().
    painter.end();
    if (printedFileIsWhole(printer))
        return;
    const QString fileName = printer.outputFileName();
    // A cut PDF under the chosen name would pass for the saved print later.
    if (QFileInfo(fileName).isFile())
        QFile::remove(fileName);
    dialogs.showPrintFailure(printedFileFailureText(fileName));
}

bool startPrinting(QPainter &painter, QPrinter &printer, PrintDialogs &dialogs)
{
    if (beginPrinting(painter, printer))
        return true;
    // The message is shown only for PDF output to a named file. Any other start failure returns
    // false silently.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        dialogs.showPrintFailure(printedFileFailureText(printer.outputFileName()));
    return false;
}

QFont defaultPrintFont(const QString &family)
{
    QFont font(family);
    font.setPointSizeF(10);
    font.setBold(true);
    return font;
}

double stampX(QPainter &painter, const QString &pageText, double minX)
{
    const QFontMetricsF metrics(painter.font(), painter.device());
    // For example, with "Page 12 " 48 points wide and minX 80, the result is max(80, 88) = 88.
    return std::max(minX, 40 + metrics.horizontalAdvance(pageText + QLatin1Char(' ')));
}

bool beginPrinting(QPainter &painter, QPrinter &printer)
{
    // The resolution is set before begin(), because a change made after painting starts does not
    // hold on every platform.
    printer.setResolution(72);
    return painter.begin(&printer);
}

} // namespace printing
