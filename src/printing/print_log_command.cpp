// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/print_log_command.h"

#include "printing/page_scale.h"
#include "printing/print_dialogs.h"
#include "printing/print_job.h"

#include <QAbstractItemModel>
#include <QFontMetricsF>
#include <QPageRanges>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <array>

namespace {

// A page has 3 side-by-side groups of 32 rows each, so it holds 96 rows.
constexpr int RowsPerGroup = 32;
constexpr int Groups = 3;
constexpr int RowsPerPage = RowsPerGroup * Groups;

struct GroupColumns
{
    double click;
    double button;
};
// The x of the click column and of the move column for each group. The groups sit 195 points
// apart, matching the heads drawn at 40, 235 and 430.
constexpr std::array<GroupColumns, Groups> Bases{{{45, 115}, {240, 310}, {435, 505}}};

const QString ClickTitle = QStringLiteral("Click #");
const QString ButtonTitle = QStringLiteral("Click PB #");

// Numbers of up to three digits line up on the right.
double cellX(double base, const QString &text)
{
    // Each missing digit moves the text 5 points right. For example, "123" starts at base, "42" at
    // base + 5 and "7" at base + 10.
    if (text.size() == 3)
        return base;
    if (text.size() == 2)
        return base + 5;
    return base + 10;
}

QString cellText(const QAbstractItemModel &rows, int row, int column)
{
    return rows.data(rows.index(row, column), Qt::DisplayRole).toString();
}

void drawPageHead(QPainter &painter)
{
    painter.drawText(QPointF(40, 40), QStringLiteral("Pelmar Tolvane Puzzle Click Log"));
    // Each group's second title sits 60 points after its first.
    for (const double x : {40.0, 235.0, 430.0}) {
        painter.drawText(QPointF(x, 60), ClickTitle);
        painter.drawText(QPointF(x + 60, 60), ButtonTitle);
    }
}

// How far a page reaches: the last column title ends the widest line, unless
// a cell of the last group runs past it.
QSizeF pageExtent(const QPainter &painter, const QAbstractItemModel &rows)
{
    const QFontMetricsF metrics(painter.font(), painter.device());
    // 490 is where the last group's second title starts (430 + 60).
    double right = 490 + metrics.horizontalAdvance(ButtonTitle);
    const GroupColumns &last = Bases.back();
    for (int row = 0; row < rows.rowCount(); ++row) {
        // Only rows of the last group on their page can reach the right edge. For example, row 70
        // gives 70 % 96 = 70 ≥ 64 and is measured, while row 100 gives 4 and is skipped.
        if (row % RowsPerPage < (Groups - 1) * RowsPerGroup)
            continue;
        const QString click = cellText(rows, row, 0);
        const QString button = cellText(rows, row, 1);
        right = std::max({right, cellX(last.click, click) + metrics.horizontalAdvance(click),
                          cellX(last.button, button) + metrics.horizontalAdvance(button)});
    }
    // The height runs down to the bottom of the footer line's lowest letters.
    return {right, printing::FooterY + metrics.descent()};
}

} // namespace

void PrintLogCommand(const QString &pageSetup, PrintDialogs &dialogs, const QAbstractItemModel &rows,
                     const PrintClock &clock)
{
    QPrinter printer;
    printer.setDocName(printing::jobName(QStringLiteral("Click Log")));
    // The clock is read before the dialog opens, so the stamp is when the command began.
    const QString stamp = printStamp(clock());
    // The stored page goes into the printer first, so the dialog opens showing it.
    const printing::PageFrame frame = printing::loadPageSetup(printer, pageSetup);
    // The count rounds up and is at least 1. For example, 97 rows give 2 pages, and an empty log
    // gives one page with only the head and footer.
    const int pageCount = std::max(1, (rows.rowCount() + RowsPerPage - 1) / RowsPerPage);
    if (!dialogs.execPrintPages(printer, pageCount))
        return;
    printing::restorePageSetup(printer, pageSetup);
    // The pages the user asked for in the dialog; none named means all.
    const QPageRanges chosen = printer.printRange() == QPrinter::PageRange ? printer.pageRanges() : QPageRanges();

    QPainter painter;
    if (!printing::startPrinting(painter, printer, dialogs))
        return;
    // Only without a stored setup does the painter get Arial and a black pen. Otherwise it keeps
    // the printer's defaults.
    if (!frame.fromPageSetup) {
        painter.setFont(printing::defaultPrintFont(QStringLiteral("Arial")));
        painter.setPen(Qt::black);
    }
    // The extent is measured with the font just set, so the font must be set before this call.
    const double scale = printing::fitScale(printing::printableSize(printer), pageExtent(painter, rows));
    // The scale goes on before anything is drawn, so every fixed point position shrinks with it.
    painter.scale(scale, scale);

    // The log prints as it stood when the user confirmed the dialog.
    const int rowCount = rows.rowCount();
    // A new page is started only between drawn pages. If the user chooses pages 2 to 3, page 2 is
    // printed first with no blank page before it.
    bool pageStarted = false;
    for (int first = 0, page = 1;; first += RowsPerPage, ++page) {
        // Unchosen pages are still stepped through, so page numbers and row offsets stay correct.
        if (chosen.isEmpty() || chosen.contains(page)) {
            if (pageStarted)
                printer.newPage();
            pageStarted = true;
            drawPageHead(painter);
            // This is how many lines the first group fills. For example, 100 rows on the page
            // starting at row 96 give 4 lines.
            const int lines = std::min(RowsPerGroup, rowCount - first);
            for (int k = 0; k < lines; ++k) {
                const double y = 80 + 20 * k;
                for (int group = 0; group < Groups; ++group) {
                    const int row = first + group * RowsPerGroup + k;
                    // Later groups on the same line hold higher row numbers, so they are past the
                    // end as well.
                    if (row >= rowCount)
                        break;
                    const QString click = cellText(rows, row, 0);
                    const QString button = cellText(rows, row, 1);
                    painter.drawText(QPointF(cellX(Bases[group].click, click), y), click);
                    painter.drawText(QPointF(cellX(Bases[group].button, button), y), button);
                }
            }
            const QString pageText = QStringLiteral("Page ") + QString::number(page);
            painter.drawText(QPointF(40, printing::FooterY), pageText);
            // The stamp goes at least at x 80, and further right if the page text is longer.
            painter.drawText(QPointF(printing::stampX(painter, pageText, 80), printing::FooterY), stamp);
        }
        // The loop stops after the page that holds the last row. An empty log stops after page 1.
        if (rowCount - first <= RowsPerPage)
            break;
    }
    // This ends the print and checks any file written, even when no chosen page lay within the
    // log.
    printing::finishPrinting(painter, printer, dialogs);
}
