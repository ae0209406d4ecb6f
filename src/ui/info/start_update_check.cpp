#include "ui/info/start_update_check.h"

#include "update/update_window.h"

void startUpdateCheck(QWidget *parent)
{
    updateWindow w(parent);
    w.exec();
}
