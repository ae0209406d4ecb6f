#pragma once
// The small solid picture of the cube: Top, Left and Front as seen from above,
// in front and to the left, painted from the snapshot of the last CopyColor.

#include "model/module1.h"

#include <QPoint>
#include <QWidget>

#include <array>

namespace isometric {

using Quad = std::array<QPoint, 4>;

// Sticker outlines of Top 0-8, Left 0-8, Front 0-8, in painting order.
extern const std::array<Quad, 27> Stickers;
// The heavy lines drawn over the seams, from and to.
extern const std::array<std::array<QPoint, 2>, 21> Lines;

} // namespace isometric

class IsometricCanvas : public QWidget
{
    Q_OBJECT

public:
    IsometricCanvas(const cube::Module1 &model, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const cube::Module1 &m_model;
};
