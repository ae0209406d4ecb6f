#pragma once
// The click log window: every move since the last Reset or Clear Log. It is
// never closed; Hide Log parks it far above the screen and Show Log brings it
// back beside the main window.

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

    explicit ClickLog(QWidget *parent = nullptr);

    // The window Clear Log and Hide Log bring back to the front.
    void setMainWindow(QWidget *mainWindow) { m_mainWindow = mainWindow; }
    // What Print Log does; the printing code is wired in by the application.
    void setPrintHandler(std::function<void()> handler) { m_print = std::move(handler); }

    // A move's row: the next click number and the move number.
    void addRow(int moveNumber);
    void removeAllRows();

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

private:
    void showMainWindow();

    ClickLogModel m_rows;
    QPointer<QWidget> m_mainWindow;
    std::function<void()> m_print;
};

// Places the log beside the main window, at its top, and brings the main
// window to the front again.
void showLogBeside(ClickLog &log, QWidget &mainWindow);
