// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The building blocks shared by the information windows: fixed-size document
// windows whose controls stand at absolute pixel positions.

#include <QFont>
#include <QRect>
#include <QString>
#include <Qt>

class QLabel;
class QPushButton;
class QTextEdit;
class QWidget;

namespace infoControls {

enum class Minimize { No, Yes };
// What a screen reader calls it: a frame to read in, or a dialog to act in.
enum class Role { Frame, Dialog };

// A top-level window with a close box and no maximize button that cannot be
// resized from its content size, in the light look it was designed with.
// Escape and Ctrl+W close it, Return presses the focused button.
void makeDocumentWindow(QWidget &window, const QString &title, QSize content, Minimize minimize,
                        Role role = Role::Frame);

// A label whose text starts at the top of its box, as every label here
// is laid out from its top edge.
QLabel *addLabel(QWidget &window, const char *name, QRect geometry, const QString &text, const QFont &font,
                 Qt::Alignment horizontal, bool multiLine = false);

// Sets a one-line label's text and, should the text be wider than the box,
// widens the box to the right (within the window) so that no character is cut.
void setFittingText(QLabel &label, const QString &text);

QPushButton *addButton(QWidget &window, const char *name, QRect geometry, const QString &caption, const QFont &font);

enum class Editing { ReadOnly, Editable };

// A bordered black-on-white text area with a vertical scroll bar only, which
// leaves Tab for moving the focus and hides its selection while inactive.
QTextEdit *addTextArea(QWidget &window, const char *name, QRect geometry, const QString &text, Editing editing);

} // namespace infoControls
