// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The click log's list: two equal centred columns with dotted grid lines over
// a table model, painting only the rows in sight. It keeps nothing per row,
// so a log of a million moves costs what the model costs. A row added at the
// bottom scrolls into view unless the user has scrolled up to older rows.

#include <QAbstractItemModel>
#include <QAbstractScrollArea>
#include <QPointer>
#include <QStringList>

class ClickLogView : public QAbstractScrollArea
{
    Q_OBJECT

public:
    explicit ClickLogView(QWidget *parent = nullptr);

    void setModel(QAbstractItemModel *model);
    QAbstractItemModel *model() const { return m_model; }
    // The headings a screen reader gives the two columns.
    void setColumnNames(const QStringList &names) { m_columnNames = names; }
    QString columnName(int column) const { return m_columnNames.value(column); }

    int rowHeight() const;
    // A cell's place in the viewport, empty when it is out of sight.
    QRect cellRect(int row, int column) const;
    // The row at height y of the viewport, or -1.
    int rowAt(int y) const;
    int currentRow() const { return m_current; }
    void setCurrentRow(int row);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void updateScrollRange();
    int rowCount() const;
    void tellScreenReader(int change, int firstRow, int lastRow);

    QPointer<QAbstractItemModel> m_model;
    QStringList m_columnNames;
    int m_current = -1;
    int m_rowsBeforeReset = 0;
};
