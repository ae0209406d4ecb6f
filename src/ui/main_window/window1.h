#pragma once
// The main window: the net, the move buttons and arrows, the game controls
// and the isometric picture, in one fixed 600 x 530 layout. It runs every
// move through one protocol and hands the cube model only a CubeView.

#include "app/settings.h"
#include "game/command_queue.h"
#include "game/undo_stack.h"
#include "model/module1.h"

#include <QMainWindow>
#include <QRandomGenerator>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class ArrowCanvas;
class ClickLog;
class IsometricCanvas;
class KeyClick;
class NetOval;
class OverlayLayer;
class QAction;
class QComboBox;
class QLineEdit;
class QPushButton;

class Window1 : public QMainWindow, public cube::CubeView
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

    void setKeyClick(KeyClick *keyClick) { m_keyClick = keyClick; }
    // Where the window's own messages go; tests answer them without a dialog.
    void setMessageHandler(std::function<void(const QString &)> handler) { m_message = std::move(handler); }
    void setScrambleRandom(QRandomGenerator random) { m_random = random; }
    // Runs once the preferences have been written at close.
    void setCloseHandler(std::function<void()> handler) { m_onClose = std::move(handler); }

    // Sound setting from MySound (letter case ignored): the flag and the two
    // check marks of the Sound menu, when the window has that menu.
    void applySoundSetting();
    // The menu bar's item of that name, or null.
    QAction *menuItem(const QString &name) const;

    ClickLog &clickLog(); // created on first use, kept for the whole run
    cube::Module1 &model() { return m_model; }
    const UndoStack &MyUndo() const { return m_undo; }
    UndoStack &MyUndo() { return m_undo; }
    const std::vector<std::int32_t> &ScrambleActions() const { return m_scrambleActions; }
    QWidget *content() const { return m_content; }
    QPushButton *moveButton(int number) const { return m_moveButtons.at(std::size_t(number - 1)); }

    // CubeView
    void setOvalFill(cube::Face face, int index, cube::Colour colour) override;
    void refreshIsometric() override;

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

protected:
    void moveEvent(QMoveEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    void connectCommand(QPushButton *button, void (Window1::*handler)());
    // Presses a button from inside the running command: its move runs now,
    // as part of that command.
    void pressInCommand(QPushButton *button);
    void runMove(int number);
    void playKeyClick();
    void showCounter();

    Settings &m_settings;
    cube::Module1 m_model;
    UndoStack m_undo;
    CommandQueue m_commands;
    std::vector<std::int32_t> m_scrambleActions = std::vector<std::int32_t>(24, 0);
    QRandomGenerator m_random{QRandomGenerator::securelySeeded()};
    KeyClick *m_keyClick = nullptr;
    std::function<void(const QString &)> m_message;
    std::function<void()> m_onClose;
    std::unique_ptr<ClickLog> m_clickLog;
    QWidget *m_content = nullptr;
    std::array<QPushButton *, 24> m_moveButtons{};
    bool m_opened = false; // moves before Event_Open placed the window are not the user's
};
