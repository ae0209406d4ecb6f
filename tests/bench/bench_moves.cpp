// SPDX-License-Identifier: GPL-3.0-or-later
// How a move costs as the game grows: one full move with the window shown,
// then a run of moves (100 000 unless a count is given on the command line),
// timing the first and the last tenth, measuring the heap they leave behind
// (undo stack and click log) and the click log's repaint at the row count
// reached.

#include "support/window_fixture.h"
#include "ui/click_log/click_log_view.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>

#include <cstdio>
#include <cstdlib>
#include <malloc.h>

namespace {
// Large blocks (a long undo stack or log) are mapped on their own and not
// counted in uordblks; hblkhd holds them.
std::size_t heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

double microsecondsPerMove(OpenWindow &o, long long count, long long firstMove)
{
    QElapsedTimer timer;
    timer.start();
    for (long long i = 0; i < count; ++i)
        o.press(int(1 + (firstMove + i) % 24));
    return double(timer.nsecsElapsed()) / 1000.0 / double(count);
}

// One repaint of the log's list, shown, scrolled to `top`, averaged.
double logRepaintMicroseconds(ClickLogView &list, int top)
{
    list.verticalScrollBar()->setValue(top);
    QApplication::processEvents();
    constexpr int Repaints = 50;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < Repaints; ++i)
        list.viewport()->repaint();
    return double(timer.nsecsElapsed()) / 1000.0 / Repaints;
}

// The count from the command line: digits only, at least 10 so that a tenth
// is a move.
long long moveCount(int argc, char *argv[])
{
    if (argc < 2)
        return 100000;
    char *end = nullptr;
    const long long count = std::strtoll(argv[1], &end, 10);
    if (end == argv[1] || *end != '\0' || count < 10 || count > 2000000000) {
        std::fprintf(stderr, "move count: a number from 10 to 2000000000, not \"%s\"\n", argv[1]);
        std::exit(2);
    }
    return count;
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const long long total = moveCount(argc, argv);
    const long long slice = total / 10;

    OpenWindow o;
    o.w().show();
    QApplication::processEvents();

    QElapsedTimer one;
    one.start();
    o.press(12);
    QApplication::processEvents(); // the repaint the move asked for
    std::printf("one move, window shown and repainted: %.1f us\n", double(one.nsecsElapsed()) / 1000.0);

    ClickLog &log = o.w().clickLog();
    log.show();
    ClickLogView &list = *log.ListBox1;
    const int rowsAtStart = log.rows().rowCount();
    const double repaintAtStart = logRepaintMicroseconds(list, 0);
    log.hide();
    QApplication::processEvents();

    const std::size_t heapBefore = heapInUse();
    const double first = microsecondsPerMove(o, slice, 0);
    QApplication::processEvents();
    microsecondsPerMove(o, total - 2 * slice, slice);
    QApplication::processEvents();
    const double last = microsecondsPerMove(o, slice, total - slice);
    QApplication::processEvents();
    const std::size_t heapAfter = heapInUse();

    log.show();
    const int rows = log.rows().rowCount();
    const double repaintAtEnd = logRepaintMicroseconds(list, list.verticalScrollBar()->maximum());
    const double repaintAtMiddle = logRepaintMicroseconds(list, list.verticalScrollBar()->maximum() / 2);

    const long long growth = static_cast<long long>(heapAfter) - static_cast<long long>(heapBefore);
    std::printf("moves: %lld\n", total);
    std::printf("first %lld moves: %.2f us a move\n", slice, first);
    std::printf("last %lld moves:  %.2f us a move\n", slice, last);
    std::printf("heap growth: %.2f bytes a move (%lld bytes for %lld moves)\n", double(growth) / double(total), growth,
                total);
    std::printf("click log repaint: %.1f us at %d rows; at %d rows %.1f us at the end, %.1f us in the middle\n",
                repaintAtStart, rowsAtStart, rows, repaintAtEnd, repaintAtMiddle);
    std::printf("undo depth %lld, log rows %d\n", static_cast<long long>(o.w().MyUndo().depth()), rows);
    return 0;
}
