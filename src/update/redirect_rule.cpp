// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/redirect_rule.h"

namespace updateFeed {

bool isSameSiteRedirect(const QUrl &from, const QUrl &to)
{
    if (!to.isValid() || to.host().isEmpty() || to.host().compare(from.host(), Qt::CaseInsensitive) != 0)
        return false;
    const QString before = from.scheme().toLower();
    const QString after = to.scheme().toLower();
    if (after == before)
        return after == QLatin1String("http") || after == QLatin1String("https");
    // Schemes differ here, so only an http to https move passes; https to http fails.
    return before == QLatin1String("http") && after == QLatin1String("https");
}

} // namespace updateFeed
