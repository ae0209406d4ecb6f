// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's own modules: parts it loads the first time they are used,
// with the libraries they bring, instead of at every start. A module is
// looked for beside the binary (the build tree), relative to an installed
// binary, then in the configured folder, and stays loaded for the run.

#include "core/build_config.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QStringList>

namespace modules {

// The symbol `name` of the module file `file`, or null when no copy of the
// module has it.
inline QFunctionPointer resolve(const char *file, const char *name)
{
    const QString appDir = QCoreApplication::applicationDirPath();
    const QStringList folders = {appDir, appDir + QLatin1Char('/') + QLatin1String(build::ModuleDirFromBinary),
                                 QLatin1String(build::InstalledModuleDir)};
    for (const QString &folder : folders) {
        QLibrary module(folder + QLatin1Char('/') + QLatin1String(file));
        if (const QFunctionPointer found = module.resolve(name))
            return found;
    }
    qWarning("The module %s was not found", file);
    return nullptr;
}

} // namespace modules
