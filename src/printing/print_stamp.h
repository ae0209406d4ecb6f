// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The stamp on every printed page: when printing began, in the user's own
// short time and date formats.

#include <QDateTime>
#include <QString>

#include <functional>

using PrintClock = std::function<QDateTime()>;

// Local time, short time format, ", ", short date format.
QString printStamp(const QDateTime &when);

QDateTime currentPrintTime();
