// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything the update check asks of the person or the desktop goes through
// this interface, so the check can run without anyone at the keyboard.

#include "update/upgrade_offer.h"

#include <QString>

class QUrl;
class QWidget;

class UpdatePrompts
{
public:
    virtual ~UpdatePrompts() = default;

    // A plain message box with an OK button; returns when it is dismissed.
    virtual void showMessage(QWidget *parent, const QString &text) = 0;
    // The upgrade offer, modal; returns the button pressed.
    virtual UpgradeChoice askUpgrade(QWidget *parent, const UpgradeOffer &offer) = 0;
    virtual void beep() = 0;
    // Hands the address to the desktop's web browser.
    virtual bool openUrl(const QUrl &url) = 0;
};

// Message boxes, the system beep and the desktop's browser.
class StandardUpdatePrompts final : public UpdatePrompts
{
public:
    void showMessage(QWidget *parent, const QString &text) override;
    UpgradeChoice askUpgrade(QWidget *parent, const UpgradeOffer &offer) override;
    void beep() override;
    bool openUrl(const QUrl &url) override;
};
