// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The small solid picture of the cube: Top, Left and Front as seen from above,
// in front and to the left, painted from the snapshot it was last given.

#include "model/start_position.h"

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
    explicit IsometricCanvas(QWidget *parent);

    // Keeps the snapshot and repaints from it, background erased.
    void setSnapshot(const cube::Snapshot &snapshot);
    const cube::Snapshot &snapshot() const { return m_snapshot; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    cube::Snapshot m_snapshot; // black until the first one comes
};
