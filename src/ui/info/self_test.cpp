// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/info/self_test.h"

#include "core/app_version.h"
#include "look/designed_look.h"
#include "ui/info/info_controls.h"
#include "ui/info/start_update_check.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

using namespace infoControls;

selfTest::selfTest(QWidget *parent) : QWidget(parent), m_startUpdateCheck(startUpdateCheck)
{
    makeDocumentWindow(*this, QStringLiteral("Self Test"), {212, 102}, Minimize::No, Role::Dialog);

    addLabel(*this, "StaticText1", {39, 20, 62, 20}, QStringLiteral("Version:"), look::systemFont(true), Qt::AlignLeft);
    m_version = addLabel(*this, "StaticText2", {104, 20, 71, 20}, QStringLiteral("1.2.0 Intel"),
                         look::systemFont(false), Qt::AlignRight);

    m_check =
        addButton(*this, "PushButton1", {28, 61, 157, 21}, QStringLiteral("Check for Updates"), look::systemFont(true));
    m_check->setDefault(true);
    connect(m_check, &QPushButton::clicked, this, &selfTest::PushButton1_Action);

    StaticText2_Open();
}

void selfTest::StaticText2_Open()
{
    // The box was laid out for a shorter version text than some builds have.
    setFittingText(*m_version, appVersion::LongVersion());
}

void selfTest::PushButton1_Action()
{
    // The check runs modally; should this window be destroyed meanwhile,
    // there is nothing left to close.
    QPointer<selfTest> self(this);
    m_startUpdateCheck(this);
    if (self)
        close();
}

// Only dialogs hand Return to their default button; this window does it
// itself, so the key works while the button does not hold the focus.
void selfTest::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        m_check->click();
        return;
    }
    QWidget::keyPressEvent(event);
}
