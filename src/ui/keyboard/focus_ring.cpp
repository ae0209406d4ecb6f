// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/keyboard/focus_ring.h"

#include <QApplication>
#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QWidget>

namespace keyboard {
namespace {

// Drawn in a widget of its own, above every control of the window, that
// lets the mouse through and follows the focused control wherever it is.
class FocusRing : public QWidget
{
public:
    explicit FocusRing(QWidget &window) : QWidget(&window)
    {
        setObjectName(QStringLiteral("FocusRing"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        hide();
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { follow(now); });
        qApp->installEventFilter(this);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        // The window's text colour on its background: the pair its layout
        // is readable in, light look or dark.
        const QColor ink = parentWidget()->palette().color(QPalette::WindowText);
        const int w = FocusRingWidth;
        const QRect r = rect();
        p.fillRect(QRect(r.left(), r.top(), r.width(), w), ink);
        p.fillRect(QRect(r.left(), r.bottom() - w + 1, r.width(), w), ink);
        p.fillRect(QRect(r.left(), r.top() + w, w, r.height() - 2 * w), ink);
        p.fillRect(QRect(r.right() - w + 1, r.top() + w, w, r.height() - 2 * w), ink);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The mark is for those who move by keys; a click leaves the focus
        // on a button without the mouse's user asking where it is.
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress) {
            const bool byKeys = event->type() == QEvent::KeyPress;
            if (byKeys != m_byKeys) {
                m_byKeys = byKeys;
                place();
            }
            return false;
        }
        if (watched == m_target
            && (event->type() == QEvent::Move || event->type() == QEvent::Resize || event->type() == QEvent::Hide
                || event->type() == QEvent::Show))
            place();
        return false;
    }

private:
    void follow(QWidget *now)
    {
        if (m_target)
            m_target->removeEventFilter(this);
        QWidget *window = parentWidget();
        m_target = now && now != window && now->window() == window && window->isAncestorOf(now) ? now : nullptr;
        if (m_target)
            m_target->installEventFilter(this);
        place();
    }

    void place()
    {
        if (!m_target || !m_target->isVisible() || !m_byKeys) {
            hide();
            return;
        }
        QWidget *window = parentWidget();
        const QRect control(m_target->mapTo(window, QPoint(0, 0)), m_target->size());
        setGeometry(control.adjusted(-FocusRingWidth, -FocusRingWidth, FocusRingWidth, FocusRingWidth));
        // Transparent inside the band, so the control shows through as it is.
        const QRegion band =
            QRegion(rect())
            - QRegion(rect().adjusted(FocusRingWidth, FocusRingWidth, -FocusRingWidth, -FocusRingWidth));
        setMask(band);
        raise();
        show();
        update();
    }

    QPointer<QWidget> m_target;
    bool m_byKeys = false;
};

} // namespace

void installFocusRing(QWidget &window)
{
    if (!window.findChild<QWidget *>(QStringLiteral("FocusRing"), Qt::FindDirectChildrenOnly))
        new FocusRing(window);
}

} // namespace keyboard
