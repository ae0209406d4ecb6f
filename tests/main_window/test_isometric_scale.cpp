// SPDX-License-Identifier: GPL-3.0-or-later
// The isometric picture at every scale (run with QT_SCALE_FACTOR set, or
// not): the heavy outline hides the ends of the right-hand stickers, which
// reach past it to the canvas's edge, as it does at scale 1.

#include "support/window_fixture.h"

#include "ui/main_window/isometric_canvas.h"

#include <QtMath>
#include <QtTest>

class TestIsometricScale : public QObject
{
    Q_OBJECT

private slots:
    // Right of the Front's outline at x = 127 (pen 7: from 124 to the
    // canvas's edge at 131), between its corners, only black shows, or the
    // window behind where a device pixel straddles the canvas's edge.
    void outlineHidesTheStickerEnds()
    {
        OpenWindow o;
        const QImage shot = o.w().Canvas2->grab().toImage();
        const qreal k = shot.devicePixelRatio();
        QCOMPARE(k, qApp->devicePixelRatio());
        const QRgb window = o.w().palette().color(QPalette::Window).rgb();
        QStringList stray;
        for (int y = qCeil(36 * k); y < qFloor(105 * k); ++y)
            for (int x = qCeil(124 * k); x < shot.width(); ++x) {
                const QRgb c = shot.pixel(x, y);
                if (qGray(c) > 40 && (c & 0xffffff) != (window & 0xffffff))
                    stray << QStringLiteral("(%1, %2) %3").arg(x).arg(y).arg(QColor(c).name());
            }
        QVERIFY2(stray.isEmpty(), qPrintable(QStringLiteral("%1 device pixels of colour, first %2")
                                                 .arg(stray.size())
                                                 .arg(stray.mid(0, 4).join(QStringLiteral(", ")))));
    }

    // The outline still covers the seams: at the middle of the Front's
    // right edge a full 7 units of black, at any scale.
    void outlineKeepsItsWidth()
    {
        OpenWindow o;
        const QImage shot = o.w().Canvas2->grab().toImage();
        const qreal k = shot.devicePixelRatio();
        const int y = qRound(70 * k);
        int black = 0;
        for (int x = qFloor(118 * k); x < shot.width(); ++x)
            black += qGray(shot.pixel(x, y)) <= 40;
        QVERIFY2(qAbs(black - 7 * k) <= 1, qPrintable(QStringLiteral("%1 black device pixels").arg(black)));
    }
};

QTEST_MAIN(TestIsometricScale)
#include "test_isometric_scale.moc"
