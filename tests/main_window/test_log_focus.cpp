// The keys stay with the main window when Show Log brings the log up: a
// window manager that hands the focus to the log as it maps gets it taken
// back, once, unless the user has reached the log first.

#include "ui/click_log/focus_return.h"

#include <QApplication>
#include <QWidget>
#include <QtTest>

class TestLogFocus : public QObject
{
    Q_OBJECT

private slots:
    void focusGoesBackToTheMainWindow_data()
    {
        QTest::addColumn<bool>("userFirst"); // the user clicks the log before it is activated
        QTest::addColumn<bool>("mainActive");
        QTest::newRow("the window manager focuses the log") << false << true;
        QTest::newRow("the user clicked the log") << true << false;
    }
    void focusGoesBackToTheMainWindow()
    {
        QFETCH(bool, userFirst);
        QFETCH(bool, mainActive);
        QWidget mainWindow, log;
        mainWindow.setGeometry(20, 70, 300, 200);
        log.setGeometry(400, 70, 200, 200);
        mainWindow.show();
        mainWindow.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &mainWindow);

        focusReturn::backToMainWindow(log, mainWindow);
        log.show();
        if (userFirst)
            QTest::mouseClick(&log, Qt::LeftButton);
        log.activateWindow(); // what such a window manager does
        QTest::qWait(100);
        QCOMPARE(QApplication::activeWindow(), mainActive ? &mainWindow : &log);

        // The watch is over after one activation: the next one stands.
        log.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &log);
    }
};

QTEST_MAIN(TestLogFocus)
#include "test_log_focus.moc"
