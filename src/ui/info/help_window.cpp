// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/info/help_window.h"

#include "ui/info/info_controls.h"
#include "ui/info/info_texts.h"

#include <QTextEdit>

using namespace infoControls;

// A fixed 400 by 300 window without a minimize button. Its one control is a read-only text area
// holding the shipped help text.
Help::Help(QWidget *parent) : QWidget(parent)
{
    makeDocumentWindow(*this, QStringLiteral("Help"), {400, 300}, Minimize::No);
    m_text = addTextArea(*this, "EditField1", {20, 19, 360, 261}, infoTexts::help(), Editing::ReadOnly);
    m_text->setAccessibleName(QStringLiteral("Help text"));
}
