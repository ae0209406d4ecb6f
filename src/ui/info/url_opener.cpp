// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/info/url_opener.h"

#include <QDesktopServices>

// Returns false when the desktop could not open the address.
bool openUrlWithDesktop(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}
