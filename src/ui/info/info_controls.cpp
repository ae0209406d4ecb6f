// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/info/info_controls.h"

#include "look/designed_look.h"
#include "ui/keyboard/button_keys.h"
#include "ui/keyboard/focus_ring.h"
#include "ui/keyboard/window_role.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QShortcut>
#include <QTextEdit>
#include <QWidget>

#include <algorithm>

namespace {
// Tab only moves the focus. With no other control in the window to move to,
// the text area would type the Tab itself; it is dropped instead.
class TabFreeTextEdit : public QTextEdit
{
public:
    using QTextEdit::QTextEdit;

protected:
    // Ctrl+Tab and Alt+Tab still reach QTextEdit. A plain Tab or Shift+Tab is ignored, so the text
    // is never changed by it.
    void keyPressEvent(QKeyEvent *event) override
    {
        if ((event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)
            && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            event->ignore();
            return;
        }
        QTextEdit::keyPressEvent(event);
    }
};
} // namespace

namespace infoControls {

void makeDocumentWindow(QWidget &window, const QString &title, QSize content, Minimize minimize, Role role)
{
    // CustomizeWindowHint means only the listed title-bar parts are asked for, so there is no
    // maximize button. A minimize button is added only for Minimize::Yes.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                            | Qt::WindowCloseButtonHint;
    if (minimize == Minimize::Yes)
        flags |= Qt::WindowMinimizeButtonHint;
    window.setWindowFlags(flags);
    window.setWindowTitle(title);
    // The minimum and maximum sizes are both `content`, so the window cannot be resized.
    window.setFixedSize(content);
    look::applyDesignedLook(window);

    // Read and done: Escape or Ctrl+W closes it, as the window manager's
    // close box does.
    for (const QKeySequence &keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        // Each shortcut is a child of the window, so it acts while that window is active. Both go
        // through QWidget::close, as the close box does.
        auto *close = new QShortcut(keys, &window);
        QObject::connect(close, &QShortcut::activated, &window, &QWidget::close);
    }
    keyboard::installReturnPress(window);
    keyboard::installFocusRing(window);
    // Role::Dialog is passed on as the keyboard dialog role; every other value is passed on as the
    // frame role.
    keyboard::exposeWindowAs(window, role == Role::Dialog ? keyboard::WindowRole::Dialog : keyboard::WindowRole::Frame);
}

QLabel *addLabel(QWidget &window, const char *name, QRect geometry, const QString &text, const QFont &font,
                 Qt::Alignment horizontal, bool multiLine)
{
    auto *label = new QLabel(text, &window);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setFont(font);
    // Only the horizontal alignment comes from the caller; the text is always set against the top
    // edge.
    label->setAlignment(horizontal | Qt::AlignTop);
    label->setWordWrap(multiLine);
    return label;
}

void setFittingText(QLabel &label, const QString &text)
{
    label.setText(text);
    // `room` runs from the label's left edge to the window's right edge. For example, with a
    // 264-wide window and a label at x=127, room is 137. A text needing 90 pixels widens the label
    // to 90; one needing 200 is capped at 137. The label never shrinks, and its height is kept.
    const int needed = label.fontMetrics().horizontalAdvance(text);
    const int room = label.parentWidget() ? label.parentWidget()->width() - label.x() : needed;
    if (needed > label.width())
        label.resize(std::min(needed, room), label.height());
}

QPushButton *addButton(QWidget &window, const char *name, QRect geometry, const QString &caption, const QFont &font)
{
    auto *button = new QPushButton(caption, &window);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    button->setFont(font);
    return button;
}

QTextEdit *addTextArea(QWidget &window, const char *name, QRect geometry, const QString &text, Editing editing)
{
    // The subclass drops plain Tab and Shift+Tab, which setTabChangesFocus below leaves for moving
    // the focus.
    auto *area = new TabFreeTextEdit(&window);
    area->setObjectName(QLatin1String(name));
    area->setGeometry(geometry);
    area->setFont(look::systemFont(false));
    area->setFrameShape(QFrame::StyledPanel);
    // Lines wrap at the widget's width, so a horizontal scroll bar is never needed. The vertical
    // bar stays visible even when the text fits.
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setLineWrapMode(QTextEdit::WidgetWidth);
    area->setTabChangesFocus(true);

    QPalette palette = area->palette();
    // All three groups get the same black on white, so an inactive or disabled window keeps the
    // text's colours.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, Qt::white);
        palette.setColor(group, QPalette::Text, Qt::black);
    }
    // An inactive window shows no selection: paint it as plain text.
    palette.setColor(QPalette::Inactive, QPalette::Highlight, Qt::white);
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::black);
    area->setPalette(palette);

    // The stored texts are plain; taking them as plain keeps every character.
    area->setPlainText(text);
    if (editing == Editing::ReadOnly) {
        area->setReadOnly(true);
        // setReadOnly alone leaves selection by mouse only. Adding keyboard selection lets the
        // keys select text to copy.
        area->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }
    return area;
}

} // namespace infoControls
