// SPDX-License-Identifier: GPL-3.0-or-later
#include "look/designed_look.h"

#include <QWidget>

namespace look {

namespace {

// One palette role with a colour for active and inactive windows and another for disabled ones;
// designedPalette reads every entry of Colours.
struct RoleColour
{
    QPalette::ColorRole role;
    QRgb active; // active and inactive windows alike
    QRgb disabled;
};

// The light grey window and white fields the layouts were drawn on. Black
// text stands at 18 : 1 on the grey and 21 : 1 on white; the disabled
// colours are only ever seen on controls nobody can use.
constexpr RoleColour Colours[] = {
    {QPalette::Window, qRgb(239, 239, 239), qRgb(239, 239, 239)},
    {QPalette::WindowText, qRgb(0, 0, 0), qRgb(120, 120, 120)},
    {QPalette::Base, qRgb(255, 255, 255), qRgb(239, 239, 239)},
    {QPalette::AlternateBase, qRgb(247, 247, 247), qRgb(247, 247, 247)},
    {QPalette::Text, qRgb(0, 0, 0), qRgb(120, 120, 120)},
    {QPalette::PlaceholderText, qRgb(110, 110, 110), qRgb(120, 120, 120)},
    {QPalette::Button, qRgb(239, 239, 239), qRgb(239, 239, 239)},
    {QPalette::ButtonText, qRgb(0, 0, 0), qRgb(120, 120, 120)},
    {QPalette::BrightText, qRgb(255, 255, 255), qRgb(255, 255, 255)},
    {QPalette::Light, qRgb(255, 255, 255), qRgb(255, 255, 255)},
    {QPalette::Midlight, qRgb(202, 202, 202), qRgb(202, 202, 202)},
    {QPalette::Mid, qRgb(184, 184, 184), qRgb(184, 184, 184)},
    {QPalette::Dark, qRgb(159, 159, 159), qRgb(190, 190, 190)},
    {QPalette::Shadow, qRgb(118, 118, 118), qRgb(177, 177, 177)},
    {QPalette::Highlight, qRgb(48, 140, 198), qRgb(145, 145, 145)},
    {QPalette::HighlightedText, qRgb(255, 255, 255), qRgb(255, 255, 255)},
    {QPalette::Link, qRgb(0, 0, 238), qRgb(120, 120, 120)},
    {QPalette::LinkVisited, qRgb(85, 26, 139), qRgb(120, 120, 120)},
    {QPalette::ToolTipBase, qRgb(255, 255, 220), qRgb(255, 255, 220)},
    {QPalette::ToolTipText, qRgb(0, 0, 0), qRgb(0, 0, 0)},
};

} // namespace

QPalette designedPalette()
{
    QPalette palette;
    for (const RoleColour &c : Colours) {
        // The active colour goes into both the Active and Inactive groups, so a window looks the
        // same whether or not it has the focus; roles not listed keep the default QPalette's
        // colours.
        palette.setColor(QPalette::Active, c.role, QColor(c.active));
        palette.setColor(QPalette::Inactive, c.role, QColor(c.active));
        palette.setColor(QPalette::Disabled, c.role, QColor(c.disabled));
    }
    return palette;
}

QFont pixelFont(int pixelSize, bool bold)
{
    // A fixed family with its size in pixels rather than points, so text keeps the size its box
    // was measured for whatever the screen's dots per inch.
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QFont systemFont(bool bold)
{
    // Forwards to pixelFont with the 12-pixel SystemPixelSize.
    return pixelFont(SystemPixelSize, bold);
}

void setTextColour(QWidget &label, const QColor &colour)
{
    QPalette palette = label.palette();
    // WindowText is the role a label paints its text with; setting it in all three groups keeps
    // the colour when the label is disabled or its window loses the focus.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::WindowText, colour);
    label.setPalette(palette);
}

void applyDesignedLook(QWidget &window)
{
    // Child widgets inherit both unless they set a palette or font of their own.
    window.setPalette(designedPalette());
    window.setFont(systemFont());
}

} // namespace look
