// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/keyboard/menu_keys.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QShortcut>

namespace keyboard {
namespace {

// The letter a menu opens by: its mnemonic, or else its caption's first.
QChar menuLetter(const QString &caption)
{
    const qsizetype amp = caption.indexOf(QLatin1Char('&'));
    if (amp >= 0 && amp + 1 < caption.size() && caption.at(amp + 1) != QLatin1Char('&'))
        return caption.at(amp + 1).toUpper();
    for (const QChar c : caption)
        if (c.isLetterOrNumber())
            return c.toUpper();
    return {};
}

bool hasMnemonic(const QString &caption)
{
    return caption.contains(QLatin1Char('&'));
}

class MenuKeys : public QObject
{
public:
    explicit MenuKeys(QMenuBar &bar) : QObject(&bar), m_bar(&bar)
    {
        setObjectName(QStringLiteral("MenuKeys"));
        for (QAction *action : bar.actions()) {
            if (QMenu *menu = action->menu()) {
                m_menus.append({menu, menuLetter(action->text()), hasMnemonic(action->text())});
                menu->installEventFilter(this);
            }
        }
    }

    void attach(QWidget &window)
    {
        const bool barWindow = &window == m_bar->window();
        QList<QChar> done;
        for (const TopMenu &top : std::as_const(m_menus)) {
            // The bar's mnemonics are its own in its window; a second
            // shortcut on the same key would make both ambiguous.
            if (top.letter.isNull() || done.contains(top.letter) || (barWindow && top.mnemonic))
                continue;
            done.append(top.letter);
            const QKeySequence keys(QKeyCombination(Qt::AltModifier, Qt::Key(top.letter.unicode())));
            auto *shortcut = new QShortcut(keys, &window);
            const QChar letter = top.letter;
            connect(shortcut, &QShortcut::activated, this,
                    [this, letter, w = &window] { open(nextWithLetter(letter, openIndex()), *w); });
        }
        auto *f10 = new QShortcut(QKeySequence(Qt::Key_F10), &window);
        connect(f10, &QShortcut::activated, this, [this, w = &window] { open(0, *w); });
        // The bar takes a lone Alt in its own window.
        if (!barWindow)
            window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (auto *menu = qobject_cast<QMenu *>(watched))
            return event->type() == QEvent::KeyPress && menuKey(*menu, *static_cast<QKeyEvent *>(event));
        if (watched->isWidgetType())
            loneAlt(*static_cast<QWidget *>(watched), *event);
        return false;
    }

private:
    struct TopMenu
    {
        QMenu *menu;
        QChar letter;
        bool mnemonic;
    };

    int indexOf(const QMenu &menu) const
    {
        for (int i = 0; i < m_menus.size(); ++i)
            if (m_menus[i].menu == &menu)
                return i;
        return -1;
    }

    // The menu of ours that is open, or -1. With a menu open the same
    // letter goes on to the next menu that has it.
    int openIndex() const
    {
        for (int i = 0; i < m_menus.size(); ++i)
            if (m_menus[i].menu->isVisible())
                return i;
        return -1;
    }

    // The next menu after `after` that opens by `letter`, round the bar.
    int nextWithLetter(QChar letter, int after) const
    {
        const int n = int(m_menus.size());
        for (int step = 1; step <= n; ++step) {
            const int i = ((after + step) % n + n) % n;
            if (m_menus[i].letter == letter)
                return i;
        }
        return -1;
    }

    void open(int index, QWidget &window)
    {
        if (index < 0 || index >= m_menus.size())
            return;
        QMenu *menu = m_menus[index].menu;
        if (&window == m_bar->window()) {
            m_poppedIn = nullptr;
            m_bar->setActiveAction(menu->menuAction());
        } else {
            for (const TopMenu &top : std::as_const(m_menus))
                if (top.menu != menu && top.menu->isVisible())
                    top.menu->hide();
            m_poppedIn = &window;
            menu->popup(window.mapToGlobal(QPoint(0, 0)));
        }
        // Opened from the keyboard, the first item is chosen, as the bar's
        // mnemonics choose it: Return then takes it.
        for (QAction *action : menu->actions()) {
            if (!action->isSeparator() && action->isEnabled() && action->isVisible()) {
                menu->setActiveAction(action);
                break;
            }
        }
    }

    // The window a menu stands in: the bar's, or the one it was opened over.
    QWidget *openedIn(const QMenu &menu) const
    {
        if (m_bar->activeAction() == menu.menuAction())
            return m_bar->window();
        return m_poppedIn;
    }

    bool menuKey(QMenu &menu, const QKeyEvent &key)
    {
        const int index = indexOf(menu);
        QWidget *window = openedIn(menu);
        if (index < 0 || !window)
            return false;
        // Qt closes an open menu when Alt goes down; here Alt goes down to
        // type Alt and a menu's letter, so the menu stays until that comes.
        if (key.key() == Qt::Key_Alt)
            return true;
        if (key.modifiers() == Qt::AltModifier && key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z) {
            const int next = nextWithLetter(QChar(key.key()), index);
            if (next < 0)
                return false;
            menu.hide();
            open(next, *window);
            return true;
        }
        // Beside the bar Qt walks left and right itself.
        if (window == m_bar->window() || key.modifiers() != Qt::NoModifier)
            return false;
        const int n = int(m_menus.size());
        if (key.key() == Qt::Key_Left || key.key() == Qt::Key_Right) {
            menu.hide();
            open(((index + (key.key() == Qt::Key_Left ? -1 : 1)) % n + n) % n, *window);
            return true;
        }
        return false;
    }

    void loneAlt(QWidget &window, const QEvent &event)
    {
        if (event.type() == QEvent::KeyPress) {
            const auto &key = static_cast<const QKeyEvent &>(event);
            // Some platforms count Alt among its own press's modifiers.
            m_altAlone = key.key() == Qt::Key_Alt && !(key.modifiers() & ~Qt::AltModifier);
        } else if (event.type() == QEvent::KeyRelease) {
            const auto &key = static_cast<const QKeyEvent &>(event);
            if (key.key() == Qt::Key_Alt && m_altAlone)
                open(0, window);
            m_altAlone = false;
        } else if (event.type() == QEvent::MouseButtonPress || event.type() == QEvent::WindowDeactivate) {
            m_altAlone = false;
        }
    }

    QPointer<QMenuBar> m_bar;
    QList<TopMenu> m_menus;
    QPointer<QWidget> m_poppedIn;
    bool m_altAlone = false;
};

} // namespace

void attachMenuKeys(QMenuBar &bar, QWidget &window)
{
    auto *keys =
        static_cast<MenuKeys *>(bar.findChild<QObject *>(QStringLiteral("MenuKeys"), Qt::FindDirectChildrenOnly));
    if (!keys)
        keys = new MenuKeys(bar);
    keys->attach(window);
}

} // namespace keyboard
