// SPDX-License-Identifier: GPL-3.0-or-later
// The game's buttons and the window's side of the game: each button's slot
// hands its command to the game, which runs it in turn, and the game tells the
// window what to show through GameView.

#include "ui/main_window/window1.h"

#include "ui/main_window/isometric_canvas.h"
#include "ui/main_window/net_cell.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

void Window1::PBF1_Action()
{
    m_game.move(1);
}
void Window1::PBF2_Action()
{
    m_game.move(2);
}
void Window1::PBF3_Action()
{
    m_game.move(3);
}
void Window1::PBF4_Action()
{
    m_game.move(4);
}
void Window1::PBF5_Action()
{
    m_game.move(5);
}
void Window1::PBF6_Action()
{
    m_game.move(6);
}
void Window1::PBF7_Action()
{
    m_game.move(7);
}
void Window1::PBF8_Action()
{
    m_game.move(8);
}
void Window1::PBF9_Action()
{
    m_game.move(9);
}
void Window1::PBF10_Action()
{
    m_game.move(10);
}
void Window1::PBF11_Action()
{
    m_game.move(11);
}
void Window1::PBF12_Action()
{
    m_game.move(12);
}
void Window1::FrontCCW_Action()
{
    m_game.move(13);
}
void Window1::MidCCW_Action()
{
    m_game.move(14);
}
void Window1::BackCW_Action()
{
    m_game.move(15);
}
void Window1::BackCCW_Action()
{
    m_game.move(16);
}
void Window1::MidCW_Action()
{
    m_game.move(17);
}
void Window1::FrontCW_Action()
{
    m_game.move(18);
}
void Window1::RollUp_Action()
{
    m_game.move(19);
}
void Window1::RollDown_Action()
{
    m_game.move(20);
}
void Window1::RollLeft_Action()
{
    m_game.move(21);
}
void Window1::RollRight_Action()
{
    m_game.move(22);
}
void Window1::RollCW_Action()
{
    m_game.move(23);
}
void Window1::RollCCW_Action()
{
    m_game.move(24);
}

void Window1::Undo_Action()
{
    m_game.undo();
}
void Window1::Reset_Action()
{
    m_game.reset();
}
void Window1::Scramble_Action()
{
    m_game.scramble();
}
void Window1::FillScrambleList()
{
    m_game.fillScrambleList();
}

void Window1::ComboBox1_Change()
{
    m_settings.ScrambleLevel = ComboBox1->currentText();
}

void Window1::showNet(const cube::CubeState &cube)
{
    const std::array<std::array<NetOval *, 9> *, 6> byFace = {&F, &L, &R, &T, &B, &Bk};
    for (cube::Face face : cube::AllFaces)
        for (int i = 0; i < 9; ++i)
            (*byFace[face])[std::size_t(i)]->setFillColor(QColor::fromRgb(cube.at(face, i)));
}

void Window1::showPicture(const cube::Snapshot &snapshot)
{
    Canvas2->setSnapshot(snapshot);
}

// The counter always shows the depth of the undo stack.
void Window1::showCounter(std::size_t depth)
{
    MyUndoSteps->setText(QString::number(depth));
    MyUndoSteps->update();
    // The focus goes back to the window after a move; a screen reader
    // follows the counter's name, and hears the move this way.
    MyUndoSteps->setAccessibleName(QStringLiteral("Moves made: %1").arg(depth));
}

void Window1::takeFocus()
{
    // A button the player holds down took the focus with its press; taking
    // the focus from it now would cancel the press, and its release would
    // make no click. That click's own command takes the focus when it ends.
    const auto *held = qobject_cast<const QAbstractButton *>(QApplication::focusWidget());
    if (held && held->isDown() && isAncestorOf(held))
        return;
    setFocus(Qt::OtherFocusReason);
}

QString Window1::scrambleDepthText() const
{
    return ComboBox1->currentText();
}
