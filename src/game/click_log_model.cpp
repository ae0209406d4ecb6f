// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/click_log_model.h"

void ClickLogModel::appendMove(int moveNumber)
{
    const int row = rowCount();
    // The insert is announced around the push, so views see the new row at index row.
    beginInsertRows({}, row, row);
    m_moves.push_back(std::uint8_t(moveNumber));
    endInsertRows();
}

void ClickLogModel::removeAllRows()
{
    beginResetModel();
    m_moves.clear();
    // Clearing alone keeps the capacity; this also frees the memory of a long log.
    m_moves.shrink_to_fit();
    endResetModel();
}

int ClickLogModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_moves.size());
}

int ClickLogModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 2;
}

QString ClickLogModel::cellText(int row, int column) const
{
    // Column 0 is derived from the position, so row 0 shows "1". Column 1 shows the stored move.
    return QString::number(column == 0 ? row + 1 : int(m_moves[std::size_t(row)]));
}

QVariant ClickLogModel::data(const QModelIndex &index, int role) const
{
    // Rows past the end and columns past 1 give an empty value.
    if (!index.isValid() || index.row() >= rowCount() || index.column() > 1)
        return {};
    if (role == Qt::DisplayRole)
        return cellText(index.row(), index.column());
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    return {};
}
