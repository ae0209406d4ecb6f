// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt's PDF writer reports no write error: on a full disk, or on a file that
// cannot take the data, a print to file seems to succeed and leaves a cut
// file behind. The file is therefore read back once the painter has ended.

#include <QString>

class QPrinter;

namespace printing {

// True when the printer did not print to a file, or when the file it wrote
// is a whole PDF: a regular file that ends with the PDF end-of-file mark.
bool printedFileIsWhole(const QPrinter &printer);

// What the user is told when printedFileIsWhole is false.
QString printedFileFailureText(const QString &fileName);

} // namespace printing
