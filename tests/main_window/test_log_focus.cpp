// SPDX-License-Identifier: GPL-3.0-or-later
// The keys stay with the main window when Show Log brings the log up: once
// the log is on the screen, where a window manager may have handed it the
// focus as it mapped, the main window takes the focus back. Any later
// activation of the log is the user's and stands.

#include "ui/click_log/focus_return.h"

#include <QApplication>
#include <QWidget>
#include <QtTest>

class TestLogFocus : public QObject
{
    Q_OBJECT

private slots:
    void focusGoesBackOnceTheLogIsOnTheScreen()
    {
        QWidget mainWindow, log;
        mainWindow.setGeometry(20, 70, 300, 200);
        log.setGeometry(400, 70, 200, 200);
        mainWindow.show();
        mainWindow.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &mainWindow);

        focusReturn::backToMainWindow(log, mainWindow);
        log.show();
        QApplication::setActiveWindow(&log); // what such a window manager does as the log maps
        QTRY_COMPARE(QApplication::activeWindow(), &mainWindow);

        // The user's own choice, later: it stands.
        QTest::qWait(100);
        log.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &log);
        QTest::qWait(200);
        QCOMPARE(QApplication::activeWindow(), &log);
    }
};

QTEST_MAIN(TestLogFocus)
#include "test_log_focus.moc"
