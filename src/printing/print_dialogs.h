// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two modal dialogs of printing, and the message that a print to file
// failed, behind an interface so that the print commands can run without a
// person in front of the screen.

class QPrinter;
class QString;
class QWidget;

class PrintDialogs
{
public:
    virtual ~PrintDialogs() = default;

    // Both return true when the user confirmed the dialog. The printer carries
    // the page settings in and the chosen ones out.
    virtual bool execPageSetup(QPrinter &printer) = 0;
    virtual bool execPrint(QPrinter &printer) = 0;

    // The print dialog for a print of pageCount pages, whose page range the
    // user may choose; with a pageCount of 0 (not known before printing) the
    // dialog offers no page range.
    virtual bool execPrintPages(QPrinter &printer, int pageCount)
    {
        static_cast<void>(pageCount);
        return execPrint(printer);
    }

    // Tells the user, and waits until the message is read.
    virtual void showPrintFailure(const QString &text) { static_cast<void>(text); }
};

class StandardPrintDialogs : public PrintDialogs
{
public:
    explicit StandardPrintDialogs(QWidget *parent = nullptr) : m_parent(parent) {}

    bool execPageSetup(QPrinter &printer) override;
    bool execPrint(QPrinter &printer) override;
    bool execPrintPages(QPrinter &printer, int pageCount) override;
    void showPrintFailure(const QString &text) override;

private:
    QWidget *m_parent;
};
