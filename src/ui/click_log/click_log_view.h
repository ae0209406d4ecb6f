#pragma once
// The click log's list: two equal centred columns with dotted grid lines over
// a table model, painting only the rows in sight. It keeps nothing per row,
// so a log of a million moves costs what the model costs.

#include <QAbstractItemModel>
#include <QAbstractScrollArea>
#include <QPointer>

class ClickLogView : public QAbstractScrollArea
{
    Q_OBJECT

public:
    explicit ClickLogView(QWidget *parent = nullptr);

    void setModel(QAbstractItemModel *model);
    int rowHeight() const;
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

    QPointer<QAbstractItemModel> m_model;
    int m_current = -1;
};
