// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the three print commands share: reading the stored page setup into the
// printer, the default text settings and the footer line.

#include <QFont>
#include <QString>

class PrintDialogs;
class QPainter;
class QPrinter;

namespace printing {

// Every position on a printed page is in points from the printable area's top-left.
constexpr double FooterY = 720;

// The text block size of the help and patterns prints (W and H).
struct PageFrame
{
    double width = 540;
    double height = 720;
    bool fromPageSetup = false;
};

// Loads the stored page setup, if there is one, into the printer and reads W
// and H from its printable area.
PageFrame loadPageSetup(QPrinter &printer, const QString &pageSetup);

// After the print dialog: the dialog puts the print queue's own paper and
// margins on the printer, so the stored page setup goes on again. The
// orientation the dialog returns is kept; it is the stored one unless the
// user turned the page in the dialog.
void restorePageSetup(QPrinter &printer, const QString &pageSetup);

// The job's name in the print queue, "Tolvane Puzzle – " and what is printed.
QString jobName(const QString &what);

// Ends the print; a print to file that did not reach the disk whole is
// removed and the user is told.
void finishPrinting(QPainter &painter, QPrinter &printer, PrintDialogs &dialogs);

// Starts painting with beginPrinting; where the file to print to cannot even
// be opened, tells the user so and returns false.
bool startPrinting(QPainter &painter, QPrinter &printer, PrintDialogs &dialogs);

// Black, bold, 10 points.
QFont defaultPrintFont(const QString &family);

// Where the print stamp goes after the footer's page text drawn at x 40: at
// minX, or one space after the page text where that runs past it, so that
// the two never touch however many digits the page number has.
double stampX(QPainter &painter, const QString &pageText, double minX);

// Starts painting with one device pixel to the point, so that positions and
// font sizes are both in points whatever the printer's own resolution.
bool beginPrinting(QPainter &painter, QPrinter &printer);

} // namespace printing
