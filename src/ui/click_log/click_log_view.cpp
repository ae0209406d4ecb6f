// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/click_log/click_log_view.h"

#include "ui/click_log/atspi_table_events.h"
#include "ui/click_log/click_log_accessible.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

ClickLogView::ClickLogView(QWidget *parent) : QAbstractScrollArea(parent)
{
    // The static's one-time initialisation installs the factory once per process, however many
    // views are built.
    static const bool factoryInstalled = (QAccessible::installFactory(clickLogAccessible), true);
    Q_UNUSED(factoryInstalled);
    setFrameShape(QFrame::StyledPanel);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
}

void ClickLogView::setModel(QAbstractItemModel *model)
{
    // Signals from the previous model stop reaching this view before the new model is wired up.
    if (m_model)
        m_model->disconnect(this);
    m_model = model;
    // After any change the current row must still exist: a current row of 5 in a model emptied to
    // 0 rows becomes -1. The scroll range is then recomputed from the new row count.
    const auto changed = [this] {
        if (m_current >= rowCount())
            m_current = -1;
        updateScrollRange();
        viewport()->update();
    };
    // The newest row comes into view, unless the user scrolled up to read.
    const auto inserted = [this](const QModelIndex &, int first, int last) {
        QScrollBar *bar = verticalScrollBar();
        // Checked before the range grows. With 30 rows and 20 visible, the maximum is 10; at value
        // 10 the view follows the end, and after one more row the value moves to the new maximum,
        // 11.
        const bool followingTheEnd = bar->value() >= bar->maximum();
        updateScrollRange();
        if (followingTheEnd)
            bar->setValue(bar->maximum());
        viewport()->update();
        tellScreenReader(QAccessibleTableModelChangeEvent::RowsInserted, first, last);
        // The AT-SPI events take a count rather than a last row: rows 4 to 6 are 3 rows.
        atspiTable::rowsInserted(*this, first, last - first + 1);
    };
    connect(model, &QAbstractItemModel::rowsInserted, this, inserted);
    connect(model, &QAbstractItemModel::rowsRemoved, this, [this, changed](const QModelIndex &, int first, int last) {
        changed();
        tellScreenReader(QAccessibleTableModelChangeEvent::RowsRemoved, first, last);
        atspiTable::rowsDeleted(*this, first, last - first + 1);
    });
    // Clear Log and Reset empty the model in one go: to a screen reader,
    // every row it had is deleted.
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, [this] { m_rowsBeforeReset = rowCount(); });
    // The model already holds its new rows here, so the count saved before the reset is used. A
    // deletion of zero rows sends nothing.
    connect(model, &QAbstractItemModel::modelReset, this, [this, changed] {
        changed();
        tellScreenReader(QAccessibleTableModelChangeEvent::ModelReset, -1, -1);
        atspiTable::rowsDeleted(*this, 0, m_rowsBeforeReset);
        if (rowCount() > 0)
            atspiTable::rowsInserted(*this, 0, rowCount());
    });
    connect(model, &QAbstractItemModel::dataChanged, this, changed);
    // Sets the scroll range and current row for the rows the model already has.
    changed();
}

void ClickLogView::tellScreenReader(int change, int firstRow, int lastRow)
{
    if (!QAccessible::isActive())
        return;
    // Qt hands this event to the view's accessible, LogTable, whose modelChange drops its cached
    // cells on a removal or reset.
    QAccessibleTableModelChangeEvent event(this, QAccessibleTableModelChangeEvent::ModelChangeType(change));
    event.setFirstRow(firstRow);
    event.setLastRow(lastRow);
    QAccessible::updateAccessibility(&event);
}

int ClickLogView::rowCount() const
{
    return m_model ? m_model->rowCount() : 0;
}

int ClickLogView::rowHeight() const
{
    // Four pixels of room on top of the font's line height.
    return fontMetrics().height() + 4;
}

QRect ClickLogView::cellRect(int row, int column) const
{
    // Rows are counted from the first visible one: with a row height of 20 and a scroll value of
    // 5, row 7 starts at y 40. Rows above or below the viewport get an empty rectangle.
    const int y = (row - verticalScrollBar()->value()) * rowHeight();
    if (row < 0 || row >= rowCount() || column < 0 || column > 1 || y < 0 || y >= viewport()->height())
        return {};
    const int columnWidth = viewport()->width() / 2;
    return QRect(column * columnWidth, y, columnWidth, rowHeight());
}

