#include "printing/print_job.h"

#include "printing/page_setup_text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace printing {

PageFrame loadPageSetup(QPrinter &printer, const QString &pageSetup)
{
    PageFrame frame;
    const auto stored = pageLayoutFromText(pageSetup);
    if (!stored)
        return frame;
    printer.setPageLayout(*stored);
    const QRectF printable = printer.pageLayout().paintRect(QPageLayout::Point);
    frame.width = printable.width() - 36;
    frame.height = printable.height() - 36;
    frame.fromPageSetup = true;
    return frame;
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
    return std::max(minX, 40 + metrics.horizontalAdvance(pageText + QLatin1Char(' ')));
}

bool beginPrinting(QPainter &painter, QPrinter &printer)
{
    printer.setResolution(72);
    return painter.begin(&printer);
}

} // namespace printing
