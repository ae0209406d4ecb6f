// SPDX-License-Identifier: GPL-3.0-or-later
// The move numbers on a scaled screen (run with QT_SCALE_FACTOR set): drawn
// into one image pixel per device pixel, so they come out as sharp as the
// rest of the window instead of a blown-up one-to-one picture.

#include "support/window_fixture.h"

#include "ui/main_window/overlay_layer.h"

#include <QtMath>
#include <QtTest>

#include <algorithm>

namespace {

bool isInk(QRgb c)
{
    return qGray(c) <= 60;
}
bool isPaper(QRgb c)
{
    return qGray(c) >= 200;
}

// How sharp the text in `logical` (logical pixels) of a shot taken at the
// whole scale factor k is. A one-to-one picture blown up by k shows each
// logical pixel as a k x k block of one colour (blown up plainly) or has no
// step from ink straight to paper (blown up smoothly). Text drawn at the
// device's own resolution has both: blocks with detail inside, and steps
// from ink to paper between neighbouring device pixels.
struct Sharpness
{
    int detailedBlocks = 0;
    int inkPaperSteps = 0;
};

Sharpness sharpness(const QImage &shot, const QRect &logical, int k)
{
    Sharpness s;
    for (int y = logical.top(); y <= logical.bottom(); ++y)
        for (int x = logical.left(); x <= logical.right(); ++x) {
            int lightest = 0, darkest = 255;
            for (int dy = 0; dy < k; ++dy)
                for (int dx = 0; dx < k; ++dx) {
                    const int g = qGray(shot.pixel(x * k + dx, y * k + dy));
                    lightest = std::max(lightest, g);
                    darkest = std::min(darkest, g);
                }
            s.detailedBlocks += lightest - darkest > 40;
        }
    const QRect device(logical.topLeft() * k, logical.size() * k);
    for (int y = device.top(); y < device.bottom(); ++y)
        for (int x = device.left(); x < device.right(); ++x) {
            const QRgb here = shot.pixel(x, y);
            for (const QRgb next : {shot.pixel(x + 1, y), shot.pixel(x, y + 1)})
                s.inkPaperSteps += (isInk(here) && isPaper(next)) || (isPaper(here) && isInk(next));
        }
    return s;
}

} // namespace

class TestOverlayScale : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (qApp->devicePixelRatio() <= 1.0)
            QSKIP("meant for a scaled screen: set QT_SCALE_FACTOR");
    }

    void overlayHasOnePixelPerDevicePixel()
    {
        OpenWindow o;
        const qreal ratio = o.w().content()->devicePixelRatio();
        QCOMPARE(ratio, qApp->devicePixelRatio());
        const QImage &image = o.w().w->image();
        QCOMPARE(image.devicePixelRatio(), ratio);
        QCOMPARE(image.size(), QSize(qCeil(Window1::ContentWidth * ratio), qCeil(Window1::ContentHeight * ratio)));
        // Drawing coordinates stay logical: the whole layer is the content area.
        QCOMPARE(image.deviceIndependentSize(), QSizeF(Window1::ContentWidth, Window1::ContentHeight));
    }

    void numbersAreCrisp()
    {
        OpenWindow o;
        const qreal ratio = o.w().content()->devicePixelRatio();
        if (ratio != qFloor(ratio))
            QSKIP("the block measure needs a whole scale factor");
        const int k = qFloor(ratio);
        const QImage shot = o.w().content()->grab().toImage();
        QCOMPARE(shot.devicePixelRatio(), ratio);
        if (const QString dir = qEnvironmentVariable("TOLVANE_SHOT_DIR"); !dir.isEmpty())
            shot.save(dir + QStringLiteral("/Window1-x%1.png").arg(k));

        for (int n = 1; n <= cube::MoveCount; ++n) {
            const QRect face = o.w().moveButton(n)->geometry().adjusted(2, 2, -2, -2);
            const Sharpness s = sharpness(shot, face, k);
            // Measured at 2x: at least 10 detailed blocks and 6 steps on every
            // button; a one-to-one picture blown up had no detailed block.
            QVERIFY2(s.detailedBlocks >= 5 && s.inkPaperSteps >= 3,
                     qPrintable(QStringLiteral("button %1: %2 detailed blocks, %3 steps")
                                    .arg(n)
                                    .arg(s.detailedBlocks)
                                    .arg(s.inkPaperSteps)));
        }
    }
};

QTEST_MAIN(TestOverlayScale)
#include "test_overlay_scale.moc"
