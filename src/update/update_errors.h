// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Codes shown in the communication error message. Network failures show the
// network layer's own code (1 refused, 5 timed out or cut off, 203 not found,
// ...); the codes below are the check's own, chosen above that range so they
// cannot be mistaken for one of the network layer's.

#include <QtGlobal>

namespace updateError {

// The site sent more than the feed can reasonably be.
inline constexpr int ReplyTooLarge = 1001;
// The reply holds no CurrentVersion element, so it is not the feed.
inline constexpr int NoVersionInFeed = 1002;
// The feed's download address is not an http or https address.
inline constexpr int BadDownloadAddress = 1003;
// The server answered with a status other than success and the network
// layer reported no error of its own (a 304 Not Modified, say).
inline constexpr int UnexpectedStatus = 1004;
// The site sent the request on to another host or scheme, where the feed
// does not come from the site any more.
inline constexpr int RedirectElsewhere = 1005;

// The feed is a few hundred bytes; anything past this is not the feed.
inline constexpr qint64 MaxReplyBytes = 1024 * 1024;

} // namespace updateError
