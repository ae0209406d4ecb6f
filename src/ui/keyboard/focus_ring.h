// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A mark around whichever control of a window holds the keyboard focus: a
// band of the window's text colour on its background, drawn outside the
// control so that neither the control nor its painted number changes. The
// style's own focus mark is a one-pixel line barely darker than a button's
// border; among 24 identical buttons the eye does not find it.

class QWidget;

namespace keyboard {

// How far the band reaches outside the control, and how thick it is.
inline constexpr int FocusRingWidth = 2;

// From now on a control in `window` that takes the focus carries the band.
void installFocusRing(QWidget &window);

} // namespace keyboard
