// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the update window tests share: a feed, the error message, a closed
// port, and an update window whose prompts are answered by a fake.

#include "fake_update_prompts.h"
#include "update/update_window.h"

#include <QHostAddress>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTcpServer>

#include <memory>

namespace checkFixture {

inline const QUrl homePage(QStringLiteral("https://home.example/"));

inline QByteArray feed(const QByteArray &version, const QByteArray &free = "Yes",
                       const QByteArray &download = "https://download.example/tp.zip")
{
    return "<?xml version=\"1.0\"?>\n<Update>\n<CurrentVersion>" + version
           + "</CurrentVersion>\n<Description>Smoother turns.</Description>\n<Free>" + free
           + "</Free>\n<DownloadURLOSX>" + download + "</DownloadURLOSX>\n</Update>\n";
}

inline QString errorText(int code)
{
    return QStringLiteral("There was a communication error with the website. Please try again "
                          "later. (Code: %1)")
        .arg(code);
}

// A port that nothing listens on.
inline quint16 closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

struct Check
{
    std::shared_ptr<FakeUpdatePrompts> prompts = std::make_shared<FakeUpdatePrompts>();
    std::unique_ptr<updateWindow> window;

    explicit Check(const QUrl &feedUrl) : window(std::make_unique<updateWindow>(nullptr, feedUrl, homePage, prompts)) {}
    QLabel *label() const { return window->findChild<QLabel *>(QStringLiteral("StaticText1")); }
    QProgressBar *bar() const { return window->findChild<QProgressBar *>(QStringLiteral("ProgressBar1")); }
    QPushButton *cancel() const { return window->findChild<QPushButton *>(QStringLiteral("PushButton1")); }
};

} // namespace checkFixture
