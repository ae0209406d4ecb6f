#include "ui/main_window/window1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Settings settings;
    settings.Window1Top = 70;
    settings.Window1Left = 20;
    settings.ScrambleLevel = QStringLiteral("3");
    Window1 window(settings);
    window.setCloseHandler([] { QCoreApplication::exit(0); });
    window.Event_Open();
    return app.exec();
}
