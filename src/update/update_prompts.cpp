// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/update_prompts.h"

#include "update/upgrade_offer_box.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

void StandardUpdatePrompts::showMessage(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok, parent);
    // Plain text, so any angle brackets in the message are shown as written and never read as rich
    // text.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

UpgradeChoice StandardUpdatePrompts::askUpgrade(QWidget *parent, const UpgradeOffer &offer)
{
    UpgradeOfferBox box(offer, parent);
    box.exec();

    // The website button and the OK button each name a choice; any other button, or none, reads as
    // Cancel.
    const QAbstractButton *pressed = box.clickedButton();
    if (pressed == box.websiteButton())
        return UpgradeChoice::GoToWebsite;
    if (pressed == box.button(QMessageBox::Ok))
        return UpgradeChoice::Download;
    return UpgradeChoice::Cancel;
}

void StandardUpdatePrompts::beep()
{
    QApplication::beep();
}

bool StandardUpdatePrompts::openUrl(const QUrl &url)
{
    // Returns whether the desktop took the address; updateWindow does not look at the result.
    return QDesktopServices::openUrl(url);
}
