// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/printed_file_check.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>

namespace printing {

bool printedFileIsWhole(const QPrinter &printer)
{
    if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty())
        return true;
    // Only a regular file is opened: reading a device or a pipe back could
    // block, or never end.
    const QFileInfo info(printer.outputFileName());
    if (!info.isFile() || info.size() < 8)
        return false;
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly) || !file.seek(std::max<qint64>(0, file.size() - 64)))
        return false;
    // The writer ends every document with "%%EOF" and a line break; a disk
    // that ran full cut it off before that.
    return file.readAll().trimmed().endsWith("%%EOF");
}

QString printedFileFailureText(const QString &fileName)
{
    return QStringLiteral("The file \"%1\" could not be written. Check that the disk has room and that "
                          "the folder can be written to, then print again.")
        .arg(QDir::toNativeSeparators(fileName));
}

} // namespace printing
