#pragma once
// The two modal dialogs of printing, behind an interface so that the print
// commands can run without a person in front of the screen.

class QPrinter;
class QWidget;

class PrintDialogs
{
public:
    virtual ~PrintDialogs() = default;

    // Both return true when the user confirmed the dialog. The printer carries
    // the page settings in and the chosen ones out.
    virtual bool execPageSetup(QPrinter &printer) = 0;
    virtual bool execPrint(QPrinter &printer) = 0;
};

class StandardPrintDialogs : public PrintDialogs
{
public:
    explicit StandardPrintDialogs(QWidget *parent = nullptr) : m_parent(parent) {}

    bool execPageSetup(QPrinter &printer) override;
    bool execPrint(QPrinter &printer) override;

private:
    QWidget *m_parent;
};
