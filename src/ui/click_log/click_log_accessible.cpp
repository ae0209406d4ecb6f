// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/click_log/click_log_accessible.h"

#include "ui/click_log/click_log_view.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

namespace {

class LogTable;

// One cell, made when a screen reader asks for it. It reads the model each
// time, so a cell of a row cleared since is simply no longer valid.
class LogCell : public QAccessibleInterface, public QAccessibleTableCellInterface
{
public:
    // Holds only the view, a row and a column; the cell's text, place and state are read from the
    // view and its model on each call.
    LogCell(ClickLogView *view, int row, int column) : m_view(view), m_row(row), m_column(column) {}

    // Invalid once the view is gone, or has no model, or when the row lies beyond the model's
    // current rows, as after Clear Log.
    bool isValid() const override { return m_view && m_view->model() && m_row < m_view->model()->rowCount(); }
    // No QObject backs a cell; it exists only for the accessibility layer.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_view ? m_view->window()->windowHandle() : nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    // The view's own accessible, which clickLogAccessible makes a LogTable, so table() returns
    // that same table.
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_view.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

    // Name and value are both the cell's display text; every other kind of text is empty.
    QString text(QAccessible::Text t) const override
    {
        if (!isValid() || (t != QAccessible::Name && t != QAccessible::Value))
            return {};
        return m_view->model()->index(m_row, m_column).data().toString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    // Maps the view's viewport rectangle for the cell to screen coordinates; a cell scrolled out
    // of the viewport gets an empty rectangle.
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect cell = m_view->cellRect(m_row, m_column);
        return cell.isEmpty() ? QRect() : QRect(m_view->viewport()->mapToGlobal(cell.topLeft()), cell.size());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    // A cell counts as selected when its row is the view's current row. It is marked invisible
    // while scrolled out of sight, since rect() is then empty.
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.selectable = true;
        s.selected = isSelected();
        s.invisible = rect().isEmpty();
        s.readOnly = true;
        return s;
    }
    // Only the table-cell interface is offered; LogTable::indexOfChild uses it to read a cell's
    // row and column.
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface *>(this) : nullptr;
    }

    bool isSelected() const override { return m_view && m_view->currentRow() == m_row; }
    QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_column; }
    int rowIndex() const override { return m_row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return parent(); }

private:
    // Becomes null when the view is destroyed, so a cell that outlives the view answers as
    // invalid.
    QPointer<ClickLogView> m_view;
    int m_row, m_column;
};

// The view's table accessible. It makes cells on demand and keeps their accessible ids, so a
// reader gets the same cell object each time it asks. It drops those cells when rows go away.
class LogTable : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit LogTable(ClickLogView *view) : QAccessibleWidget(view, QAccessible::Table) {}
    ~LogTable() override { forgetCells(); }

    ClickLogView *view() const { return static_cast<ClickLogView *>(widget()); }

    // QAccessibleInterface: the children are the cells, row by row.
    QAccessibleInterface *child(int index) const override
    {
        // Children are numbered row by row over two columns: index 7 is row 3, column 1.
        return index < 0 ? nullptr : cellAt(index / ColumnCount, index % ColumnCount);
    }
    int childCount() const override { return rowCount() * ColumnCount; }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // The inverse of child(): row 3, column 1 gives 3 * 2 + 1 = 7. Anything that is not a
        // table cell gives -1.
        const QAccessibleTableCellInterface *cell =
            child ? const_cast<QAccessibleInterface *>(child)->tableCellInterface() : nullptr;
        return cell ? cell->rowIndex() * ColumnCount + cell->columnIndex() : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        // Maps the screen point to the viewport and finds the row under it; a point outside every
        // visible cell gives nullptr.
        const QPoint at = view()->viewport()->mapFromGlobal(QPoint(x, y));
        const int row = view()->rowAt(at.y());
        for (int column = 0; row >= 0 && column < ColumnCount; ++column) {
            if (view()->cellRect(row, column).contains(at))
                return cellAt(row, column);
        }
        return nullptr;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // QAccessibleTableInterface
    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override
    {
        // Cells outside the table give nullptr.
        if (row < 0 || row >= rowCount() || column < 0 || column >= ColumnCount)
            return nullptr;
        // Uses the same numbering as the children. The cache is checked first, so repeated
        // requests return the cell already registered.
        const qint64 key = qint64(row) * ColumnCount + column;
        if (const auto known = m_cells.constFind(key); known != m_cells.constEnd())
            return QAccessible::accessibleInterface(*known);
        auto *cell = new LogCell(view(), row, column);
        // Registering hands the cell to Qt's accessibility cache; the id is kept so that
        // forgetCells can delete the cell later.
        m_cells.insert(key, QAccessible::registerAccessibleInterface(cell));
        return cell;
    }
    int selectedCellCount() const override { return selectedRowCount() * ColumnCount; }
    QList<QAccessibleInterface *> selectedCells() const override
    {
        QList<QAccessibleInterface *> cells;
        for (int row : selectedRows())
            for (int column = 0; column < ColumnCount; ++column)
                cells << cellAt(row, column);
        return cells;
    }
    QString columnDescription(int column) const override { return view()->columnName(column); }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return int(selectedRows().size()); }
    int columnCount() const override { return ColumnCount; }
    int rowCount() const override { return view()->model() ? view()->model()->rowCount() : 0; }
    QList<int> selectedColumns() const override { return {}; }
    // Selection is the view's current row alone, so at most one row is selected, and none when
    // there is no current row.
    QList<int> selectedRows() const override
    {
        const int row = view()->currentRow();
        return row >= 0 && row < rowCount() ? QList<int>{row} : QList<int>{};
    }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int row) const override { return row >= 0 && row == view()->currentRow(); }
    bool selectRow(int row) override
    {
        // setCurrentRow ignores rows out of range, so for those rows this reports false.
        view()->setCurrentRow(row);
        return isRowSelected(row);
    }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }

    // Rows are only appended or all removed; appended rows leave every cell
    // where it was.
    void modelChange(QAccessibleTableModelChangeEvent *event) override
    {
        // Insertions leave the cached cells in place. Removal and reset delete them, since their
        // row numbers may now point past the model's rows or at other rows.
        if (event->modelChangeType() != QAccessibleTableModelChangeEvent::RowsInserted)
            forgetCells();
    }

private:
    static constexpr int ColumnCount = 2;

    void forgetCells()
    {
        // Deleting through QAccessible also removes the interface from Qt's cache, so a stale id
        // is not handed out later.
        for (QAccessible::Id id : std::as_const(m_cells))
            QAccessible::deleteAccessibleInterface(id);
        m_cells.clear();
    }

    // Keyed by row * 2 + column. It is mutable because cellAt fills it from const methods.
    mutable QHash<qint64, QAccessible::Id> m_cells;
};

} // namespace

QAccessibleInterface *clickLogAccessible(const QString &className, QObject *object)
{
    // Qt calls each installed factory with the object's class name. Any other object gets nullptr
    // and is left to Qt's other factories.
    if (className == QLatin1StringView("ClickLogView") && object && object->isWidgetType())
        return new LogTable(static_cast<ClickLogView *>(object));
    return nullptr;
}
