// The 24 move buttons and the one protocol every move runs, whoever presses
// the button: a click, Undo or Scramble.

#include "ui/main_window/window1.h"

#include "sound/key_click.h"
#include "game/click_log.h"

#include <QLineEdit>

void Window1::PBF1_Action() { runMove(1); }
void Window1::PBF2_Action() { runMove(2); }
void Window1::PBF3_Action() { runMove(3); }
void Window1::PBF4_Action() { runMove(4); }
void Window1::PBF5_Action() { runMove(5); }
void Window1::PBF6_Action() { runMove(6); }
void Window1::PBF7_Action() { runMove(7); }
void Window1::PBF8_Action() { runMove(8); }
void Window1::PBF9_Action() { runMove(9); }
void Window1::PBF10_Action() { runMove(10); }
void Window1::PBF11_Action() { runMove(11); }
void Window1::PBF12_Action() { runMove(12); }
void Window1::FrontCCW_Action() { runMove(13); }
void Window1::MidCCW_Action() { runMove(14); }
void Window1::BackCW_Action() { runMove(15); }
void Window1::BackCCW_Action() { runMove(16); }
void Window1::MidCW_Action() { runMove(17); }
void Window1::FrontCW_Action() { runMove(18); }
void Window1::RollUp_Action() { runMove(19); }
void Window1::RollDown_Action() { runMove(20); }
void Window1::RollLeft_Action() { runMove(21); }
void Window1::RollRight_Action() { runMove(22); }
void Window1::RollCW_Action() { runMove(23); }
void Window1::RollCCW_Action() { runMove(24); }

void Window1::runMove(int number)
{
    const cube::Move &move = cube::moveByNumber(number);

    m_model.apply(move);
    // Move 1 has always clicked before the views change; the others after.
    if (number == 1)
        playKeyClick();
    m_model.CopyColor();
    m_model.RefreshAll();
    if (number != 1)
        playKeyClick();

    m_undo.insertAtTop(QLatin1StringView(move.inverseName));
    showCounter();

    clickLog().addRow(number);

    setFocus(Qt::OtherFocusReason);
}

// Plays the click and waits for it to end, the GUI running meanwhile.
void Window1::playKeyClick()
{
    if (m_settings.SoundFlag && m_keyClick)
        m_keyClick->playAndWait();
}

// The counter always shows the depth of the undo stack.
void Window1::showCounter()
{
    MyUndoSteps->setText(QString::number(m_undo.depth()));
    MyUndoSteps->update();
}
