#pragma once
// The key click that moves and Reset play when the sound is on.

class KeyClick
{
public:
    virtual ~KeyClick() = default;
    // Starts the click and returns once it has finished, or at once when it
    // cannot play; the GUI keeps handling events meanwhile.
    virtual void playAndWait() = 0;
    // The user has just turned the sound on: a sound output that was lost
    // or never found is looked for again now.
    virtual void soundTurnedOn() {}
};
