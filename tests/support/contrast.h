// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How readable a text is in a screenshot: the contrast (WCAG 2) between the
// colour a box shows most, its paper, and the pixel that stands out from it
// most, its ink.

#include <QColor>
#include <QHash>
#include <QImage>
#include <QRect>

#include <algorithm>
#include <cmath>

namespace contrast {

inline double channel(int value)
{
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

inline double luminance(QRgb c)
{
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

inline double ratio(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct Reading
{
    QRgb paper = 0;
    QRgb ink = 0;
    double ratio = 1;
};

// `box` is in device-independent pixels of the image.
inline Reading readText(const QImage &image, const QRect &box)
{
    const qreal dpr = image.devicePixelRatio();
    const QRect pixels = QRect(QPoint(qRound(box.left() * dpr), qRound(box.top() * dpr)),
                               QSize(qRound(box.width() * dpr), qRound(box.height() * dpr)))
                             .intersected(image.rect());
    QHash<QRgb, int> counts;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000u];
    Reading r;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            r.paper = it.key();
        }
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double c = ratio(it.key(), r.paper);
        if (c > r.ratio) {
            r.ratio = c;
            r.ink = it.key();
        }
    }
    return r;
}

} // namespace contrast
