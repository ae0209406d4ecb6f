// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/click_log/click_log.h"

#include "core/screen_math.h"
#include "look/designed_look.h"
#include "ui/click_log/click_log_view.h"
#include "ui/click_log/focus_return.h"
#include "ui/click_log/log_place.h"
#include "ui/keyboard/button_keys.h"
#include "ui/keyboard/focus_ring.h"
#include "ui/keyboard/window_role.h"
#include "ui/main_window/window_place.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace {

void bringToFront(QWidget &window)
{
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace

ClickLog::ClickLog(ClickLogModel &rows, QWidget *parent) : QWidget(parent, Qt::Window), m_rows(rows)
{
    setWindowTitle(QStringLiteral("Click Log"));
    // A document window the user cannot close, resize, minimise or zoom.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(215, 534);

    ListBox1 = new ClickLogView(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setGeometry(20, 43, 175, 402);
    ListBox1->setModel(&m_rows);
    // Black headings over a white list on the light window, whatever the
    // desktop's palette and fonts.
    look::applyDesignedLook(*this);

    const auto heading = [this](const char *name, const QString &text, QRect geometry) {
        auto *label = new QLabel(text, this);
        label->setObjectName(QLatin1StringView(name));
        label->setGeometry(geometry);
        label->setFont(look::systemFont(true));
        label->setAlignment(Qt::AlignCenter);
        look::setTextColour(*label, Qt::black);
        return label;
    };
    StaticText1 = heading("StaticText1", QStringLiteral("Click #"), {20, 20, 88, 20});
    StaticText2 = heading("StaticText2", QStringLiteral("Button #"), {110, 20, 85, 20});
    ListBox1->setColumnNames({StaticText1->text(), StaticText2->text()});

    const auto button = [this](const char *name, const QString &caption, QRect geometry) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(QLatin1StringView(name));
        b->setGeometry(geometry);
        b->setFont(look::systemFont(true));
        return b;
    };
    ClearLog = button("ClearLog", QStringLiteral("Clear Log"), {20, 460, 80, 20});
    PrintLog = button("PrintLog", QStringLiteral("Print Log"), {115, 460, 80, 20});
    HideLog = button("HideLog", QStringLiteral("Hide Log"), {67, 494, 80, 20});
    connect(ClearLog, &QPushButton::clicked, this, &ClickLog::ClearLog_Action);
    connect(PrintLog, &QPushButton::clicked, this, &ClickLog::PrintLog_Action);
    connect(HideLog, &QPushButton::clicked, this, &ClickLog::HideLog_Action);

    ListBox1->setAccessibleName(QStringLiteral("Click log"));
    keyboard::exposeWindowAs(*this, keyboard::WindowRole::Frame);
    keyboard::installReturnPress(*this);
    keyboard::installFocusRing(*this);
}

void ClickLog::ClearLog_Action()
{
    m_rows.removeAllRows();
    showMainWindow();
}

void ClickLog::PrintLog_Action()
{
    if (m_print)
        m_print();
}

void ClickLog::park(int left)
{
    setGeometry(screenMath::rectAt(QPoint(left, ParkedTop), size()));
    hide();
}

void ClickLog::HideLog_Action()
{
    park(geometry().x());
    showMainWindow();
}

void ClickLog::closeEvent(QCloseEvent *event)
{
    event->ignore();
}

void ClickLog::showMainWindow()
{
    if (m_mainWindow)
        bringToFront(*m_mainWindow);
}

void showLogBeside(ClickLog &log, QWidget &mainWindow)
{
    const QRect main = mainWindow.geometry();
    QPoint beside(screenMath::saturatedAdd(main.x(), ClickLog::GapBesideMainWindow), main.y());
    if (const QScreen *screen = mainWindow.screen()) {
        // The same window manager frames both windows alike.
        const QRect frame = mainWindow.frameGeometry();
        const QMargins margins(main.left() - frame.left(), main.top() - frame.top(), frame.right() - main.right(),
                               frame.bottom() - main.bottom());
        beside = logPlace::besideMainWindow(main, log.size(), margins, screen->availableGeometry());
    }
    log.setGeometry(screenMath::rectAt(beside, log.size()));
    // Under Wayland a program cannot bring back a window the user minimised;
    // one that is mapped afresh comes back.
    const bool remap = !windowPlace::platformPlacesWindows() && log.isVisible();
    const bool mapsAfresh = remap || !log.isVisible() || log.isMinimized();
    // Window managers offer a minimise button the log does not ask for; a
    // log minimised there would stay an icon through show().
    log.setWindowState(log.windowState() & ~Qt::WindowMinimized);
    if (remap)
        log.hide();
    // Keystrokes stay with the main window, whatever the window manager
    // does with a window that maps.
    log.setAttribute(Qt::WA_ShowWithoutActivating);
    if (mapsAfresh)
        focusReturn::backToMainWindow(log, mainWindow);
    log.show();
    bringToFront(mainWindow);
}
