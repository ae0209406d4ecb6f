#include "printing/print_text_command.h"

#include "printing/print_dialogs.h"
#include "printing/print_job.h"
#include "printing/text_block_printer.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPrinter>
#include <QTextEdit>

#include <algorithm>

namespace {

// The body must stay clear of the footer line, also on pages taller than the
// default one, or the footer would print over the text.
constexpr double LowestBlockBottom = 708;

} // namespace

void PrintTextCommand(const QString &pageSetup, PrintDialogs &dialogs,
                      const std::function<QTextEdit *()> &openSource, const PrintClock &clock)
{
    QPrinter printer;
    const QString stamp = printStamp(clock());
    const printing::PageFrame frame = printing::loadPageSetup(printer, pageSetup);
    if (!dialogs.execPrint(printer))
        return;

    const QTextEdit *source = openSource ? openSource() : nullptr;
    if (!source)
        return;

    QPainter painter;
    if (!printing::beginPrinting(painter, printer))
        return;

    std::optional<QFont> defaultFont;
    QColor textColor = painter.pen().color();
    if (!frame.fromPageSetup) {
        defaultFont = printing::defaultPrintFont(QStringLiteral("Courier"));
        textColor = Qt::black;
        painter.setFont(*defaultFont);
        painter.setPen(textColor);
    }

    const double top = 36;
    const double blockHeight = std::min(frame.height - 48, LowestBlockBottom - top);
    TextBlockPrinter blocks(*source->document(), printer, frame.width - 48, defaultFont, textColor);

    for (int page = 1;; ++page) {
        blocks.drawNextBlock(painter, QPointF(36, top), blockHeight);
        const bool more = !blocks.atEnd();
        if (more) {
            painter.drawText(QPointF(40, printing::FooterY), QStringLiteral("page ") + QString::number(page));
            painter.drawText(QPointF(100, printing::FooterY), stamp);
            printer.newPage();
        }
        QCoreApplication::processEvents();
        if (!more)
            break;
    }
    painter.drawText(QPointF(40, printing::FooterY), stamp);
}
