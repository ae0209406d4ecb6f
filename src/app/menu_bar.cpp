// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/menu_bar.h"

#include "look/designed_look.h"

#include <QAction>
#include <QMenu>

namespace menus {
namespace {

// Role and checkable have defaults, so most table rows give only name, caption and shortcut.
struct ItemSpec
{
    const char *name;
    const char *caption;  // "-" is a separator
    const char *shortcut; // "Ctrl" is the command key on macOS
    QAction::MenuRole role = QAction::NoRole;
    bool checkable = false;
};

struct MenuSpec
{
    const char *name;
    const char *caption;
    std::initializer_list<ItemSpec> items;
};

// The table's order is the order of the menus and their items; the names are the ones App and
// editCommands look up, so renaming one here makes item() return null there.
const MenuSpec MenuBar1[] = {
    {"FileMenu",
     "&File",
     {{"FilePageSetup", "Page Setup", "Ctrl+Shift+P"},
      {"FilePrintPatterns", "Print Patterns", nullptr},
      {"FilePrint", "Print Help", "Ctrl+P"},
      {"UntitledSeparator", "-", nullptr},
      {"FileQuit", "&Quit", "Ctrl+Q", QAction::QuitRole}}},
    {"EditMenu",
     "&Edit",
     {{"EditUndo", "&Undo", "Ctrl+Z"},
      {"UntitledMenu1", "-", nullptr},
      {"EditCut", "Cu&t", "Ctrl+X"},
      {"EditCopy", "&Copy", "Ctrl+C"},
      {"EditPaste", "&Paste", "Ctrl+V"},
      {"EditClear", "&Delete", nullptr},
      {"UntitledMenu0", "-", nullptr},
      {"EditSelectAll", "Select &All", "Ctrl+A"}}},
    {"SoundMenu",
     "Sound",
     {{"SoundSoundOn", "Sound On", nullptr, QAction::NoRole, true},
      {"SoundSoundOff", "Sound Off", nullptr, QAction::NoRole, true}}},
    {"PatternsMenu", "Patterns", {{"PatternsShowPatterns", "Show Patterns", nullptr}}},
    {"LogMenu", "Log", {{"LogShowLog", "Show Log", nullptr}}},
    {"LinksMenu", "Links", {{"LinksShowLinks", "Show Links", nullptr}}},
    {"CheckforUpdateMenu", "Check for Update", {{"CheckforUpdateCheckNow", "Check Now", nullptr}}},
    {"HelpMenu",
     "Tolvane Puzzle Help",
     {{"HelpShow", "Show Help", nullptr}, {"HelpAbout", "About...", nullptr, QAction::AboutRole}}},
};

} // namespace

std::unique_ptr<QMenuBar> buildMenuBar1()
{
    auto bar = std::make_unique<QMenuBar>();
    // Object names are how item() finds the actions later, through findChild.
    bar->setObjectName(QStringLiteral("MenuBar1"));
    // Measured so that every menu fits the 600-pixel window; a wider desktop
    // font would push the last ones out of sight.
    bar->setFont(look::systemFont());
    for (const MenuSpec &menuSpec : MenuBar1) {
        QMenu *menu = bar->addMenu(QString::fromLatin1(menuSpec.caption));
        menu->setObjectName(QLatin1StringView(menuSpec.name));
        // The menu's own action carries the menu's name as well, so item() can return a whole
        // menu.
        menu->menuAction()->setObjectName(QLatin1StringView(menuSpec.name));
        for (const ItemSpec &spec : menuSpec.items) {
            // Separators also get an object name, a role and a checkable flag from their row.
            QAction *action = QLatin1StringView(spec.caption) == QLatin1StringView("-")
                                  ? menu->addSeparator()
                                  : menu->addAction(QString::fromLatin1(spec.caption));
            action->setObjectName(QLatin1StringView(spec.name));
            // QuitRole and AboutRole let macOS move those items into its application menu.
            action->setMenuRole(spec.role);
            action->setCheckable(spec.checkable);
            if (spec.shortcut) {
                action->setShortcut(QKeySequence(QLatin1StringView(spec.shortcut)));
                // With the application context a shortcut works in whichever of the program's
                // windows is active, not only the one that holds the bar.
                action->setShortcutContext(Qt::ApplicationShortcut);
            }
        }
    }
    return bar;
}

QAction *item(const QMenuBar &bar, const QString &name)
{
    // findChild searches the bar's menus recursively; it returns null when no object has that
    // name.
    return bar.findChild<QAction *>(name);
}

} // namespace menus
