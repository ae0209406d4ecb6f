#include "ui/main_window/net_cell.h"

#include <QPainter>

namespace {
constexpr int CellSize = 30;
}

NetRectangle::NetRectangle(QWidget *parent) : QWidget(parent)
{
    resize(CellSize, CellSize);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void NetRectangle::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawRect(0, 0, CellSize - 1, CellSize - 1);
}

NetOval::NetOval(QWidget *parent) : QWidget(parent)
{
    resize(CellSize, CellSize);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void NetOval::setFillColor(QColor colour)
{
    if (colour == m_fill)
        return;
    m_fill = colour;
    update();
}

void NetOval::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(m_fill);
    p.drawEllipse(QRectF(0.5, 0.5, CellSize - 1, CellSize - 1));
}
