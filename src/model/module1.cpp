/*
 * Sets the six start colours, names colours and faces for a screen reader, and publishes Module1's
 * cube through its CubeView. Setup fills C1 to C6; until it runs they stay Black, so LineUp would
 * lay an all-black cube, as it gives every sticker of a face that face's startColour. RefreshAll
 * repaints every oval from m_state, and CopyColor copies the Top, Left and Front faces into the
 * snapshot before asking for the picture's repaint. With no view set, only the state and snapshot
 * change.
 */
#include "model/module1.h"

namespace cube {

namespace {
constexpr Colour Orange = qRgb(255, 148, 0);
constexpr Colour White = qRgb(255, 255, 255);
constexpr Colour Blue = qRgb(0, 0, 255);
constexpr Colour Green = qRgb(0, 255, 0);
constexpr Colour Yellow = qRgb(255, 255, 0);
constexpr Colour Red = qRgb(255, 0, 0);
} // namespace

void Module1::Setup()
{
    C1 = Orange;
    C2 = White;
    C3 = Blue;
    C4 = Green;
    C5 = Yellow;
    C6 = Red;
}

const char *colourName(Colour colour)
{
    switch (colour) {
    case Orange: return "orange";
    case White: return "white";
    case Blue: return "blue";
    case Green: return "green";
    case Yellow: return "yellow";
    case Red: return "red";
    case Black: return "black";
    }
    // A colour outside the seven listed has no spoken name, so callers must handle null.
    return nullptr;
}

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

Colour Module1::startColour(Face face) const
{
    switch (face) {
    case Front: return C1;
    case Left: return C2;
    case Right: return C3;
    case Top: return C4;
    case Bottom: return C5;
    case Back: return C6;
    }
    // Reached only for a value outside the six faces.
    return Black;
}

// Index by index, face by face: the net shows each sticker as it is laid.
void Module1::LineUp()
{
    for (int i = 0; i < 9; ++i) {
        for (Face face : AllFaces) {
            const Colour colour = startColour(face);
            if (m_view)
                m_view->setOvalFill(face, i, colour);
            m_state.set(face, i, colour);
        }
    }
}

void Module1::RefreshAll()
{
    if (!m_view)
        return;
    for (int i = 0; i < 9; ++i)
        for (Face face : AllFaces)
            m_view->setOvalFill(face, i, m_state.at(face, i));
}

void Module1::CopyColor()
{
    m_thisTop = m_state.face(Top);
    m_thisLeft = m_state.face(Left);
    m_thisFront = m_state.face(Front);
    if (m_view)
        m_view->refreshIsometric();
}

} // namespace cube
