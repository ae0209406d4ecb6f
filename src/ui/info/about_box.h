// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The About window: the program's name and version, who made it, and ways to
// write to the author and to visit the web site.

#include "ui/info/url_opener.h"

#include <QWidget>

class QLabel;

class AboutBox : public QWidget
{
    Q_OBJECT

public:
    explicit AboutBox(QWidget *parent = nullptr);

    // Replaces the desktop's link opener, e.g. with a recorder in tests.
    void setUrlOpener(UrlOpener opener) { m_urlOpener = std::move(opener); }

    void StaticText4_Open();
    void PushButton1_Action(); // "Email Author"
    void PushButton2_Action(); // "Visit Web Site"

private:
    QLabel *m_version = nullptr;
    UrlOpener m_urlOpener = openUrlWithDesktop;
};
