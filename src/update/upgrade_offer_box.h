// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The upgrade offer as a message box that stays on its screen: when the
// explanation would make the box taller than the screen, it is shortened,
// ending in an ellipsis, until the box and its buttons fit.

#include "update/upgrade_offer.h"

#include <QMessageBox>

class QPushButton;

class UpgradeOfferBox : public QMessageBox
{
    Q_OBJECT

public:
    UpgradeOfferBox(const UpgradeOffer &offer, QWidget *parent);

    // "Go to Website"; OK downloads and Cancel leaves it.
    QPushButton *websiteButton() const { return m_website; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void setExplanation(const QString &text);
    void narrowTo(int maxWidth);
    void fitScreen();

    QString m_explanation;
    QPushButton *m_website = nullptr;
};