int ClickLogView::rowAt(int y) const
{
    // The inverse of cellRect: y 45, with a row height of 20 and a value of 5, is row 7. A
    // negative y, or a point below the last row, gives -1.
    const int row = verticalScrollBar()->value() + y / rowHeight();
    return y >= 0 && row < rowCount() ? row : -1;
}

void ClickLogView::updateScrollRange()
{
    // The scroll bar counts rows, not pixels: a 400-pixel viewport with 20-pixel rows shows 20, so
    // 25 rows scroll over 0 to 5. Counting at least one row keeps the page step positive in a tiny
    // viewport.
    const int visible = qMax(1, viewport()->height() / rowHeight());
    QScrollBar *bar = verticalScrollBar();
    bar->setPageStep(visible);
    bar->setSingleStep(1);
    bar->setRange(0, qMax(0, rowCount() - visible));
}

void ClickLogView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    // A new height changes how many rows fit, and so changes the range.
    updateScrollRange();
}

void ClickLogView::setCurrentRow(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    m_current = row;
    QScrollBar *bar = verticalScrollBar();
    // Scrolls as little as needed to show the row: with a value of 5 and a page step of 20, row 30
    // sets the value to 11, making it the last visible row.
    if (row < bar->value())
        bar->setValue(row);
    else if (row >= bar->value() + bar->pageStep())
        bar->setValue(row - bar->pageStep() + 1);
    viewport()->update();
}

void ClickLogView::paintEvent(QPaintEvent *)
{
    QPainter p(viewport());
    const int h = rowHeight();
    const int w = viewport()->width();
    const int columnWidth = w / 2;
    const int first = verticalScrollBar()->value();
    const int rows = rowCount();

    QPen grid(palette().color(QPalette::Mid), 1, Qt::DotLine);
    // Covers every row slot that fits the viewport, drawing grid lines even below the last row, so
    // a short or empty log still shows its ruled lines.
    for (int row = first, y = 0; y < viewport()->height(); ++row, y += h) {
        if (row < rows) {
            const QRect line(0, y, w, h);
            if (row == m_current) {
                // The current row uses the highlight colour only while the view has focus, and the
                // mid colour otherwise.
                p.fillRect(line, palette().brush(hasFocus() ? QPalette::Highlight : QPalette::Mid));
                p.setPen(palette().color(QPalette::HighlightedText));
            } else {
                p.setPen(palette().color(QPalette::Text));
            }
            for (int column = 0; column < 2; ++column) {
                const QRect cell(column * columnWidth, y, columnWidth, h);
                const QString text = m_model->index(row, column).data().toString();
                p.drawText(cell, Qt::AlignCenter, text);
            }
        }
        p.setPen(grid);
        p.drawLine(0, y + h - 1, w, y + h - 1);
    }
    p.setPen(grid);
    // The divider between the two columns runs the full height of the viewport.
    p.drawLine(columnWidth, 0, columnWidth, viewport()->height());
}

void ClickLogView::mousePressEvent(QMouseEvent *event)
{
    // A press below the last row gives -1, which setCurrentRow ignores, so the current row stays
    // as it was.
    setCurrentRow(rowAt(int(event->position().y())));
    QAbstractScrollArea::mousePressEvent(event);
}

void ClickLogView::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    // With no current row (-1), Up and Down both pick row 0. setCurrentRow ignores moves past
    // either end, and also Home or End on an empty log.
    case Qt::Key_Up: setCurrentRow(qMax(0, m_current - 1)); break;
    case Qt::Key_Down: setCurrentRow(m_current + 1); break;
    case Qt::Key_Home: setCurrentRow(0); break;
    case Qt::Key_End: setCurrentRow(rowCount() - 1); break;
    // Only unhandled keys reach the scroll area, so the arrow keys move the current row instead of
    // just scrolling.
    default: QAbstractScrollArea::keyPressEvent(event); return;
    }
}
