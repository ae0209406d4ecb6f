// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help text, to read (and to print from) but not to change.

#include <QWidget>

class QTextEdit;

class Help : public QWidget
{
    Q_OBJECT

public:
    explicit Help(QWidget *parent = nullptr);

    // The text area the help text is printed from.
    QTextEdit *EditField1() const { return m_text; }

private:
    QTextEdit *m_text = nullptr;
};
