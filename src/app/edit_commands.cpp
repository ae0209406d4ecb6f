// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/edit_commands.h"

#include "app/menu_bar.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace editCommands {
namespace {

enum class Command { Undo, Cut, Copy, Paste, Clear, SelectAll };

// Copy and Select All are still allowed on a read-only field.
bool changesText(Command command)
{
    return command == Command::Undo || command == Command::Cut || command == Command::Paste
           || command == Command::Clear;
}

// QLineEdit::del removes the selection, or the character right of the cursor when nothing is
// selected.
void clearSelection(QLineEdit &edit)
{
    edit.del();
}

// For the two multi-line editors the cursor copy still edits the document, and with no selection
// nothing is removed.
template <class Edit>
void clearSelection(Edit &edit)
{
    edit.textCursor().removeSelectedText();
}

template <class Edit>
void runOn(Edit &edit, Command command)
{
    // A line edit's own cut, delete, paste and undo ignore read-only, and
    // the move counter is such a field: only a move may change it.
    if (edit.isReadOnly() && changesText(command))
        return;
    switch (command) {
    case Command::Undo: edit.undo(); break;
    case Command::Cut: edit.cut(); break;
    case Command::Copy: edit.copy(); break;
    case Command::Paste: edit.paste(); break;
    case Command::Clear: clearSelection(edit); break;
    case Command::SelectAll: edit.selectAll(); break;
    }
}

// The command goes only to a focused line, rich-text or plain-text editor (or a subclass); with
// any other focus it does nothing.
void run(Command command)
{
    QWidget *focus = QApplication::focusWidget();
    if (auto *line = qobject_cast<QLineEdit *>(focus))
        runOn(*line, command);
    else if (auto *text = qobject_cast<QTextEdit *>(focus))
        runOn(*text, command);
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(focus))
        runOn(*plain, command);
}

} // namespace

void attach(QMenuBar &bar)
{
    // These names must match the object names buildMenuBar1 gives the Edit items.
    const std::pair<const char *, Command> items[] = {
        {"EditUndo", Command::Undo},   {"EditCut", Command::Cut},     {"EditCopy", Command::Copy},
        {"EditPaste", Command::Paste}, {"EditClear", Command::Clear}, {"EditSelectAll", Command::SelectAll},
    };
    for (const auto &[name, command] : items) {
        QAction *action = menus::item(bar, QLatin1StringView(name));
        // An init-capture: clang 14 cannot capture a structured binding itself.
        QObject::connect(action, &QAction::triggered, action, [command = command] { run(command); });
    }
}

} // namespace editCommands
