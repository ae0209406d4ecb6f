// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: the net, the move buttons and arrows, the game controls
// and the isometric picture, in one fixed 600 x 530 layout. It is the game's
// view: each button hands its command to the game, and the game tells the
// window what to show through GameView.

#include "core/settings.h"
#include "game/game.h"
#include "game/game_view.h"

#include <QMainWindow>
#include <QRandomGenerator>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class ArrowCanvas;
class ClickLog;
class IsometricCanvas;
class NetOval;
class OverlayLayer;
class QComboBox;
class QLineEdit;
class QPushButton;

class Window1 : public QMainWindow, public GameView
{
    Q_OBJECT

public:
    static constexpr int ContentWidth = 600;
    static constexpr int ContentHeight = 530;

    explicit Window1(Settings &settings, QWidget *parent = nullptr);
    ~Window1() override;

    // What the window does once it is built: position, click log, settings,
    // start position. The application calls it right after construction.
    void Event_Open();
    // Remembers where the window is; nothing is written until close.
    void Event_Moved();
    // Hands over to the application, which saves and quits.
    void Event_Close();

    void setKeyClick(KeyClick *keyClick) { m_game.setKeyClick(keyClick); }
    void setScrambleRandom(QRandomGenerator random) { m_game.setRandom(random); }
    // Runs once the preferences have been written at close.
    void setCloseHandler(std::function<void()> handler) { m_onClose = std::move(handler); }

    // Sound setting from MySound (letter case ignored): the flag, and
    // soundSettingApplied() for whoever shows it (the Sound menu's marks).
    void applySoundSetting();

    ClickLog &clickLog(); // created on first use, kept for the whole run
    Game &game() { return m_game; }
    const cube::CubeState &cube() const { return m_game.cube(); }
    const UndoStack &MyUndo() const { return m_game.undoStack(); }
    const std::vector<std::int32_t> &ScrambleActions() const { return m_game.scrambleActions(); }
    QWidget *content() const { return m_content; }
    QPushButton *moveButton(int number) const { return m_moveButtons.at(std::size_t(number - 1)); }

    // The net's oval arrays, indexed like the face arrays.
    std::array<NetOval *, 9> F{}, L{}, R{}, T{}, B{}, Bk{};
    std::array<ArrowCanvas *, 18> Canvas1{};
    IsometricCanvas *Canvas2 = nullptr;
    QLineEdit *MyUndoSteps = nullptr;
    QPushButton *Undo = nullptr;
    QPushButton *Reset = nullptr;
    QPushButton *Scramble = nullptr;
    QComboBox *ComboBox1 = nullptr;
    QComboBox *ComboBox2 = nullptr;

    // The number overlay and its background colour and opacity (0 to 255).
    OverlayLayer *w = nullptr;
    QColor c = Qt::white;
    int t = 0;
    void doOverlay();
    void draw();

public slots:
    void PBF1_Action();
    void PBF2_Action();
    void PBF3_Action();
    void PBF4_Action();
    void PBF5_Action();
    void PBF6_Action();
    void PBF7_Action();
    void PBF8_Action();
    void PBF9_Action();
    void PBF10_Action();
    void PBF11_Action();
    void PBF12_Action();
    void FrontCCW_Action();
    void MidCCW_Action();
    void BackCW_Action();
    void BackCCW_Action();
    void MidCW_Action();
    void FrontCW_Action();
    void RollUp_Action();
    void RollDown_Action();
    void RollLeft_Action();
    void RollRight_Action();
    void RollCW_Action();
    void RollCCW_Action();

    void Undo_Action();
    void Reset_Action();
    void Scramble_Action();
    void ComboBox1_Change();
    void FillScrambleList();

signals:
    void soundSettingApplied(bool on);

protected:
    void moveEvent(QMoveEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();

    // GameView
    void showNet(const cube::CubeState &cube) override;
    void showPicture(const cube::Snapshot &snapshot) override;
    void showCounter(std::size_t depth) override;
    void takeFocus() override;
    QString scrambleDepthText() const override;

    Settings &m_settings;
    Game m_game;
    std::function<void()> m_onClose;
    std::unique_ptr<ClickLog> m_clickLog; // after m_game: it shows the game's rows
    QWidget *m_content = nullptr;
    std::array<QPushButton *, 24> m_moveButtons{};
    bool m_opened = false; // moves before Event_Open placed the window are not the user's
};
