// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's place on a scaled screen (run with QT_SCALE_FACTOR set):
// it opens on the device pixel it was stored at and remembers the device
// pixel it was left on, odd ones included, where Qt's own scaled place
// covers two device pixels (or one and a half).

#include "core/settings.h"
#include "ui/main_window/window1.h"

#include <QWindow>
#include <QtTest>
#include <qpa/qplatformwindow.h>

#include <memory>

namespace {

struct ScaledWindow
{
    Settings settings;
    std::unique_ptr<Window1> window;

    explicit ScaledWindow(QPoint stored)
    {
        settings.Window1Left = stored.x();
        settings.Window1Top = stored.y();
        window = std::make_unique<Window1>(settings);
        window->Event_Open();
    }
    QPlatformWindow &platform() const { return *window->windowHandle()->handle(); }
    QPoint deviceTopLeft() const { return platform().geometry().topLeft(); }
    QPoint stored() const { return {settings.Window1Left, settings.Window1Top}; }
};

} // namespace

class TestDevicePixels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (qApp->devicePixelRatio() <= 1.0)
            QSKIP("meant for a scaled screen: set QT_SCALE_FACTOR");
    }

    void opensOnItsDevicePixel_data()
    {
        QTest::addColumn<QPoint>("stored");
        QTest::newRow("even") << QPoint(150, 100);
        QTest::newRow("odd") << QPoint(151, 101);
        QTest::newRow("odd and even") << QPoint(337, 424);
        QTest::newRow("one more") << QPoint(338, 423);
    }
    void opensOnItsDevicePixel()
    {
        QFETCH(QPoint, stored);
        ScaledWindow w(stored);
        QCOMPARE(w.deviceTopLeft(), stored);
        QCOMPARE(w.stored(), stored);
        w.window->close(); // no move: the place loaded is the place kept
        QCOMPARE(w.stored(), stored);
    }

    // Moved by one device pixel at a time, as a window manager may move it:
    // every pixel is remembered, also those that leave Qt's scaled place as
    // it was and so raise no moved event.
    void remembersEveryDevicePixel()
    {
        ScaledWindow w({150, 100});
        for (const QPoint to : {QPoint(151, 100), QPoint(152, 101), QPoint(337, 423), QPoint(338, 423)}) {
            w.platform().setGeometry(QRect(to, w.platform().geometry().size()));
            QCoreApplication::processEvents();
            w.window->Event_Close();
            QCOMPARE(w.stored(), to);
        }
    }
};

QTEST_MAIN(TestDevicePixels)
#include "test_device_pixels.moc"
