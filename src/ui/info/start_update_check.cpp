#include "ui/info/start_update_check.h"

#include "core/build_config.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QStringList>

namespace {

using Entry = void (*)(QWidget *);

// The update check lives in a module of its own with the network library it
// needs, loaded the first time a user asks for a check instead of at every
// start. It is looked for beside the binary in the build tree, relative to an
// installed binary, then in the configured folder.
Entry updateCheckEntry()
{
    static const Entry entry = [] {
        const QString appDir = QCoreApplication::applicationDirPath();
        const QString name = QLatin1String(build::UpdateCheckModule);
        const QStringList folders = {appDir, appDir + QLatin1Char('/') + QLatin1String(build::ModuleDirFromBinary),
                                     QLatin1String(build::InstalledModuleDir)};
        for (const QString &folder : folders) {
            QLibrary module(folder + QLatin1Char('/') + name);
            if (auto found = reinterpret_cast<Entry>(module.resolve("tolvaneStartUpdateCheck")))
                return found; // the module stays loaded for the run
        }
        qWarning("The update check module %s was not found", qPrintable(name));
        return Entry(nullptr);
    }();
    return entry;
}

} // namespace

void startUpdateCheck(QWidget *parent)
{
    if (Entry entry = updateCheckEntry())
        entry(parent);
}
