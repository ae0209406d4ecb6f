// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/info/start_update_check.h"

#include "core/module_loader.h"

// The update check lives in a module of its own with the network library it
// needs, loaded the first time a user asks for a check instead of at every
// start.
void startUpdateCheck(QWidget *parent)
{
    using Entry = void (*)(QWidget *);
    static const auto entry =
        reinterpret_cast<Entry>(modules::resolve(build::UpdateCheckModule, "tolvaneStartUpdateCheck"));
    if (entry)
        entry(parent);
}
