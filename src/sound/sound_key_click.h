// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The key click: loaded the first time a click is wanted, kept for the whole
// run, and never looked for again once loading has failed.

#include "core/key_click.h"
#include "sound/click_sound.h"

#include <functional>
#include <memory>

class SoundKeyClick final : public KeyClick
{
public:
    using Loader = std::function<std::unique_ptr<ClickSound>()>;

    // The loader runs at most once, on the first keyclick().
    explicit SoundKeyClick(Loader loader);

    // The click, or nullptr if it could not be loaded. Loads on the first
    // call; a click that cannot play for a while stays, and plays again once
    // its output is back.
    ClickSound *keyclick();

    // Starts the click and tells how long until it has been heard, as the
    // sound itself says, which is bounded by the click's own length; zero
    // when nothing can play.
    std::chrono::milliseconds play() override;

    // Looks for a lost output again at once. Loads nothing: a click not
    // loaded yet is loaded at the next move.
    void soundTurnedOn() override;

    // True once loading has been tried, whatever came of it.
    bool loaded() const { return m_loaded; }

private:
    Loader m_loader;
    bool m_loaded = false;
    std::unique_ptr<ClickSound> m_permaSound;
};
