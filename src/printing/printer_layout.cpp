// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/printer_layout.h"

#include <QPrinter>

#include <algorithm>

namespace printing {

QPageLayout applyPageLayout(QPrinter &printer, const QPageLayout &layout)
{
    if (printer.setPageLayout(layout))
        return printer.pageLayout();

    // Ask the printer for its own margins on this paper, then keep each of
    // the chosen ones that is at least that wide.
    printer.setPageSize(layout.pageSize());
    printer.setPageOrientation(layout.orientation());
    QPageLayout onPrinter = printer.pageLayout();
    onPrinter.setUnits(QPageLayout::Point);
    const QMarginsF minimum = onPrinter.minimumMargins();

    QPageLayout widened = layout;
    widened.setUnits(QPageLayout::Point);
    const QMarginsF chosen = widened.margins();
    widened.setMinimumMargins(QMarginsF());
    widened.setMargins(QMarginsF(std::max(chosen.left(), minimum.left()), std::max(chosen.top(), minimum.top()),
                                 std::max(chosen.right(), minimum.right()),
                                 std::max(chosen.bottom(), minimum.bottom())));
    widened.setUnits(layout.units());
    printer.setPageLayout(widened);
    return printer.pageLayout();
}

} // namespace printing
