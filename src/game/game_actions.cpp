// Undo, Reset and Scramble: they make their moves by pressing the move
// buttons, so every move runs the same protocol as a click.

#include "game/click_log.h"
#include "game/scramble.h"
#include "ui/main_window/isometric_canvas.h"
#include "ui/main_window/window1.h"

#include "app/text_number.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>

void Window1::Undo_Action()
{
    if (m_undo.isEmpty())
        return;
    const QString reversing = m_undo.at(0);
    const auto number = cube::moveNumberByName(reversing);
    if (!number) {
        m_message(QStringLiteral("Not possible!"));
        // An entry no move can undo is dropped on its own: trimming two
        // entries here would also throw away a real move, and the cube could
        // no longer be walked back to the start.
        m_undo.removeTop();
        showCounter();
        return;
    }
    pressInCommand(moveButton(*number));
    // The move just pushed its own reverse on top of the entry it undid.
    if (textNumber::leadingNumber(MyUndoSteps->text()) > 1) {
        m_undo.removeTop();
        m_undo.removeTop();
        showCounter();
    }
}

void Window1::Reset_Action()
{
    m_model.LineUp();
    m_undo.clear();
    MyUndoSteps->setText(QString::number(m_undo.depth()));
    m_model.RefreshAll();
    playKeyClick();
    clickLog().removeAllRows();
    clickLog().update();
    setFocus(Qt::OtherFocusReason);
    m_model.CopyColor();
    Canvas2->update();
}

void Window1::ComboBox1_Change()
{
    m_settings.ScrambleLevel = ComboBox1->currentText();
}

void Window1::FillScrambleList()
{
    m_scrambleActions = scramble::shuffledMoves(m_random, [] { QCoreApplication::processEvents(); });
}

void Window1::Scramble_Action()
{
    FillScrambleList();
    m_scrambleActions.resize(scramble::keptEntries(scramble::depthValue(ComboBox1->currentText())));

    pressInCommand(Reset);

    // The depth is read again before every pass, as the user may change it
    // while a move waits for its click. Passes past the kept entries make no
    // move, so the loop stops there.
    for (std::size_t i = 0;
         i < m_scrambleActions.size() && double(i) <= scramble::depthValue(ComboBox1->currentText()) - 1;
         ++i) {
        const std::int32_t number = m_scrambleActions[i];
        if (number >= 1 && number <= cube::MoveCount)
            pressInCommand(moveButton(number));
        QCoreApplication::processEvents();
    }
}
