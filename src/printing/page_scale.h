// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every position on a printed page is fixed in points for a page about the
// size of portrait A4 or Letter. On a smaller printable area (landscape, A5)
// the page's drawing shrinks as a whole, so that nothing falls off the paper.

#include <QSizeF>

class QPrinter;

namespace printing {

struct PageFrame;

// 1 where the printable area holds everything drawn up to extent (in points
// from its top-left corner), else the largest uniform factor that makes it fit.
double fitScale(QSizeF printable, QSizeF extent);

// The printable area the printer will print on, in points.
QSizeF printableSize(const QPrinter &printer);

// The text block size of a stored page setup, measured in the points of a
// page drawn at scale: the block still fills the paper.
PageFrame scaledFrame(const PageFrame &frame, double scale);

} // namespace printing
