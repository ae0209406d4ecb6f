// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which redirects the update check follows. The feed is asked of the
// maker's site; a redirect may move it to another path there, or from http
// to https, but never to another host or to a less safe scheme, where the
// answer would no longer be the site's word.

#include <QUrl>

namespace updateFeed {

// True when `to` is on the same host as `from` (any port) and its scheme is
// the same as from's, or https where from is http.
bool isSameSiteRedirect(const QUrl &from, const QUrl &to);

} // namespace updateFeed
