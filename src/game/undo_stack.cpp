#include "game/undo_stack.h"

#include "model/moves.h"

void UndoStack::insertAtTop(const QString &moveName)
{
    if (const auto number = cube::moveNumberByName(moveName)) {
        m_codes.push_back(std::uint16_t(*number - 1));
        return;
    }
    qsizetype other = m_otherNames.indexOf(moveName);
    if (other < 0) {
        other = m_otherNames.size();
        m_otherNames.append(moveName);
    }
    m_codes.push_back(std::uint16_t(cube::MoveCount + other));
}

QString UndoStack::at(qsizetype index) const
{
    const std::uint16_t code = m_codes.at(m_codes.size() - 1 - std::size_t(index));
    if (code < cube::MoveCount)
        return QLatin1StringView(cube::moveByNumber(code + 1).name);
    return m_otherNames.at(code - cube::MoveCount);
}

void UndoStack::removeTop()
{
    if (!m_codes.empty())
        m_codes.pop_back();
}

void UndoStack::clear()
{
    m_codes.clear();
    m_codes.shrink_to_fit();
    m_otherNames.clear();
}
