// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/info/links_window.h"

#include "core/build_config.h"
#include "look/designed_look.h"
#include "ui/info/info_controls.h"

#include <QPushButton>

using namespace infoControls;

// Builds a fixed 215 by 199 dialog. A wrapped heading sits over four 80 by 20 buttons at x=67,
// spaced 32 pixels apart.
Links::Links(QWidget *parent) : QWidget(parent)
{
    makeDocumentWindow(*this, QStringLiteral("Internet LInks"), {215, 199}, Minimize::No, Role::Dialog);

    const QFont font = look::pixelFont(12, true);
    addLabel(*this, "StaticText1", {26, 19, 162, 32}, QStringLiteral("Here are four interesting internet links:"), font,
             Qt::AlignHCenter, true);

    // One row per button gives its object name, top edge, caption and the action it triggers. A
    // fifth button would need a row here, an action, and an entry in build::Links.
    struct Button
    {
        const char *name;
        int top;
        const char *caption;
        void (Links::*action)();
    };
    constexpr Button buttons[] = {
        {"PushButton1", 63, "Link 1", &Links::PushButton1_Action},
        {"PushButton2", 95, "Link 2", &Links::PushButton2_Action},
        {"PushButton3", 127, "Link 3", &Links::PushButton3_Action},
        {"PushButton4", 159, "Link 4", &Links::PushButton4_Action},
    };
    for (const Button &b : buttons) {
        auto *button = addButton(*this, b.name, {67, b.top, 80, 20}, QString::fromLatin1(b.caption), font);
        // The member pointer takes no arguments, so the bool from clicked is dropped.
        connect(button, &QPushButton::clicked, this, b.action);
    }
}

void Links::PushButton1_Action()
{
    // Each action passes its button's position in the table, counted from 0.
    openLink(0);
}
void Links::PushButton2_Action()
{
    openLink(1);
}
void Links::PushButton3_Action()
{
    openLink(2);
}
void Links::PushButton4_Action()
{
    openLink(3);
}

// `index` is 0 to 3, as the four actions give it, and is used unchecked to index build::Links.
void Links::openLink(int index)
{
    // Nothing is reported when no browser takes the link.
    m_urlOpener(QUrl(QString::fromUtf8(build::Links[index])));
}
