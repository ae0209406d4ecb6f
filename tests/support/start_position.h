// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cube as a new game lays it out: the start colours, every face solid.

#include "model/start_position.h"

inline cube::CubeState solvedCube()
{
    return cube::startPosition();
}
