// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window/net_cell.h"

#include "model/start_position.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>

namespace {
// Both cells are this square size; each one draws inside 0 to CellSize - 1 so that its one-pixel
// border stays within the widget.
constexpr int CellSize = 30;

// The oval would otherwise be a nameless filler; its name is made when a
// screen reader asks, so a move costs nothing while none listens.
class StickerAccessible : public QAccessibleWidget
{
public:
    explicit StickerAccessible(NetOval *oval) : QAccessibleWidget(oval, QAccessible::Graphic) {}

    // Only the Name is replaced, and it is built from spokenName at each request, so it always
    // matches the current fill and sticker; every other text comes from QAccessibleWidget.
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const NetOval *>(widget())->spokenName();
        return QAccessibleWidget::text(t);
    }
};

// Qt asks with each class name of the object's ancestry; answering only for NetOval widgets, and
// nullptr otherwise, leaves every other widget to Qt's default.
QAccessibleInterface *stickerAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1StringView("NetOval") && object && object->isWidgetType())
        return new StickerAccessible(static_cast<NetOval *>(object));
    return nullptr;
}
} // namespace

NetRectangle::NetRectangle(QWidget *parent) : QWidget(parent)
{
    resize(CellSize, CellSize);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void NetRectangle::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawRect(0, 0, CellSize - 1, CellSize - 1);
}

NetOval::NetOval(QWidget *parent) : QWidget(parent)
{
    // The static is initialised once, so the factory is installed by the first oval constructed
    // and never again.
    static const bool factoryInstalled = (QAccessible::installFactory(stickerAccessible), true);
    Q_UNUSED(factoryInstalled);
    resize(CellSize, CellSize);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void NetOval::setFillColor(QColor colour)
{
    // An unchanged colour returns here, with no repaint and no NameChanged event.
    if (colour == m_fill)
        return;
    m_fill = colour;
    update();
    // The event is sent only while an accessibility client is active.
    if (QAccessible::isActive()) {
        QAccessibleEvent changed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

// Neither a repaint nor a NameChanged event follows; only the next spokenName call sees the new
// face and index.
void NetOval::setSticker(cube::Face face, int index)
{
    m_face = face;
    m_index = index;
}

QString NetOval::spokenName() const
{
    // A colour with no name from colourName falls back to QColor::name(), the "#rrggbb" form;
    // index 5 reads as row 2, column 3.
    const char *named = cube::colourName(m_fill.rgb());
    const QString colour = named ? QString::fromLatin1(named) : m_fill.name();
    return QStringLiteral("%1, row %2, column %3: %4")
        .arg(QLatin1StringView(cube::faceName(m_face)))
        .arg(m_index / 3 + 1)
        .arg(m_index % 3 + 1)
        .arg(colour);
}

void NetOval::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(m_fill);
    // With antialiasing, the half-pixel offset puts the one-pixel pen on pixel centres, so the
    // whole ellipse stays inside the 30-pixel cell.
    p.drawEllipse(QRectF(0.5, 0.5, CellSize - 1, CellSize - 1));
}
