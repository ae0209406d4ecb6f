#pragma once
// One sticker cell of the net: a white square with a black border, and on it
// an oval whose fill is the sticker's colour. Neither reacts to the mouse.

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

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_fill = Qt::white;
};
