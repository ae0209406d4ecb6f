// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts of the upgrade offer, built apart from the dialog that shows them.

#include <QString>

struct UpgradeOffer
{
    QString title;
    QString message;
    QString explanation;
};

// The offer for a published version; `runningVersion` is the short version
// of this program. The version and the description, which come from the web
// site, are cut to a size a dialog can show (see shown_text.h).
UpgradeOffer makeUpgradeOffer(const QString &version, const QString &description, bool isFree,
                              const QString &runningVersion);

// The user's answer to the offer.
enum class UpgradeChoice {
    Download,    // the default button: open the download address
    Cancel,      // leave it
    GoToWebsite, // open the home page and keep the update window up
};
