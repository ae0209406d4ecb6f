// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/start_position.h"

namespace cube {

// Only the six start colours and black have words; any other colour, such as one a caller mixed
// itself, falls through to nullptr, so a caller must check before speaking it.
const char *colourName(Colour colour)
{
    switch (colour) {
    case C1: return "orange";
    case C2: return "white";
    case C3: return "blue";
    case C4: return "green";
    case C5: return "yellow";
    case C6: return "red";
    case Black: return "black";
    }
    return nullptr;
}

// Unlike colourName, a value outside the six faces gives an empty string, never null.
const char *faceName(Face face)
{
    switch (face) {
    case Front: return "Front";
    case Left: return "Left";
    case Right: return "Right";
    case Top: return "Top";
    case Bottom: return "Bottom";
    case Back: return "Back";
    }
    return "";
}

} // namespace cube
