// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The click log's rows: a click number and a move number each. Rows are only
// appended or all removed, so a row's click number is its position + 1 and
// one byte a row is enough to keep.

#include <QAbstractTableModel>

#include <cstdint>
#include <vector>

class ClickLogModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    void appendMove(int moveNumber);
    void removeAllRows();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    QString cellText(int row, int column) const;

private:
    std::vector<std::uint8_t> m_moves;
};
