#include "ui/info/start_update_check.h"

#include "update/update_window.h"

void startUpdateCheck(QWidget *parent)
{
    updateWindow w(parent);
    runUpdateCheck(w);
}

void runUpdateCheck(updateWindow &window)
{
    if (QWidget *startedFrom = window.parentWidget())
        QObject::connect(&window, &updateWindow::requestStarted, startedFrom, &QWidget::hide);
    window.exec();
}
