// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/page_scale.h"

#include "printing/print_job.h"

#include <QPageLayout>
#include <QPrinter>

#include <algorithm>

namespace printing {

// Each axis may only shrink the drawing, never enlarge it. For example, a printable area of 522 by
// 770 and an extent of 560 by 730 give min(1, 0.932, 1.055) = 0.932.
double fitScale(QSizeF printable, QSizeF extent)
{
    double scale = 1;
    // A zero or negative size on either side leaves that axis out, so it cannot divide by zero.
    if (extent.width() > 0 && printable.width() > 0)
        scale = std::min(scale, printable.width() / extent.width());
    if (extent.height() > 0 && printable.height() > 0)
        scale = std::min(scale, printable.height() / extent.height());
    return scale;
}

QSizeF printableSize(const QPrinter &printer)
{
    return printer.pageLayout().paintRect(QPageLayout::Point).size();
}

PageFrame scaledFrame(const PageFrame &frame, double scale)
{
    // Without a stored setup the default block is fixed and is shrunk with the drawing. A scale of
    // zero or less would divide by zero.
    if (!frame.fromPageSetup || scale >= 1 || scale <= 0)
        return frame;
    PageFrame scaled = frame;
    // width + 36 is the whole printable width, because loadPageSetup took 36 off. For example, 540
    // at scale 0.9 gives 576 / 0.9 - 36 = 604.
    scaled.width = (frame.width + 36) / scale - 36;
    scaled.height = (frame.height + 36) / scale - 36;
    return scaled;
}

} // namespace printing
