// SPDX-License-Identifier: GPL-3.0-or-later
// Tolvane Puzzle: a 3x3x3 twisting cube to play with.

#include "app/app.h"
#include "app/application_icon.h"
#include "app/preferences.h"
#include "app/quit_signals.h"
#include "core/app_version.h"
#include "core/build_config.h"

#include <QApplication>
#include <QFont>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tolvane Puzzle"));
    QApplication::setApplicationVersion(appVersion::ShortVersion());
    // Every window carries the icon whether the program runs from the build
    // tree or an installed prefix.
    QApplication::setWindowIcon(applicationIcon());
    // Lets the desktop match the windows to the installed desktop entry.
    QGuiApplication::setDesktopFileName(QLatin1String(build::AppId));
    // Only the main window's close ends the program, whatever else is open.
    QApplication::setQuitOnLastWindowClosed(false);
    // One fixed-size face in pixels, so the fixed layouts read the same on
    // every screen and desktop theme.
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    QApplication::setFont(font);

    App app(prefModule::prefsFilePath());
    // A desktop session that ends asks the program first.
    QObject::connect(&application, &QGuiApplication::commitDataRequest, &app, &App::quit);
    app.start();
    // Only now is there a main window to close: a signal taken before would
    // find none and be lost, and the program would run on. Before this point a signal simply
    // ends the process, with nothing of this run to save; from here on it
    // waits in the pipe until the event loop below takes it.
    QuitSignals quitSignals([&app] { app.quit(); });
    return QApplication::exec();
}
