// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The click log's list as a screen reader sees it: a table of two columns,
// "Click #" and "Button #", whose cells read the rows of the log. The list
// paints its rows itself, so without this it would be an empty filler.

class QAccessibleInterface;
class QObject;
class QString;

// The factory Qt asks for the list's accessible interface.
QAccessibleInterface *clickLogAccessible(const QString &className, QObject *object);
