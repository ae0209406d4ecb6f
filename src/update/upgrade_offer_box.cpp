// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/upgrade_offer_box.h"

#include "update/shown_text.h"

#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace {
// The window manager's title bar and borders are not known before the box is
// on the screen; this much is kept free for them.
constexpr int FrameAllowance = 64;
constexpr int SideFrameAllowance = 16;
} // namespace

UpgradeOfferBox::UpgradeOfferBox(const UpgradeOffer &offer, QWidget *parent)
    : QMessageBox(QMessageBox::Question, offer.title, offer.message, QMessageBox::Ok | QMessageBox::Cancel, parent),
      m_explanation(offer.explanation)
{
    // The version and the description come from the web site: show them as
    // they are, never as markup.
    setTextFormat(Qt::PlainText);
    setExplanation(m_explanation);
    m_website = addButton(QStringLiteral("Go to Website"), QMessageBox::ActionRole);
    setDefaultButton(QMessageBox::Ok);
    setEscapeButton(QMessageBox::Cancel);
}

void UpgradeOfferBox::setExplanation(const QString &text)
{
    setInformativeText(text);
    if (auto *informative = findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel")))
        informative->setTextFormat(Qt::PlainText);
}

void UpgradeOfferBox::showEvent(QShowEvent *event)
{
    // The message box takes its final size here.
    QMessageBox::showEvent(event);
    fitScreen();
}

void UpgradeOfferBox::narrowTo(int maxWidth)
{
    // On small screens the message box makes itself as wide as the screen
    // when a word is too long to wrap, leaving no room for the frame.
    if (width() <= maxWidth)
        return;
    setFixedSize(maxWidth, layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(maxWidth) : height());
}

void UpgradeOfferBox::fitScreen()
{
    const QRect room = screen()->availableGeometry();
    qsizetype kept = m_explanation.size();
    for (;;) {
        narrowTo(room.width() - SideFrameAllowance);
        if (height() + FrameAllowance <= room.height() || kept <= 1)
            break;
        // Each new explanation lays the box out afresh.
        kept = kept * 3 / 4;
        setExplanation(shownText::cut(m_explanation, kept, shownText::MaxDescriptionLines));
    }
    // The box was placed before it took its final size.
    const QRect frame = frameGeometry();
    if (!room.contains(frame)) {
        move(std::clamp(frame.x(), room.left(), std::max(room.left(), room.right() + 1 - frame.width())),
             std::clamp(frame.y(), room.top(),
                        std::max(room.top(), room.bottom() + 1 - frame.height() - FrameAllowance / 2)));
    }
}
