// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/keyboard/window_role.h"

#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

namespace keyboard {
namespace {

constexpr const char *RoleProperty = "tolvaneWindowRole";

// Asked for every class of an object's ancestry, most derived first; a
// window marked here is answered when the ancestry reaches QWidget, before
// Qt's own answer for a plain widget.
QAccessibleInterface *windowAccessible(const QString &className, QObject *object)
{
    if (className != QLatin1StringView("QWidget") || !object || !object->isWidgetType())
        return nullptr;
    const QVariant role = object->property(RoleProperty);
    if (!role.isValid())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    return new QAccessibleWidget(widget,
                                 role.toInt() == int(WindowRole::Dialog) ? QAccessible::Dialog : QAccessible::Window);
}

} // namespace

void exposeWindowAs(QWidget &window, WindowRole role)
{
    static const bool installed = (QAccessible::installFactory(windowAccessible), true);
    Q_UNUSED(installed);
    window.setProperty(RoleProperty, int(role));
}

} // namespace keyboard
