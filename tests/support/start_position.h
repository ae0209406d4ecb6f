#pragma once
// The cube as a new game lays it out: the start colours, every face solid.

#include "model/module1.h"

inline cube::CubeState solvedCube()
{
    cube::Module1 m;
    m.Setup();
    m.LineUp();
    return m.state();
}
