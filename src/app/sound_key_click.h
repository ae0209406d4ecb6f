#pragma once
// The key click: loaded the first time a click is wanted, kept for the whole
// run, and never looked for again once loading has failed.

#include "app/click_sound.h"
#include "app/key_click.h"

#include <functional>
#include <memory>

class SoundKeyClick final : public KeyClick
{
public:
    using Loader = std::function<std::unique_ptr<ClickSound>()>;

    // How long a wait may run past the click's own length before it gives up
    // on an audio system that never reports the end.
    static constexpr int WaitSlackMs = 250;

    // The loader runs at most once, on the first keyclick(); by default it
    // opens the shipped keyclick.wav.
    explicit SoundKeyClick(Loader loader = {});

    // The click, or nullptr if it could not be loaded. Loads on the first call.
    ClickSound *keyclick();

    // Plays the click and waits, handling events, until it has ended; returns
    // at once when there is nothing that can play, and never later than
    // WaitSlackMs past the click's length.
    void playAndWait() override;

    // True once loading has been tried, whatever came of it.
    bool loaded() const { return m_loaded; }

private:
    Loader m_loader;
    bool m_loaded = false;
    std::unique_ptr<ClickSound> m_permaSound;
};
