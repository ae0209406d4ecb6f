// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the game needs of the window it is played in: somewhere to show the
// cube (once per move: the net, and the isometric picture's snapshot), the
// counter, the focus, and the typed scramble depth. The view only shows what
// it is told; it never reaches back into the game.

#include "model/start_position.h"

#include <QString>

#include <cstddef>

class GameView
{
public:
    virtual ~GameView() = default;

    // All 54 stickers in the net.
    virtual void showNet(const cube::CubeState &cube) = 0;
    // The picture's new snapshot; the picture repaints from it.
    virtual void showPicture(const cube::Snapshot &snapshot) = 0;
    // The counter beside "Moves Made": the depth of the undo stack.
    virtual void showCounter(std::size_t depth) = 0;
    // Takes the focus back from the control that was used.
    virtual void takeFocus() = 0;
    // The scramble depth as it stands in its box, read anew on every pass.
    virtual QString scrambleDepthText() const = 0;
};
