// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Four buttons, each opening one web page about the puzzle.

#include "ui/info/url_opener.h"

#include <QWidget>

class Links : public QWidget
{
    Q_OBJECT

public:
    explicit Links(QWidget *parent = nullptr);

    // Replaces the desktop's link opener, e.g. with a recorder in tests.
    void setUrlOpener(UrlOpener opener) { m_urlOpener = std::move(opener); }

    void PushButton1_Action();
    void PushButton2_Action();
    void PushButton3_Action();
    void PushButton4_Action();

private:
    void openLink(int index);

    UrlOpener m_urlOpener = openUrlWithDesktop;
};
