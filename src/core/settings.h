// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings that live for the whole run. The four that survive between runs
// are read from and written to the preferences file; PageSetup lasts for this
// run only.

#include <QString>

#include <cstdint>

// Where the main window opens when there is no preferences file, or when the
// stored place lies on no screen.
inline constexpr std::int32_t FirstRunTop = 70;
inline constexpr std::int32_t FirstRunLeft = 20;

struct Settings
{
    // Top-left of the main window's client area, in screen pixels.
    std::int32_t Window1Top = 0;
    std::int32_t Window1Left = 0;
    QString MySound;       // "SoundOn" or "SoundOff" as the program writes it
    QString ScrambleLevel; // the scramble combo box's text, unchecked
    QString PageSetup;     // opaque page layout text, empty until Page Setup is confirmed
    bool SoundFlag = false;
};
