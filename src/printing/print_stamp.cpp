// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/print_stamp.h"

#include <QLocale>

// The result puts the time before the date, each in the system locale's short format, joined by a
// comma and a space.
QString printStamp(const QDateTime &when)
{
    // A clock value given in UTC still prints in local time.
    const QDateTime local = when.toLocalTime();
    const QLocale locale = QLocale::system();
    return locale.toString(local.time(), QLocale::ShortFormat) + QStringLiteral(", ")
           + locale.toString(local.date(), QLocale::ShortFormat);
}

// This is the default PrintClock. A caller may pass another clock to fix the stamp.
QDateTime currentPrintTime()
{
    return QDateTime::currentDateTime();
}
