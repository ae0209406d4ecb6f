// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turns the termination signals (SIGTERM, SIGINT, SIGHUP) into a call on the
// GUI thread, so that a desktop asking the program to quit goes through the
// same close as the user does.

#include <QObject>

#include <functional>

class QSocketNotifier;

class QuitSignals : public QObject
{
    Q_OBJECT

public:
    QuitSignals(std::function<void()> onQuit, QObject *parent = nullptr);
    ~QuitSignals() override;

private:
    std::function<void()> m_onQuit;
    QSocketNotifier *m_notifier = nullptr;
};
