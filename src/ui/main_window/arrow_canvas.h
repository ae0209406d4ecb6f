// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The arrow beside a move button, showing which way the move turns.

#include <QWidget>

class ArrowCanvas : public QWidget
{
    Q_OBJECT

public:
    ArrowCanvas(int index, QWidget *parent);

    int index() const { return m_index; }
    // The arrow of canvas `index`, empty for an index without one.
    static QString glyph(int index);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_index;
};
