#pragma once
// The live cube, the snapshot the isometric picture draws from, and the
// operations that publish them. The window is reached only through CubeView.

#include "model/cube_state.h"
#include "model/moves.h"

namespace cube {

class CubeView
{
public:
    virtual ~CubeView() = default;
    // Oval `index` of the face's block in the net.
    virtual void setOvalFill(Face face, int index, Colour colour) = 0;
    // Repaint the isometric picture, background erased.
    virtual void refreshIsometric() = 0;
};

inline constexpr Colour Black = qRgb(0, 0, 0);

// Words a screen reader speaks: "orange" for a start colour or black,
// otherwise null; "Front" for the Front.
const char *colourName(Colour colour);
const char *faceName(Face face);

class Module1
{
public:
    explicit Module1(CubeView *view = nullptr) : m_view(view) {}

    void setView(CubeView *view) { m_view = view; }

    // The start colours of Front, Left, Right, Top, Bottom and Back.
    Colour C1 = Black, C2 = Black, C3 = Black, C4 = Black, C5 = Black, C6 = Black;

    void Setup();
    void LineUp();
    void RefreshAll();
    void CopyColor();

    // The move's permutation of the face arrays; publishing is the caller's.
    void apply(const Move &move) { m_state = applied(m_state, move.permutation); }

    const CubeState &state() const { return m_state; }
    void setState(const CubeState &state) { m_state = state; }

    FaceArray MyFront() const { return m_state.face(Front); }
    FaceArray MyLeft() const { return m_state.face(Left); }
    FaceArray MyRight() const { return m_state.face(Right); }
    FaceArray MyTop() const { return m_state.face(Top); }
    FaceArray MyBottom() const { return m_state.face(Bottom); }
    FaceArray MyBack() const { return m_state.face(Back); }

    // Black until the first CopyColor.
    const FaceArray &ThisTop() const { return m_thisTop; }
    const FaceArray &ThisLeft() const { return m_thisLeft; }
    const FaceArray &ThisFront() const { return m_thisFront; }

    Colour startColour(Face face) const;

private:
    CubeView *m_view;
    CubeState m_state{};
    FaceArray m_thisTop = blackFace();
    FaceArray m_thisLeft = blackFace();
    FaceArray m_thisFront = blackFace();

    static constexpr FaceArray blackFace()
    {
        FaceArray f{};
        f.fill(Black);
        return f;
    }
};

} // namespace cube
