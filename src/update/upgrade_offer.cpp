#include "update/upgrade_offer.h"

#include "update/shown_text.h"

UpgradeOffer makeUpgradeOffer(const QString &version, const QString &description, bool isFree,
                              const QString &runningVersion)
{
    QString message = QLatin1String("Version ")
                      + shownText::cut(version, shownText::MaxVersionChars, 1)
                      + QLatin1String(" is now available. ")
                      + QLatin1String("(You are using version ") + runningVersion
                      + QLatin1String(".) ");
    if (isFree)
        message += QLatin1String("This is a free upgrade. ")
                   + QLatin1String("Would you like to automatically download ")
                   + QLatin1String("this update (using your web browser)?");
    else
        message += QLatin1String("This is a paid upgrade. ")
                   + QLatin1String("Would you like to automatically download ")
                   + QLatin1String("the trial version (using your web browser)?");
    return {QStringLiteral("New version available!"), message,
            shownText::cut(description, shownText::MaxDescriptionChars,
                           shownText::MaxDescriptionLines)};
}
