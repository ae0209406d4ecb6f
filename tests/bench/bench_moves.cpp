// How a move costs as the game grows: one full move with the window shown,
// then 100 000 moves in a row, timing the first and the last 10 000 and
// measuring the heap they leave behind (undo stack and click log).

#include "support/window_fixture.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <malloc.h>

namespace {
std::size_t heapInUse()
{
    return mallinfo2().uordblks;
}

double microsecondsPerMove(OpenWindow &o, int count, int firstMove)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < count; ++i)
        o.press(1 + (firstMove + i) % 24);
    return double(timer.nsecsElapsed()) / 1000.0 / count;
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    OpenWindow o;
    o.w().show();
    QApplication::processEvents();

    QElapsedTimer one;
    one.start();
    o.press(12);
    QApplication::processEvents(); // the repaint the move asked for
    std::printf("one move, window shown and repainted: %.1f us\n", double(one.nsecsElapsed()) / 1000.0);

    constexpr int Total = 100000, Slice = 10000;
    const std::size_t heapBefore = heapInUse();
    const double first = microsecondsPerMove(o, Slice, 0);
    QApplication::processEvents();
    microsecondsPerMove(o, Total - 2 * Slice, Slice);
    QApplication::processEvents();
    const double last = microsecondsPerMove(o, Slice, Total - Slice);
    QApplication::processEvents();
    const std::size_t heapAfter = heapInUse();

    std::printf("first %d moves: %.2f us a move\n", Slice, first);
    std::printf("last %d moves:  %.2f us a move\n", Slice, last);
    std::printf("heap growth: %.2f bytes a move (%zu bytes for %d moves)\n",
                double(heapAfter - heapBefore) / Total, heapAfter - heapBefore, Total);
    std::printf("undo depth %lld, log rows %d\n", static_cast<long long>(o.w().MyUndo().depth()),
                o.w().clickLog().rows().rowCount());
    return 0;
}
