// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/keyboard/button_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace keyboard {
namespace {

// Sees the keys the focused control leaves alone, on their way up to the
// window; a button does not take Return itself unless it is a dialog's.
class ReturnPress : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        if (key->modifiers() & ~Qt::KeypadModifier)
            return false;
        auto *button = qobject_cast<QPushButton *>(QApplication::focusWidget());
        auto *window = static_cast<QWidget *>(watched);
        if (!button || button->window() != window || !button->isEnabled() || !button->isVisible())
            return false;
        button->click();
        return true;
    }
};

} // namespace

void installReturnPress(QWidget &window)
{
    window.installEventFilter(new ReturnPress(&window));
}

} // namespace keyboard
