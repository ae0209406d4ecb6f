// Tolvane Puzzle: a 3x3x3 twisting cube to play with.

#include "app/app.h"
#include "core/app_version.h"
#include "app/preferences.h"
#include "app/quit_signals.h"

#include <QApplication>
#include <QFont>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tolvane Puzzle"));
    QApplication::setApplicationVersion(appVersion::ShortVersion());
    // Only the main window's close ends the program, whatever else is open.
    QApplication::setQuitOnLastWindowClosed(false);
    // One fixed-size face in pixels, so the fixed layouts read the same on
    // every screen and desktop theme.
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    QApplication::setFont(font);

    App app(prefModule::prefsFilePath());
    QuitSignals quitSignals([&app] { app.quit(); });
    // A desktop session that ends asks the program first.
    QObject::connect(&application, &QGuiApplication::commitDataRequest, &app, &App::quit);
    app.start();
    return QApplication::exec();
}
