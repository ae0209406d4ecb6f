#pragma once
// The settings that live for the whole run. The four that survive between runs
// are read from and written to the preferences file; PageSetup lasts for this
// run only.

#include <QString>

#include <cstdint>

struct Settings
{
    std::int32_t Window1Top = 0;
    std::int32_t Window1Left = 0;
    QString MySound;       // "SoundOn" or "SoundOff" as the program writes it
    QString ScrambleLevel; // the scramble combo box's text, unchecked
    QString PageSetup;     // opaque page layout text, empty until Page Setup is confirmed
    bool SoundFlag = false;
};
