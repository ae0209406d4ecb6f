// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A click log of `count` rows as the log window fills it: the click's number,
// then the button's, the buttons going round 1 to 24.

#include <QStandardItemModel>

#include <memory>

inline std::unique_ptr<QStandardItemModel> clickLog(int count)
{
    auto model = std::make_unique<QStandardItemModel>(count, 2);
    for (int row = 0; row < count; ++row) {
        model->setItem(row, 0, new QStandardItem(QString::number(row + 1)));
        model->setItem(row, 1, new QStandardItem(QString::number(row % 24 + 1)));
    }
    return model;
}
