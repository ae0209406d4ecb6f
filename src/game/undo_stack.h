#pragma once
// The undo stack: for every move made, the name of the move that reverses it,
// index 0 the newest. It grows by two bytes a move and pushes in constant
// time however long a game runs.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class UndoStack
{
public:
    void insertAtTop(const QString &moveName);
    QString at(qsizetype index) const; // index 0 is the newest entry
    void removeTop();
    void clear();

    qsizetype depth() const { return qsizetype(m_codes.size()); }
    bool isEmpty() const { return m_codes.empty(); }

private:
    // Codes below 24 are catalogue moves (number - 1); the rare other names
    // are kept once each in m_otherNames.
    std::vector<std::uint16_t> m_codes; // newest last
    QStringList m_otherNames;
};
