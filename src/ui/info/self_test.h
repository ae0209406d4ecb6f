// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The version window: shows which version runs and starts the update check.

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

class selfTest : public QWidget
{
    Q_OBJECT

public:
    using UpdateCheckStarter = std::function<void(QWidget *parent)>;

    explicit selfTest(QWidget *parent = nullptr);

    // Replaces the update check, which otherwise shows the update window.
    void setUpdateCheckStarter(UpdateCheckStarter starter) { m_startUpdateCheck = std::move(starter); }

    void StaticText2_Open();
    void PushButton1_Action(); // "Check for Updates"

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QLabel *m_version = nullptr;
    QPushButton *m_check = nullptr;
    UpdateCheckStarter m_startUpdateCheck;
};
