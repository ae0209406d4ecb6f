// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/info/patterns_window.h"

#include "ui/info/info_controls.h"
#include "ui/info/info_texts.h"

#include <QTextEdit>

using namespace infoControls;

// The same frame as Help, but with a minimize button and an editable area. Each new window reloads
// the shipped text, so edits last only as long as the window.
Patterns::Patterns(QWidget *parent) : QWidget(parent)
{
    makeDocumentWindow(*this, QStringLiteral("Patterns"), {400, 300}, Minimize::Yes);
    m_text = addTextArea(*this, "EditField1", {20, 20, 360, 260}, infoTexts::patterns(), Editing::Editable);
    m_text->setAccessibleName(QStringLiteral("Patterns text"));
}
