#pragma once
// What the game needs of the window it is played in: the cube's views, the
// counter, the key click, the focus, a message, the typed scramble depth, and
// pressing a button. The game makes its own moves (Undo's, Scramble's) by
// pressing the move's button, so they run exactly like a click.

#include "model/module1.h"

#include <QString>
#include <QtGlobal>

class GameView : public cube::CubeView
{
public:
    // Presses the button of move `number` (1 to 24), or Reset. The press
    // comes back to the game as that button's command.
    virtual void pressMoveButton(int number) = 0;
    virtual void pressReset() = 0;

    // The counter beside "Moves Made": the depth of the undo stack.
    virtual void showCounter(qsizetype depth) = 0;
    // Plays the key click when the sound is on and returns once it has
    // ended; the GUI keeps running meanwhile.
    virtual void playKeyClick() = 0;
    // Takes the focus back from the control that was used.
    virtual void takeFocus() = 0;
    virtual void showMessage(const QString &text) = 0;
    // The scramble depth as it stands in its box, read anew on every pass.
    virtual QString scrambleDepthText() const = 0;
};
