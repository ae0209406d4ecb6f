// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One sticker cell of the net: a white square with a black border, and on it
// an oval whose fill is the sticker's colour. Neither reacts to the mouse. A
// screen reader finds the oval as a graphic named by its sticker and colour.

#include "model/cube_state.h"

#include <QColor>
#include <QWidget>

class NetRectangle : public QWidget
{
    Q_OBJECT

public:
    explicit NetRectangle(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};

class NetOval : public QWidget
{
    Q_OBJECT

public:
    explicit NetOval(QWidget *parent);

    QColor fillColor() const { return m_fill; }
    void setFillColor(QColor colour);

    // The sticker it shows: index 3r + c of the face as seen from outside.
    void setSticker(cube::Face face, int index);
    // What a screen reader says: "Front, row 1, column 1: orange".
    QString spokenName() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_fill = Qt::white;
    cube::Face m_face = cube::Front;
    int m_index = 0;
};
