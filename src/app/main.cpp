// Tolvane Puzzle: a 3x3x3 twisting cube to play with.

#include "app/app.h"
#include "core/app_version.h"
#include "core/build_config.h"
#include "app/preferences.h"
#include "app/quit_signals.h"

#include <QApplication>
#include <QFont>
#include <QIcon>

namespace {
// The icon's sizes, compiled in from resources/icons, so every window carries
// it whether the program runs from the build tree or an installed prefix.
QIcon applicationIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
    return icon;
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tolvane Puzzle"));
    QApplication::setApplicationVersion(appVersion::ShortVersion());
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
    // Only now is there a main window to close: a signal taken while the
    // preferences were read (their reading lets events run) found none and
    // was lost, and the program ran on. Before this point a signal simply
    // ends the process, with nothing of this run to save; from here on it
    // waits in the pipe until the event loop below takes it.
    QuitSignals quitSignals([&app] { app.quit(); });
    return QApplication::exec();
}
