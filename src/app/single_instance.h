// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window that exists at most once: the first reference creates it, later
// references return the open one, and closing it forgets it, so the next
// reference builds a fresh window.

#include <QPointer>
#include <QWidget>

#include <functional>

template <class Window>
class SingleInstance
{
public:
    using Factory = std::function<Window *(QWidget *parent)>;

    explicit SingleInstance(
        QWidget *parent = nullptr, Factory factory = [](QWidget *p) { return new Window(p); })
        : m_parent(parent), m_factory(std::move(factory))
    {}
    SingleInstance(const SingleInstance &) = delete;
    SingleInstance &operator=(const SingleInstance &) = delete;

    // A window left open when the owner goes away goes with it.
    ~SingleInstance() { delete m_window.data(); }

    Window &get()
    {
        if (!m_window) {
            m_window = m_factory(m_parent);
            m_window->setAttribute(Qt::WA_DeleteOnClose);
        }
        return *m_window;
    }

    // The window if it is open, without creating it.
    Window *ifOpen() const { return m_window.data(); }

    void setParent(QWidget *parent) { m_parent = parent; }

private:
    QPointer<QWidget> m_parent;
    Factory m_factory;
    QPointer<Window> m_window;
};
