// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The print commands behind one table, so that the program can take them
// from the printing module (which brings Qt's print support with it) the
// first time something is printed, and tests can hand them in directly.

#include <QString>

#include <functional>

class PrintDialogs;
class QAbstractItemModel;
class QTextEdit;
class QWidget;

struct PrintingEntry
{
    // Each shows `dialogs`, or the standard dialogs over `parent` when null.
    void (*pageSetup)(QString &pageSetup, PrintDialogs *dialogs, QWidget *parent);
    // `what` names the print job ("Help").
    void (*printText)(const QString &pageSetup, PrintDialogs *dialogs, QWidget *parent, const QString &what,
                      const std::function<QTextEdit *()> &openSource);
    void (*printLog)(const QString &pageSetup, PrintDialogs *dialogs, QWidget *parent, const QAbstractItemModel &rows);
};

const PrintingEntry &printingEntry();
