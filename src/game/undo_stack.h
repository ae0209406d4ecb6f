// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The undo stack: for every move made, the number of the move that reverses
// it, index 0 the newest. A byte a move; pushes in constant time however long
// a game runs. Only move numbers 1 to 24 can be on it, so every entry can be
// undone.

#include <cstdint>
#include <vector>

class UndoStack
{
public:
    void push(int moveNumber);       // 1 to 24
    int at(std::size_t index) const; // index 0 is the newest entry
    void removeTop();
    void clear();

    std::size_t depth() const { return m_moves.size(); }
    bool isEmpty() const { return m_moves.empty(); }

private:
    std::vector<std::uint8_t> m_moves; // newest last
};
