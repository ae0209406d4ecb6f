// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Putting the stored page setup on a real printer. A print queue refuses a
// whole page layout whose margins are narrower than it can print, and Qt's
// print dialog puts the queue's own paper and margins back on the printer;
// both would silently lose the paper the user chose in Page Setup.

#include <QPageLayout>

class QPrinter;

namespace printing {

// Sets layout on the printer. Margins narrower than the printer can print
// are widened to its minimum, so the paper and orientation are kept. Returns
// the layout the printer now has.
QPageLayout applyPageLayout(QPrinter &printer, const QPageLayout &layout);

} // namespace printing
