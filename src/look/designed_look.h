// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The windows of this program were drawn for one light look: black text on a
// light grey window, white fields, fixed pixel fonts. A desktop theme may hand
// the application a dark palette and fonts of its own; these helpers give a
// window back the look its layout was measured for.

#include <QFont>
#include <QPalette>

class QWidget;

namespace look {

// The pixel size of "the system font" wherever a layout leaves the size open.
inline constexpr int SystemPixelSize = 12;

// The light palette every fixed-colour window was designed with.
QPalette designedPalette();

// One face for every fixed layout, so that a caption measured to fit its box
// fits it on every desktop.
QFont pixelFont(int pixelSize, bool bold = false);
QFont systemFont(bool bold = false);

// Gives the window (and so each of its controls that sets nothing of its own)
// the designed palette and the system font. Controls that set their own bold
// or size keep it; the family and size they leave open come from here.
void applyDesignedLook(QWidget &window);

// A label's text colour in every state, through its palette: a style sheet
// would do the same at the cost of a style engine built at every start.
void setTextColour(QWidget &label, const QColor &colour);

} // namespace look
