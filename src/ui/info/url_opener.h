// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every link these windows open goes through one replaceable function, so a
// test can see which address a button asks for without starting a browser.

#include <QUrl>

#include <functional>

using UrlOpener = std::function<bool(const QUrl &)>;

// Hands the address to the desktop's web browser or mail program.
bool openUrlWithDesktop(const QUrl &url);
