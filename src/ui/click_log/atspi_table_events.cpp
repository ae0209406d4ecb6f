// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/click_log/atspi_table_events.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QWidget>

namespace {

// An object on the bus: the application's bus name and the object's path,
// the (so) every event carries to name the application it comes from.
struct ObjectReference
{
    QString service;
    QDBusObjectPath path;
};

QDBusArgument &operator<<(QDBusArgument &argument, const ObjectReference &reference)
{
    argument.beginStructure();
    argument << reference.service << reference.path;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, ObjectReference &reference)
{
    argument.beginStructure();
    argument >> reference.service >> reference.path;
    argument.endStructure();
    return argument;
}

} // namespace

Q_DECLARE_METATYPE(ObjectReference)

namespace {

// The name Qt's bridge gives its connection to the accessibility bus.
const QString BridgeConnection = QStringLiteral("a11y");
const QString ObjectPathPrefix = QStringLiteral("/org/a11y/atspi/accessible/");

void send(QWidget &table, const QString &signal, int firstRow, int count)
{
    if (count <= 0 || !QAccessible::isActive())
        return;
    const QDBusConnection bus(BridgeConnection);
    if (!bus.isConnected())
        return;
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&table);
    if (!iface)
        return;
    static const bool registered = (qDBusRegisterMetaType<ObjectReference>(), true);
    Q_UNUSED(registered);

    // The path the bridge gives the table: its accessible's unique id.
    const QString path = ObjectPathPrefix + QString::number(QAccessible::uniqueId(iface));
    QDBusMessage message = QDBusMessage::createSignal(path, QStringLiteral("org.a11y.atspi.Event.Object"), signal);
    message << QString() << firstRow << count << QVariant::fromValue(QDBusVariant(QVariant(0)))
            << QVariant::fromValue(
                   ObjectReference{bus.baseService(), QDBusObjectPath(ObjectPathPrefix + QStringLiteral("root"))});
    bus.send(message);
}

} // namespace

namespace atspiTable {

void rowsInserted(QWidget &table, int firstRow, int count)
{
    send(table, QStringLiteral("RowInserted"), firstRow, count);
}

void rowsDeleted(QWidget &table, int firstRow, int count)
{
    send(table, QStringLiteral("RowDeleted"), firstRow, count);
}

} // namespace atspiTable
