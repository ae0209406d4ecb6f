// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/info/about_box.h"

#include "core/app_version.h"
#include "core/build_config.h"
#include "look/designed_look.h"
#include "ui/info/info_controls.h"

#include <QLabel>
#include <QPalette>
#include <QPushButton>

using namespace infoControls;

// Builds a fixed 264 by 258 dialog with its labels and buttons at absolute pixel positions and
// connects each button to its action. The version text it starts with is replaced by the
// constructor's last step.
AboutBox::AboutBox(QWidget *parent) : QWidget(parent)
{
    makeDocumentWindow(*this, QStringLiteral("About..."), {264, 258}, Minimize::No, Role::Dialog);

    QLabel *name = addLabel(*this, "StaticText1", {20, 20, 224, 45}, QStringLiteral("Tolvane Puzzle"),
                            look::pixelFont(30, true), Qt::AlignHCenter);
    // Only the name label is forced to black text; the other controls keep the palette that
    // makeDocumentWindow applied.
    QPalette black = name->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    name->setPalette(black);

    addLabel(*this, "StaticText3", {75, 60, 50, 20}, QStringLiteral("Version:"), look::pixelFont(12, true),
             Qt::AlignLeft);
    // Kept in m_version so that StaticText4_Open can replace this text and widen the label.
    m_version = addLabel(*this, "StaticText4", {127, 60, 62, 20}, QStringLiteral("1.2.0 Intel"),
                         look::pixelFont(12, true), Qt::AlignRight);

    // Each \n starts a new line. Word wrap is on (the last argument), so a long name breaks within
    // the 104-pixel box.
    const QString credits = QStringLiteral("Developed by\n%1\n\nSr. Beta Tester\n%2")
                                .arg(QString::fromUtf8(build::AuthorName), QString::fromUtf8(build::TesterName));
    addLabel(*this, "StaticText2", {80, 86, 104, 87}, credits, look::systemFont(false), Qt::AlignHCenter, true);

    auto *mail =
        addButton(*this, "PushButton1", {72, 180, 120, 21}, QStringLiteral("Email Author"), look::systemFont(true));
    connect(mail, &QPushButton::clicked, this, &AboutBox::PushButton1_Action);
    auto *web =
        addButton(*this, "PushButton2", {72, 217, 120, 21}, QStringLiteral("Visit Web Site"), look::systemFont(true));
    connect(web, &QPushButton::clicked, this, &AboutBox::PushButton2_Action);

    // Must follow the creation of m_version. The label is widened only if the version text is too
    // wide.
    StaticText4_Open();
}

void AboutBox::StaticText4_Open()
{
    // The box was laid out for a shorter version text than some builds have.
    setFittingText(*m_version, appVersion::LongVersion());
}

// Builds a mailto: address from build::AuthorMail; the opener's true or false result is dropped.
void AboutBox::PushButton1_Action()
{
    // Nothing is reported when no mail program takes the link.
    m_urlOpener(QUrl(QStringLiteral("mailto:") + QString::fromUtf8(build::AuthorMail)));
}

void AboutBox::PushButton2_Action()
{
    // Goes through whichever opener setUrlOpener last gave, or the desktop one by default.
    m_urlOpener(QUrl(QString::fromUtf8(build::HomePage)));
}
