// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/undo_stack.h"

#include "model/moves.h"

#include <cassert>

void UndoStack::push(int moveNumber)
{
    assert(moveNumber >= 1 && moveNumber <= cube::MoveCount);
    m_moves.push_back(std::uint8_t(moveNumber));
}

int UndoStack::at(std::size_t index) const
{
    // Index 0 is the vector's last element; an index at or past depth() wraps the unsigned
    // subtraction, and vector::at throws std::out_of_range.
    return m_moves.at(m_moves.size() - 1 - index);
}

void UndoStack::removeTop()
{
    if (!m_moves.empty())
        m_moves.pop_back();
}

void UndoStack::clear()
{
    m_moves.clear();
    m_moves.shrink_to_fit();
}
