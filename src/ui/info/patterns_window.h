// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Move sequences that draw patterns on the cube. The text may be changed in
// the open window, e.g. to note a sequence, but every new window starts again
// from the stored text.

#include <QWidget>

class QTextEdit;

class Patterns : public QWidget
{
    Q_OBJECT

public:
    explicit Patterns(QWidget *parent = nullptr);

    // The text area the patterns text is printed from, edits included.
    QTextEdit *EditField1() const { return m_text; }

private:
    QTextEdit *m_text = nullptr;
};
