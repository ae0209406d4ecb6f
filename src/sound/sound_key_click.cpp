// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/sound_key_click.h"

#include <algorithm>

SoundKeyClick::SoundKeyClick(Loader loader) : m_loader(std::move(loader)) {}

ClickSound *SoundKeyClick::keyclick()
{
    if (!m_loaded) {
        // Set first: a load that fails is not tried again.
        m_loaded = true;
        if (m_loader)
            m_permaSound = m_loader();
    }
    return m_permaSound.get();
}

std::chrono::milliseconds SoundKeyClick::play()
{
    ClickSound *const sound = keyclick();
    if (!sound)
        return {};
    const std::optional<std::chrono::milliseconds> heard = sound->play();
    if (!heard) {
        // No output just now: this move goes on without its click, and the
        // sound finds its output again by itself.
        return {};
    }
    // The sound's own word, not its playing state: audio back ends report
    // the end of a play late or never, and the click's length is known.
    return std::max(*heard, std::chrono::milliseconds::zero());
}

void SoundKeyClick::soundTurnedOn()
{
    if (m_permaSound)
        m_permaSound->reconnect();
}
