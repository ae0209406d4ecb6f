// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A transparent layer over a window's content area, drawn once and left
// alone. It moves with the window because it lives in it, lets every click
// through to the controls beneath, and is drawn through a small context whose
// origin is the layer's bottom-left corner with y pointing up.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointer>
#include <QRectF>
#include <QWidget>

class OverlayLayer;

inline QRectF makeOverlayRect(double x, double y, double width, double height)
{
    return {x, y, width, height};
}

class OverlayContext
{
public:
    explicit OverlayContext(OverlayLayer &layer) : m_layer(layer) {}

    void ClearRect(const QRectF &rect);
    void SetRGBFillColor(double red, double green, double blue, double alpha);
    void FillRect(const QRectF &rect);
    // The encoding is accepted for the old call's sake; text is Unicode.
    void SelectFont(const QString &family, double size, int encoding);
    void ShowTextAtPoint(const QString &text, double x, double y);
    void Flush();

private:
    QRectF toImage(const QRectF &rect) const;

    OverlayLayer &m_layer;
    QColor m_fill = Qt::black;
    QFont m_font;
};

class OverlayLayer : public QWidget
{
    Q_OBJECT

public:
    explicit OverlayLayer(QWidget *parent = nullptr);

    // Covers `content` of `window` exactly and stays above its controls. The
    // image it is drawn into has the screen's device pixel ratio.
    void AttachToWindow(QWidget *content);
    OverlayContext Context() { return OverlayContext(*this); }
    QImage &image() { return m_image; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_image;
};
