// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The click log window: every move since the last Reset or Clear Log. It is
// never closed; Hide Log parks it out of sight and Show Log brings it back
// beside the main window. Parked, it is hidden rather than only moved away:
// window managers pull a window asked for far above the screen back into
// view, some of it or all of it.

#include "game/click_log_model.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class ClickLogView;
class QLabel;
class QPushButton;

class ClickLog : public QWidget
{
    Q_OBJECT

public:
    static constexpr int ParkedTop = -1000;
    static constexpr int GapBesideMainWindow = 610;

    // The rows are the game's; the log shows them and Clear Log empties them.
    explicit ClickLog(ClickLogModel &rows, QWidget *parent = nullptr);

    // The window Clear Log and Hide Log bring back to the front.
    void setMainWindow(QWidget *mainWindow) { m_mainWindow = mainWindow; }
    // What Print Log does; the printing code is wired in by the application.
    void setPrintHandler(std::function<void()> handler) { m_print = std::move(handler); }

    // Out of sight at the parked place, with `left` as its left edge; rows
    // keep coming in while it is parked.
    void park(int left);

    const ClickLogModel &rows() const { return m_rows; }

    ClickLogView *ListBox1;
    QLabel *StaticText1;
    QLabel *StaticText2;
    QPushButton *ClearLog;
    QPushButton *PrintLog;
    QPushButton *HideLog;

public slots:
    void ClearLog_Action();
    void PrintLog_Action();
    void HideLog_Action();

protected:
    // The log has no close button, but a window manager may still ask it to
    // close (a key, or a close button it draws anyway): the log stays.
    void closeEvent(QCloseEvent *event) override;

private:
    void showMainWindow();

    ClickLogModel &m_rows;
    QPointer<QWidget> m_mainWindow;
    std::function<void()> m_print;
};

// Places the log beside the main window, at its top, the whole log on the
// main window's screen, and brings the main window to the front again, with
// the keyboard focus. Both places are those of the client areas, so the two
// windows line up whatever frames the window manager draws.
void showLogBeside(ClickLog &log, QWidget &mainWindow);
