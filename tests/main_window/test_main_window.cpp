// SPDX-License-Identifier: GPL-3.0-or-later
// What a person sees in the main window: the fixed layout, the net's colours
// (the Back mirrored), the isometric picture and the arrows, read back from a
// grab of the window.

#include "support/window_fixture.h"

#include "core/screen_math.h"
#include "ui/click_log/log_place.h"
#include "ui/main_window/arrow_canvas.h"
#include "ui/main_window/isometric_canvas.h"
#include "ui/main_window/net_cell.h"
#include "ui/main_window/window_place.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QSet>
#include <QtTest>

namespace {

struct BlockPlace
{
    cube::Face face;
    int left, top;
};
constexpr BlockPlace Blocks[] = {{cube::Top, 255, 56},    {cube::Back, 94, 56},    {cube::Left, 94, 211},
                                 {cube::Front, 255, 211}, {cube::Right, 421, 211}, {cube::Bottom, 255, 366}};

int indexShownAt(cube::Face face, int r, int c)
{
    return face == cube::Back ? 3 * r + (2 - c) : 3 * r + c;
}

QImage grabContent(Window1 &w)
{
    return w.content()->grab().toImage();
}

QPoint centroid(const isometric::Quad &q)
{
    int x = 0, y = 0;
    for (const QPoint &p : q) {
        x += p.x();
        y += p.y();
    }
    return {x / 4, y / 4};
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void windowIsFixedAt600By530()
    {
        OpenWindow o;
        QCOMPARE(o.w().windowTitle(), QStringLiteral("Tolvane Puzzle"));
        QCOMPARE(o.w().content()->size(), QSize(600, 530));
        QCOMPARE(o.w().minimumSize(), o.w().maximumSize());
        QVERIFY(!(o.w().windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(!(o.w().windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(o.w().windowFlags() & Qt::WindowCloseButtonHint);
        QCOMPARE(o.w().geometry().topLeft(), QPoint(20, 70));
        // The focus sink lies below the visible area.
        QVERIFY(!o.w().content()->rect().intersects(o.w().ComboBox2->geometry()));
    }

    void opensOnSomeScreen_data()
    {
        QTest::addColumn<QPoint>("stored");
        QTest::addColumn<QPoint>("opened");
        // Two monitors side by side, the right one shorter; the window 600 x 549.
        QTest::newRow("on the first") << QPoint(20, 70) << QPoint(20, 70);
        QTest::newRow("on the second") << QPoint(2500, 100) << QPoint(2500, 100);
        QTest::newRow("across both") << QPoint(1700, 300) << QPoint(1700, 300);
        QTest::newRow("left edge off") << QPoint(-350, 40) << QPoint(-350, 40);
        QTest::newRow("one pixel on") << QPoint(-599, -548) << QPoint(-599, -548);
        QTest::newRow("just off the left") << QPoint(-600, 40) << QPoint(20, 70);
        QTest::newRow("beyond the second") << QPoint(3200, 100) << QPoint(20, 70);
        QTest::newRow("below the shorter one") << QPoint(2500, 1024) << QPoint(20, 70);
        QTest::newRow("far above") << QPoint(100, -1000) << QPoint(20, 70);
        // The ends of the 32-bit range: the window's far edges lie past them.
        QTest::newRow("largest") << QPoint(INT_MAX, INT_MAX) << QPoint(20, 70);
        QTest::newRow("largest left") << QPoint(INT_MAX - 100, 40) << QPoint(20, 70);
        QTest::newRow("smallest") << QPoint(INT_MIN, INT_MIN) << QPoint(20, 70);
    }
    void opensOnSomeScreen()
    {
        QFETCH(QPoint, stored);
        QFETCH(QPoint, opened);
        const QList<QRect> screens = {{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
        QCOMPARE(windowPlace::openingPlace(stored, {600, 549}, screens, {20, 70}), opened);
        // Without any screen to judge by, the stored place stands.
        QCOMPARE(windowPlace::openingPlace(stored, {600, 549}, {}, {20, 70}), stored);
    }

    // Show Log on a 1280 x 1024 screen at (0, 0), under a window manager
    // whose frame is 1 pixel wide with a 20-pixel title bar; the log's client
    // area is 215 x 534, the main window's 600 x 549.
    void logStandsBesideOnTheScreen_data()
    {
        QTest::addColumn<QPoint>("main");
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QPoint>("log");
        const QRect screen(0, 0, 1280, 1024);
        QTest::newRow("room on the right") << QPoint(100, 100) << screen << QPoint(710, 100);
        QTest::newRow("right edge just fits") << QPoint(454, 100) << screen << QPoint(1064, 100);
        QTest::newRow("one pixel too far: left") << QPoint(455, 100) << screen << QPoint(230, 100);
        QTest::newRow("left 500") << QPoint(500, 100) << screen << QPoint(275, 100);
        QTest::newRow("left 700") << QPoint(700, 100) << screen << QPoint(475, 100);
        QTest::newRow("left edge just fits") << QPoint(226, 100) << QRect(0, 0, 1000, 1024) << QPoint(1, 100);
        QTest::newRow("neither side: far right") << QPoint(200, 100) << QRect(0, 0, 1000, 1024) << QPoint(784, 100);
        QTest::newRow("screen narrower than the log") << QPoint(0, 100) << QRect(0, 0, 200, 1024) << QPoint(1, 100);
        QTest::newRow("main window partly off the right") << QPoint(1000, 100) << screen << QPoint(775, 100);
        QTest::newRow("main window partly off the left") << QPoint(-300, 100) << screen << QPoint(310, 100);
        QTest::newRow("low: pulled up") << QPoint(100, 700) << screen << QPoint(710, 489);
        QTest::newRow("high: title bar on the screen") << QPoint(100, 5) << screen << QPoint(710, 20);
        QTest::newRow("screen shorter than the log") << QPoint(100, 100) << QRect(0, 0, 1280, 400) << QPoint(710, 20);
        QTest::newRow("second screen") << QPoint(1500, 100) << QRect(1280, 0, 1920, 1080) << QPoint(2110, 100);
        QTest::newRow("second screen, near its right edge")
            << QPoint(2700, 100) << QRect(1280, 0, 1920, 1080) << QPoint(2475, 100);
        QTest::newRow("largest") << QPoint(INT_MAX - 10, INT_MAX - 10) << screen << QPoint(1064, 489);
        QTest::newRow("smallest") << QPoint(INT_MIN, INT_MIN) << screen << QPoint(1064, 20);
    }
    void logStandsBesideOnTheScreen()
    {
        QFETCH(QPoint, main);
        QFETCH(QRect, screen);
        QFETCH(QPoint, log);
        const QRect mainWindow = screenMath::rectAt(main, {600, 549});
        QCOMPARE(logPlace::besideMainWindow(mainWindow, {215, 534}, {1, 20, 1, 1}, screen), log);
    }

    // Stored places may be anything a 32-bit number holds: the log's place
    // beside the main window stops at the ends of the range instead of
    // wrapping round, and the log parked there keeps its whole width.
    void extremePlacesStayInRange_data()
    {
        QTest::addColumn<int>("mainLeft");
        QTest::addColumn<int>("logLeft");
        QTest::addColumn<int>("parkedLeft");
        QTest::newRow("ordinary") << 20 << 630 << 630;
        QTest::newRow("largest") << INT_MAX - 5 << INT_MAX << INT_MAX - 215;
        QTest::newRow("smallest") << INT_MIN << INT_MIN + 610 << INT_MIN + 610;
    }
    void extremePlacesStayInRange()
    {
        QFETCH(int, mainLeft);
        QFETCH(int, logLeft);
        QFETCH(int, parkedLeft);
        const int left = screenMath::saturatedAdd(mainLeft, ClickLog::GapBesideMainWindow);
        QCOMPARE(left, logLeft);
        OpenWindow o;
        o.w().clickLog().park(left);
        QCOMPARE(o.w().clickLog().geometry().left(), parkedLeft);
        QCOMPARE(o.w().clickLog().geometry().width(), 215);
    }

    // Each move has a captionless 20 x 20 button named after it, beside its
    // arrow, and the buttons stand in the order their numbers say: 1 to 3
    // above the Front block from left to right, 4 to 6 down its right side,
    // 7 to 9 below it from right to left, 10 to 12 up its left side; 13 to
    // 15 up the left of the Top block, 16 to 18 down its right; 19 to 24 down
    // one column, each beside its "Roll" label. No two buttons overlap.
    void moveButtonsStandInNumberOrder()
    {
        OpenWindow o;
        const auto blockOf = [](const std::array<NetOval *, 9> &ovals) {
            return ovals[0]->parentWidget()->geometry().united(ovals[8]->parentWidget()->geometry());
        };
        const QRect front = blockOf(o.w().F), top = blockOf(o.w().T);
        const auto at = [&](int n) { return o.w().moveButton(n)->geometry(); };
        const auto centre = [&](int n) { return at(n).center(); };

        for (int n = 1; n <= 24; ++n) {
            QPushButton *b = o.w().moveButton(n);
            QCOMPARE(b->size(), QSize(20, 20));
            QCOMPARE(b->objectName(), QLatin1StringView(cube::moveByNumber(n).name));
            QVERIFY(b->text().isEmpty());
            QVERIFY(o.w().content()->rect().contains(at(n)));
            if (n <= 18) {
                const QRect arrow = o.w().Canvas1[std::size_t(n - 1)]->geometry();
                QVERIFY2(arrow.adjusted(-5, -5, 5, 5).intersects(at(n)), qPrintable(QString::number(n)));
            }
        }
        for (int n : {1, 2, 3}) {
            QVERIFY(at(n).bottom() < front.top() && at(n).left() >= front.left() && at(n).right() <= front.right());
            if (n > 1)
                QVERIFY(centre(n).x() > centre(n - 1).x());
        }
        for (int n : {4, 5, 6}) {
            QVERIFY(at(n).left() > front.right() && at(n).top() >= front.top() && at(n).bottom() <= front.bottom());
            if (n > 4)
                QVERIFY(centre(n).y() > centre(n - 1).y());
        }
        for (int n : {7, 8, 9}) {
            QVERIFY(at(n).top() > front.bottom() && at(n).left() >= front.left() && at(n).right() <= front.right());
            if (n > 7)
                QVERIFY(centre(n).x() < centre(n - 1).x());
        }
        for (int n : {10, 11, 12}) {
            QVERIFY(at(n).right() < front.left() && at(n).top() >= front.top() && at(n).bottom() <= front.bottom());
            if (n > 10)
                QVERIFY(centre(n).y() < centre(n - 1).y());
        }
        for (int n : {13, 14, 15}) {
            QVERIFY(at(n).right() < top.left() && at(n).top() >= top.top() && at(n).bottom() <= top.bottom());
            if (n > 13)
                QVERIFY(centre(n).y() < centre(n - 1).y());
        }
        for (int n : {16, 17, 18}) {
            QVERIFY(at(n).left() > top.right() && at(n).top() >= top.top() && at(n).bottom() <= top.bottom());
            if (n > 16)
                QVERIFY(centre(n).y() > centre(n - 1).y());
        }
        const QStringList rollLabels = {"Roll Up", "Roll Down", "Roll Left", "Roll Right", "Roll CW", "Roll CCW"};
        for (int n = 19; n <= 24; ++n) {
            QVERIFY(at(n).left() > front.right());
            if (n > 19) {
                QCOMPARE(at(n).left(), at(19).left());
                QVERIFY(at(n).top() > at(n - 1).bottom());
            }
            QLabel *label = nullptr;
            for (QLabel *l : o.w().content()->findChildren<QLabel *>())
                if (l->text() == rollLabels[n - 19])
                    label = l;
            QVERIFY2(label, qPrintable(rollLabels[n - 19]));
            QVERIFY(label->geometry().left() > at(n).right());
            QVERIFY(qAbs(label->geometry().center().y() - centre(n).y()) <= 3);
        }
        const QList<QPushButton *> buttons = o.w().content()->findChildren<QPushButton *>();
        for (QPushButton *a : buttons)
            for (QPushButton *b : buttons)
                QVERIFY2(a == b || !a->geometry().intersects(b->geometry()),
                         qPrintable(a->objectName() + " " + b->objectName()));
    }

    // Every control a person can use is reached from the keyboard: with Tab
    // or Shift+Tab, each at most once a round. (Leaving the depth box ends
    // the typing and puts the focus on its sink below the window, so Tab
    // from there starts the round again; Shift+Tab reaches the controls
    // after the box.)
    void everyControlIsReachedFromTheKeyboard()
    {
        OpenWindow o;
        QWidget *content = o.w().content();
        QSet<QWidget *> usable;
        for (QWidget *child : content->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if ((child->focusPolicy() & Qt::TabFocus) && child->isEnabled() && child->isVisibleTo(&o.w()))
                usable << child;
        QVERIFY(usable.contains(o.w().moveButton(1)) && usable.contains(o.w().Scramble)
                && usable.contains(o.w().ComboBox1));

        o.w().activateWindow();
        QTRY_VERIFY(o.w().isActiveWindow());
        const auto focused = [content]() -> QWidget * {
            QWidget *w = QApplication::focusWidget();
            while (w && w->parentWidget() != content)
                w = w->parentWidget();
            return w;
        };
        QSet<QWidget *> reached;
        for (const Qt::KeyboardModifiers direction : {Qt::NoModifier, Qt::ShiftModifier}) {
            o.w().moveButton(12)->setFocus(Qt::TabFocusReason);
            QList<QWidget *> round;
            for (int presses = 0; presses <= usable.size() + 1; ++presses) {
                QWidget *now = focused();
                QVERIFY(now);
                if (!round.isEmpty() && now == round.first())
                    break;
                QVERIFY2(!round.contains(now), qPrintable(now->objectName()));
                round << now;
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, direction);
            }
            reached.unite(QSet<QWidget *>(round.begin(), round.end()));
        }
        for (QWidget *w : usable)
            QVERIFY2(reached.contains(w), qPrintable(w->objectName() + " is never reached"));
        QCOMPARE(reached.size(), usable.size());
    }

    void backBlockIsMirrored()
    {
        OpenWindow o;
        QCOMPARE(o.w().Bk[2]->parentWidget()->pos(), QPoint(94, 56));
        QCOMPARE(o.w().Bk[0]->parentWidget()->pos(), QPoint(152, 56));
        QCOMPARE(o.w().Bk[6]->parentWidget()->pos(), QPoint(152, 114));
        QCOMPARE(o.w().Bk[2]->parentWidget()->objectName(), QStringLiteral("Rectangle46"));
        QCOMPARE(o.w().F[0]->parentWidget()->pos(), QPoint(255, 211));
        QCOMPARE(o.w().R[8]->parentWidget()->pos(), QPoint(479, 269));
    }

    // After a few moves every oval's centre shows its sticker, and the
    // isometric picture shows the snapshot.
    void netAndPictureShowTheCube()
    {
        OpenWindow o;
        o.press({1, 12, 15, 20, 6});
        const QImage img = grabContent(o.w());
        const cube::CubeState &s = o.w().cube();
        for (const BlockPlace &b : Blocks) {
            for (int r = 0; r < 3; ++r) {
                for (int c = 0; c < 3; ++c) {
                    const QPoint centre(b.left + 29 * c + 15, b.top + 29 * r + 15);
                    const QRgb expected = s.at(b.face, indexShownAt(b.face, r, c));
                    QVERIFY2(img.pixel(centre) == expected,
                             qPrintable(QStringLiteral("face %1 cell %2,%3").arg(int(b.face)).arg(r).arg(c)));
                }
            }
        }
        const std::array<cube::FaceArray, 3> faces = {s.face(cube::Top), s.face(cube::Left), s.face(cube::Front)};
        for (int k = 0; k < 27; ++k) {
            const QPoint p = centroid(isometric::Stickers[std::size_t(k)]) + QPoint(413, 28);
            QVERIFY2(img.pixel(p) == faces[std::size_t(k / 9)][std::size_t(k % 9)],
                     qPrintable(QStringLiteral("isometric sticker %1").arg(k)));
        }
        // The heavy outline is black.
        QCOMPARE(img.pixel(413 + 127, 28 + 70), qRgb(0, 0, 0));
    }

    // Move 1 clicks before it publishes: a repaint in its click shows the
    // cube as it was, though the cube has turned.
    void pictureKeepsItsSnapshot()
    {
        OpenWindow o;
        o.press(19);
        ProbeKeyClick click;
        o.w().setKeyClick(&click);
        o.settings.SoundFlag = true;
        QImage img;
        click.whilePlaying = [&] { img = grabContent(o.w()); };
        o.press(1);
        QVERIFY(o.w().cube() != cube::applied(o.startPosition(), cube::moveByNumber(19).permutation));
        const QPoint front4 = centroid(isometric::Stickers[22]) + QPoint(413, 28);
        // Move 19 rolled the Front to the Top and the Bottom to the Front.
        QCOMPARE(img.pixel(front4), qRgb(255, 255, 0));
        const QPoint top0 = centroid(isometric::Stickers[0]) + QPoint(413, 28);
        QCOMPARE(img.pixel(top0), qRgb(255, 148, 0));
        // Once heard, the picture shows the move.
        const cube::FaceArray front = o.w().cube().face(cube::Front);
        QCOMPARE(grabContent(o.w()).pixel(centroid(isometric::Stickers[18]) + QPoint(413, 28)), front[0]);
    }

    void everyArrowIsDrawn()
    {
        OpenWindow o;
        const QImage img = grabContent(o.w());
        for (ArrowCanvas *canvas : o.w().Canvas1) {
            int dark = 0;
            const QRect r = canvas->geometry();
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    // Arial's arrows are a one-pixel stroke, much of it
                    // anti-aliased grey: ink is anything well below the paper.
                    dark += qGray(img.pixel(x, y)) < 160;
            QVERIFY2(dark > 15, qPrintable(QStringLiteral("arrow %1").arg(canvas->index())));
            QVERIFY(!ArrowCanvas::glyph(canvas->index()).isEmpty());
        }
        QVERIFY(ArrowCanvas::glyph(18).isEmpty());
        QCOMPARE(ArrowCanvas::glyph(12), QStringLiteral("\u2190"));
        QCOMPARE(ArrowCanvas::glyph(15), QStringLiteral("\u2192"));
    }

    void clickingStickersAndArrowsDoesNothing()
    {
        OpenWindow o;
        QWindow *handle = o.w().windowHandle();
        QVERIFY(QTest::qWaitForWindowExposed(&o.w()));
        const QPoint offset = o.w().content()->mapTo(&o.w(), QPoint(0, 0));
        for (QPoint p : {QPoint(270, 226), QPoint(109, 71), QPoint(271, 171), QPoint(470, 90)})
            QTest::mouseClick(handle, Qt::LeftButton, {}, p + offset);
        QVERIFY(o.logRows().isEmpty());
        QCOMPARE(o.w().cube(), o.startPosition());
        // A click on a button through the window does move.
        QTest::mouseClick(handle, Qt::LeftButton, {}, QPoint(270, 193) + offset);
        QCOMPARE(o.logRows(), QStringList{"1:1"});
    }
};

QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
