// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Answers the update check's prompts in place of a person and writes down
// what the window asked, with what the window showed at that moment.

#include "update/update_prompts.h"

#include <QLabel>
#include <QProgressBar>
#include <QStringList>
#include <QUrl>
#include <QWidget>

struct FakeUpdatePrompts final : UpdatePrompts
{
    UpgradeChoice answer = UpgradeChoice::Cancel;

    QStringList events; // "beep", "message", "offer", "open" in the order they happened
    QStringList messages;
    QList<UpgradeOffer> offers;
    QList<QUrl> opened;
    QString labelAtMessage;
    bool barVisibleAtPrompt = true;
    bool windowVisibleAtPrompt = false;

    void showMessage(QWidget *parent, const QString &text) override
    {
        events << QStringLiteral("message");
        messages << text;
        note(parent);
    }
    UpgradeChoice askUpgrade(QWidget *parent, const UpgradeOffer &offer) override
    {
        events << QStringLiteral("offer");
        offers << offer;
        note(parent);
        return answer;
    }
    void beep() override { events << QStringLiteral("beep"); }
    bool openUrl(const QUrl &url) override
    {
        events << QStringLiteral("open");
        opened << url;
        return true;
    }

private:
    void note(QWidget *parent)
    {
        windowVisibleAtPrompt = parent && parent->isVisible();
        if (!parent)
            return;
        if (auto *label = parent->findChild<QLabel *>(QStringLiteral("StaticText1")))
            labelAtMessage = label->text();
        if (auto *bar = parent->findChild<QProgressBar *>(QStringLiteral("ProgressBar1")))
            barVisibleAtPrompt = bar->isVisible();
    }
};
