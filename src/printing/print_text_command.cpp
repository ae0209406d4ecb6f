// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/print_text_command.h"

#include "printing/page_scale.h"
#include "printing/print_dialogs.h"
#include "printing/print_job.h"
#include "printing/text_block_printer.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QTextEdit>

#include <algorithm>

namespace {

// The body must stay clear of the footer line, also on pages taller than the
// default one, or the footer would print over the text.
constexpr double LowestBlockBottom = 708;

// How far a page reaches: the text block, and the footer with the stamp.
QSizeF pageExtent(const QPainter &painter, const printing::PageFrame &frame, const QString &stamp)
{
    const QFontMetricsF metrics(painter.font(), painter.device());
    const double footerRight = 100 + metrics.horizontalAdvance(stamp);
    // A stored page setup sizes the block to its own paper, which it fits
    // at any scale; without one the block has the fixed default size.
    const double blockRight = frame.fromPageSetup ? 0 : 36 + frame.width - 48;
    return {std::max(footerRight, blockRight), printing::FooterY + metrics.descent()};
}

} // namespace

void PrintTextCommand(const QString &pageSetup, PrintDialogs &dialogs, const QString &what,
                      const std::function<QTextEdit *()> &openSource, const PrintClock &clock)
{
    QPrinter printer;
    printer.setDocName(printing::jobName(what));
    const QString stamp = printStamp(clock());
    const printing::PageFrame storedFrame = printing::loadPageSetup(printer, pageSetup);
    // The page count is known only once the text is laid out on the paper
    // the dialog returns, so the dialog offers no page range.
    if (!dialogs.execPrintPages(printer, 0))
        return;
    printing::restorePageSetup(printer, pageSetup);

    const QTextEdit *source = openSource ? openSource() : nullptr;
    if (!source)
        return;

    QPainter painter;
    if (!printing::startPrinting(painter, printer, dialogs))
        return;

    std::optional<QFont> defaultFont;
    QColor textColor = painter.pen().color();
    if (!storedFrame.fromPageSetup) {
        defaultFont = printing::defaultPrintFont(QStringLiteral("Courier"));
        textColor = Qt::black;
        painter.setFont(*defaultFont);
        painter.setPen(textColor);
    }

    const double scale = printing::fitScale(printing::printableSize(printer), pageExtent(painter, storedFrame, stamp));
    painter.scale(scale, scale);
    const printing::PageFrame frame = printing::scaledFrame(storedFrame, scale);

    const double top = 36;
    const double blockHeight = std::min(frame.height - 48, LowestBlockBottom - top);
    TextBlockPrinter blocks(*source->document(), printer, frame.width - 48, defaultFont, textColor);

    for (int page = 1;; ++page) {
        blocks.drawNextBlock(painter, QPointF(36, top), blockHeight);
        const bool more = !blocks.atEnd();
        if (more) {
            const QString pageText = QStringLiteral("page ") + QString::number(page);
            painter.drawText(QPointF(40, printing::FooterY), pageText);
            painter.drawText(QPointF(printing::stampX(painter, pageText, 100), printing::FooterY), stamp);
            printer.newPage();
        }
        QCoreApplication::processEvents();
        if (!more)
            break;
    }
    painter.drawText(QPointF(40, printing::FooterY), stamp);
    printing::finishPrinting(painter, printer, dialogs);
}
