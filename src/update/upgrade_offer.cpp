// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/upgrade_offer.h"

#include "update/shown_text.h"

// Builds the title, the message and the explanation. The running version goes into the sentence as
// given. Only the site's version is stripped of direction controls, cut to MaxVersionChars on one
// line and isolated.
UpgradeOffer makeUpgradeOffer(const QString &version, const QString &description, bool isFree,
                              const QString &runningVersion)
{
    // The version stands inside the program's sentence: it is isolated, so
    // that a right-to-left version cannot reorder the words around it.
    const QString shownVersion = shownText::isolated(
        shownText::cut(shownText::withoutDirectionControls(version), shownText::MaxVersionChars, 1));
    QString message = QLatin1String("Version ") + shownVersion + QLatin1String(" is now available. ")
                      + QLatin1String("(You are using version ") + runningVersion + QLatin1String(".) ");
    // The branches differ only in free or paid wording and in what the browser fetches: the update
    // itself or the trial version.
    if (isFree)
        message += QLatin1String("This is a free upgrade. ")
                   + QLatin1String("Would you like to automatically download ")
                   + QLatin1String("this update (using your web browser)?");
    else
        message += QLatin1String("This is a paid upgrade. ")
                   + QLatin1String("Would you like to automatically download ")
                   + QLatin1String("the trial version (using your web browser)?");
    // The description is stripped and cut to MaxDescriptionChars and MaxDescriptionLines but not
    // isolated. It stands alone as the explanation, outside the program's sentence.
    return {QStringLiteral("New version available!"), message,
            shownText::cut(shownText::withoutDirectionControls(description), shownText::MaxDescriptionChars,
                           shownText::MaxDescriptionLines)};
}
