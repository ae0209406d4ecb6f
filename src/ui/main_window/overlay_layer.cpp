// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window/overlay_layer.h"

#include <QPainter>
#include <QtMath>

OverlayLayer::OverlayLayer(QWidget *parent) : QWidget(parent)
{
    // Clicks go through to the controls beneath, and with no system background only the image's
    // painted pixels cover them.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

// The image is created here, so AttachToWindow must run before any OverlayContext drawing; its
// size is fixed at this call and does not follow later resizes of the content.
void OverlayLayer::AttachToWindow(QWidget *content)
{
    setParent(content);
    setGeometry(content->rect());
    // One image pixel per device pixel: a scaled screen would otherwise blow
    // a one-to-one image up and blur the text.
    const qreal ratio = content->devicePixelRatio();
    // qCeil rounds fractional sizes up: 530 pixels at a ratio of 1.25 gives 662.5, so the image is
    // 663 pixels high.
    m_image =
        QImage(qCeil(content->width() * ratio), qCeil(content->height() * ratio), QImage::Format_ARGB32_Premultiplied);
    m_image.setDevicePixelRatio(ratio);
    m_image.fill(Qt::transparent);
    // Raised above siblings created before it, so the numbers sit on top of the buttons.
    raise();
}

void OverlayLayer::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawImage(0, 0, m_image);
}

// Drawing coordinates run up from the bottom edge.
QRectF OverlayContext::toImage(const QRectF &rect) const
{
    // Example: with a 530-high image, a rect at y 10 and height 20 starts 530 - 10 - 20 = 500 from
    // the top.
    const double h = m_layer.image().deviceIndependentSize().height();
    return {rect.x(), h - rect.y() - rect.height(), rect.width(), rect.height()};
}

void OverlayContext::ClearRect(const QRectF &rect)
{
    QPainter p(&m_layer.image());
    // Clear mode sets the pixels fully transparent whatever the brush, which erases what was drawn
    // before.
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.fillRect(toImage(rect), Qt::transparent);
}

void OverlayContext::SetRGBFillColor(double red, double green, double blue, double alpha)
{
    // The colour is kept and used both by FillRect and as ShowTextAtPoint's pen until it is set
    // again.
    m_fill = QColor::fromRgbF(float(red), float(green), float(blue), float(alpha));
}

void OverlayContext::FillRect(const QRectF &rect)
{
    QPainter p(&m_layer.image());
    p.fillRect(toImage(rect), m_fill);
}

// The third argument is ignored, and the size is rounded to a pixel size, not a point size.
void OverlayContext::SelectFont(const QString &family, double size, int)
{
    m_font = QFont(family);
    m_font.setPixelSize(qRound(size));
}

void OverlayContext::ShowTextAtPoint(const QString &text, double x, double y)
{
    QPainter p(&m_layer.image());
    p.setFont(m_font);
    p.setPen(m_fill);
    // Here y is the baseline measured from the bottom; y = 332 in a 530-high image lands 198
    // pixels from the top.
    p.drawText(QPointF(x, m_layer.image().deviceIndependentSize().height() - y), text);
}

void OverlayContext::Flush()
{
    // The drawing calls have already written into the image; Flush only schedules a repaint that
    // shows it.
    m_layer.update();
}
