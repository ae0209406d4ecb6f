// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The start position and its colours, the snapshot the isometric picture
// draws from, and the words a screen reader uses for faces and colours. All
// plain values: whoever owns a cube tells its views what to show.

#include "model/cube_state.h"
#include "model/moves.h"

namespace cube {

inline constexpr Colour Black = qRgb(0, 0, 0);

// The start colours of Front, Left, Right, Top, Bottom and Back.
inline constexpr Colour C1 = qRgb(255, 148, 0);
inline constexpr Colour C2 = qRgb(255, 255, 255);
inline constexpr Colour C3 = qRgb(0, 0, 255);
inline constexpr Colour C4 = qRgb(0, 255, 0);
inline constexpr Colour C5 = qRgb(255, 255, 0);
inline constexpr Colour C6 = qRgb(255, 0, 0);

constexpr Colour startColour(Face face)
{
    switch (face) {
    case Front: return C1;
    case Left: return C2;
    case Right: return C3;
    case Top: return C4;
    case Bottom: return C5;
    case Back: return C6;
    }
    return Black;
}

// Every face one colour: the cube as a new game or a Reset lays it out.
constexpr CubeState startPosition()
{
    CubeState state;
    for (Face face : AllFaces)
        for (int i = 0; i < 9; ++i)
            state.set(face, i, startColour(face));
    return state;
}

// The three faces the isometric picture shows, copied when the picture is to
// change (CopyColor); black until the first copy. The picture never reads the
// live cube, so a repaint between a move and its publishing shows the last
// copy.
struct Snapshot
{
    FaceArray ThisTop = blackFace();
    FaceArray ThisLeft = blackFace();
    FaceArray ThisFront = blackFace();

    static constexpr FaceArray blackFace()
    {
        FaceArray f{};
        f.fill(Black);
        return f;
    }
    friend constexpr bool operator==(const Snapshot &, const Snapshot &) = default;
};

constexpr Snapshot snapshotOf(const CubeState &state)
{
    return {state.face(Top), state.face(Left), state.face(Front)};
}

// Words a screen reader speaks: "orange" for a start colour or black,
// otherwise null; "Front" for the Front.
const char *colourName(Colour colour);
const char *faceName(Face face);

} // namespace cube
