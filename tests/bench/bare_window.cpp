// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for start-up: a bare Qt window with the widgets the main
// window has (the menu bar, 54 sticker cells, 27 push buttons, labels, the
// counter, two combo boxes, 18 arrow canvases, the picture's canvas) and a
// hidden second window with a table, painting plain shapes. None of the
// program's own work: no preferences, no game, no sound, printing or network.

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>

namespace {

// Paints one sticker cell: a white square, or an orange oval when `oval` is set. Only the oval is
// smoothed; the square keeps hard pixel edges.
class Shape : public QWidget
{
public:
    Shape(bool oval, QWidget *parent) : QWidget(parent), m_oval(oval) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing, m_oval);
        p.setBrush(m_oval ? QColor(255, 148, 0) : QColor(Qt::white));
        // The rectangle is shrunk by one pixel at right and bottom so the one-pixel outline stays
        // inside the widget: a 30 x 30 cell outlines pixels 0 to 29.
        if (m_oval)
            p.drawEllipse(rect().adjusted(0, 0, -1, -1));
        else
            p.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    bool m_oval;
};

// Paints a bold upward arrow 20 pixels high, centred; it changes a copy of the widget's font, so
// the application font set in main stays as it is.
class Arrow : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        QFont f = font();
        f.setPixelSize(20);
        f.setBold(true);
        p.setFont(f);
        p.drawText(rect(), Qt::AlignCenter, QStringLiteral("\u2191"));
    }
};

class Picture : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setBrush(QColor(0, 255, 0));
        const QPoint quad[4] = {{0, 29}, {68, 2}, {127, 30}, {57, 65}};
        for (int i = 0; i < 27; ++i)
            p.drawPolygon(quad, 4);
        p.setPen(QPen(Qt::black, 7));
        for (int i = 0; i < 21; ++i)
            p.drawLine(0, 29, 68, 2);
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    QApplication::setFont(font);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    auto *bar = window.menuBar();
    // Item counts of the eight menus, 21 items in all; the shortcut number restarts at Ctrl+0 in
    // each menu, so menus share shortcuts.
    const int itemsPerMenu[8] = {5, 8, 2, 1, 1, 1, 1, 2};
    for (int m = 0; m < 8; ++m) {
        QMenu *menu = bar->addMenu(QStringLiteral("Menu %1").arg(m));
        for (int i = 0; i < itemsPerMenu[m]; ++i)
            menu->addAction(QStringLiteral("Item %1").arg(i))
                ->setShortcut(QKeySequence(QStringLiteral("Ctrl+%1").arg(i)));
    }

    auto *content = new QWidget(&window);
    content->setFixedSize(600, 530);
    window.setCentralWidget(content);
    // 54 cells in three rows of 18 (column cell % 18, row cell / 18) on a 29-pixel pitch with
    // 30-pixel squares, so neighbours share an outline; cell 19 sits at (49, 49). Each square
    // holds a 26 x 26 oval inset by 2.
    for (int cell = 0; cell < 54; ++cell) {
        auto *rect = new Shape(false, content);
        rect->setGeometry(20 + 29 * (cell % 18), 20 + 29 * (cell / 18), 30, 30);
        (new Shape(true, rect))->setGeometry(2, 2, 26, 26);
    }
    for (int b = 0; b < 24; ++b)
        (new QPushButton(content))->setGeometry(20 + 22 * b, 200, 20, 20);
    // The three captioned buttons take one geometry and lie stacked on each other.
    for (const char *caption : {"Reset", "Undo", "Scramble"})
        (new QPushButton(QLatin1StringView(caption), content))->setGeometry(60, 300, 80, 20);
    for (int l = 0; l < 18; ++l)
        (new QLabel(QStringLiteral("Label %1").arg(l), content))->setGeometry(20 + 30 * l, 240, 100, 20);
    (new QLineEdit(QStringLiteral("0"), content))->setGeometry(54, 424, 35, 22);
    auto *depth = new QComboBox(content);
    depth->setEditable(true);
    depth->addItems({"3", "4", "5", "6", "7", "8", "9", "10"});
    depth->setGeometry(68, 360, 114, 20);
    (new QComboBox(content))->setGeometry(65, 589, 80, 20);
    for (int a = 0; a < 18; ++a)
        (new Arrow(content))->setGeometry(20 + 22 * a, 270, 20, 20);
    (new Picture(content))->setGeometry(413, 28, 131, 150);

    // A top-level window that is never shown: its table, model and buttons are built but never
    // painted.
    QWidget log(nullptr, Qt::Window);
    log.setFixedSize(215, 534);
    auto *table = new QTableView(&log);
    // The model starts with no rows and two columns; the log window owns it and deletes it.
    auto *rows = new QStandardItemModel(0, 2, &log);
    table->setModel(rows);
    table->horizontalHeader()->hide();
    table->setGeometry(20, 43, 175, 402);
    for (const char *caption : {"Clear Log", "Print Log", "Hide Log"})
        new QPushButton(QLatin1StringView(caption), &log);

    window.move(20, 70);
    window.show();
    // Runs until the window closes; the start-up bench kills the process once a frame is flushed.
    return QApplication::exec();
}
