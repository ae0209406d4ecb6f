// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window/window1.h"

#include "core/screen_math.h"
#include "look/designed_look.h"
#include "ui/click_log/click_log.h"
#include "ui/keyboard/button_keys.h"
#include "ui/keyboard/focus_ring.h"
#include "ui/main_window/arrow_canvas.h"
#include "ui/main_window/isometric_canvas.h"
#include "ui/main_window/move_keys.h"
#include "ui/main_window/net_cell.h"
#include "ui/main_window/screen_pixels.h"
#include "ui/main_window/window_place.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {

using cube::Face;

struct Place
{
    int left, top;
};

// Top-left of each face block; cells stand on a 29-pixel pitch.
struct Block
{
    Face face;
    Place topLeft;
    const char *ovalName;
    int firstRectangle;
};
constexpr std::array<Block, 6> Blocks = {{
    {cube::Front, {255, 211}, "F", 1},
    {cube::Left, {94, 211}, "L", 10},
    {cube::Right, {421, 211}, "R", 19},
    {cube::Top, {255, 56}, "T", 28},
    {cube::Bottom, {255, 366}, "B", 37},
    {cube::Back, {94, 56}, "Bk", 46},
}};

// Move buttons in move-number order. They are placed one by one, not on a
// grid: PBF6 stands a pixel right of PBF4 and PBF5, BackCW a pixel left.
constexpr std::array<Place, 24> ButtonPlaces = {{
    {260, 183}, {289, 183}, {318, 183}, {349, 214}, {349, 244}, {350, 274}, {318, 303}, {289, 303},
    {260, 303}, {229, 274}, {229, 245}, {229, 216}, {229, 119}, {229, 90},  {228, 60},  {349, 60},
    {349, 90},  {349, 119}, {413, 343}, {413, 371}, {413, 401}, {413, 431}, {413, 459}, {413, 487},
}};

constexpr std::array<void (Window1::*)(), 24> Handlers = {
    &Window1::PBF1_Action,     &Window1::PBF2_Action,      &Window1::PBF3_Action,   &Window1::PBF4_Action,
    &Window1::PBF5_Action,     &Window1::PBF6_Action,      &Window1::PBF7_Action,   &Window1::PBF8_Action,
    &Window1::PBF9_Action,     &Window1::PBF10_Action,     &Window1::PBF11_Action,  &Window1::PBF12_Action,
    &Window1::FrontCCW_Action, &Window1::MidCCW_Action,    &Window1::BackCW_Action, &Window1::BackCCW_Action,
    &Window1::MidCW_Action,    &Window1::FrontCW_Action,   &Window1::RollUp_Action, &Window1::RollDown_Action,
    &Window1::RollLeft_Action, &Window1::RollRight_Action, &Window1::RollCW_Action, &Window1::RollCCW_Action,
};

// Arrow canvases: index i stands beside the button of move i + 1.
constexpr std::array<QRect, 18> ArrowPlaces = {{
    {261, 161, 20, 20},
    {290, 161, 20, 20},
    {319, 161, 20, 20},
    {372, 215, 20, 20},
    {372, 245, 20, 20},
    {372, 274, 20, 20},
    {319, 325, 20, 20},
    {290, 325, 20, 20},
    {261, 325, 20, 20},
    {205, 273, 20, 20},
    {205, 245, 20, 20},
    {205, 216, 20, 20},
    {205, 119, 22, 20},
    {205, 90, 22, 20},
    {205, 61, 22, 20},
    {372, 60, 22, 20},
    {372, 89, 22, 20},
    {372, 118, 22, 20},
}};

struct LabelSpec
{
    const char *name;
    const char *text;
    QRect geometry;
    bool centred;
    int pixelSize; // 0: the default size
};

constexpr LabelSpec RollLabels[6] = {
    {"StaticText7", "Roll Up", {442, 345, 100, 20}, false, 0},
    {"StaticText8", "Roll Down", {442, 372, 100, 20}, false, 0},
    {"StaticText9", "Roll Left", {442, 402, 100, 20}, false, 0},
    {"StaticText10", "Roll Right", {442, 431, 100, 20}, false, 0},
    {"StaticText11", "Roll CW", {442, 459, 100, 20}, false, 0},
    {"StaticText12", "Roll CCW", {442, 487, 100, 20}, false, 0},
};
constexpr LabelSpec FaceLabels[5] = {
    {"StaticText23", "Top", {255, 23, 88, 30}, true, 20},  {"StaticText24", "Bottom", {255, 455, 88, 30}, true, 20},
    {"StaticText25", "Back", {94, 148, 88, 30}, true, 20}, {"StaticText26", "Right", {421, 303, 88, 30}, true, 20},
    {"StaticText27", "Left", {94, 303, 88, 30}, true, 20},
};

// Labels are bold; those that give no size take the system size.
QFont boldFont(int pixelSize = 0)
{
    return look::pixelFont(pixelSize > 0 ? pixelSize : look::SystemPixelSize, true);
}

} // namespace

Window1::Window1(Settings &settings, QWidget *parent)
    : QMainWindow(parent), m_settings(settings), m_game(*this, settings)
{
    setWindowTitle(QStringLiteral("Tolvane Puzzle"));
    // The layout fixes black text on the light window; a dark desktop
    // palette would leave that text unreadable.
    look::applyDesignedLook(*this);
    // Not resizable, no maximize or minimize button; the close box ends the program.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    m_content = new QWidget(this);
    m_content->setObjectName(QStringLiteral("content"));
    m_content->setFixedSize(ContentWidth, ContentHeight);
    setCentralWidget(m_content);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    buildControls();
    new MoveKeys(*this);
    keyboard::installReturnPress(*this);
    keyboard::installFocusRing(*this);
}

Window1::~Window1() = default;

// Controls are created in this exact order: later ones lie above earlier ones
// and the tab order follows it.
void Window1::buildControls()
{
    QWidget *w = m_content;
    const auto ovalsOf = [this](Face face) -> std::array<NetOval *, 9> & {
        switch (face) {
        case cube::Front: return F;
        case cube::Left: return L;
        case cube::Right: return R;
        case cube::Top: return T;
        case cube::Bottom: return B;
        case cube::Back: return Bk;
        }
        return F;
    };
    for (const Block &block : Blocks) {
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c) {
                auto *rect = new NetRectangle(w);
                rect->setObjectName(QStringLiteral("Rectangle%1").arg(block.firstRectangle + 3 * r + c));
                rect->move(block.topLeft.left + 29 * c, block.topLeft.top + 29 * r);
                // The Back block shows the Back as seen from inside: mirrored.
                const int index = block.face == cube::Back ? 3 * r + (2 - c) : 3 * r + c;
                auto *oval = new NetOval(rect);
                oval->setSticker(block.face, index);
                oval->setObjectName(QStringLiteral("%1(%2)").arg(QLatin1StringView(block.ovalName)).arg(index));
                ovalsOf(block.face)[std::size_t(index)] = oval;
            }
        }
    }

    const auto moveButton = [&](int number) {
        const cube::Move &move = cube::moveByNumber(number);
        auto *button = new QPushButton(w);
        button->setObjectName(QLatin1StringView(move.name));
        const Place place = ButtonPlaces[std::size_t(number - 1)];
        button->setGeometry(place.left, place.top, 20, 20);
        button->setAutoDefault(false);
        // The button carries only a painted number; a screen reader says
        // what it does, and so does its tooltip.
        const QString says = QStringLiteral("Move %1: %2").arg(number).arg(QLatin1StringView(move.description));
        button->setAccessibleName(says);
        button->setToolTip(says);
        connect(button, &QPushButton::clicked, this, Handlers[std::size_t(number - 1)]);
        m_moveButtons[std::size_t(number - 1)] = button;
    };
    const auto label = [&](const LabelSpec &spec) {
        auto *l = new QLabel(QLatin1StringView(spec.text), w);
        l->setObjectName(QLatin1StringView(spec.name));
        l->setGeometry(spec.geometry);
        l->setFont(boldFont(spec.pixelSize));
        l->setAlignment((spec.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
        look::setTextColour(*l, Qt::black);
        return l;
    };
    const auto pushButton = [&](const char *name, QRect geometry, const QString &caption = {}) {
        auto *b = new QPushButton(caption, w);
        b->setObjectName(QLatin1StringView(name));
        b->setGeometry(geometry);
        b->setAutoDefault(false);
        return b;
    };
    const auto arrow = [&](int index) {
        auto *canvas = new ArrowCanvas(index, w);
        canvas->setObjectName(QStringLiteral("Canvas1(%1)").arg(index));
        canvas->setGeometry(ArrowPlaces[std::size_t(index)]);
        Canvas1[std::size_t(index)] = canvas;
    };

    for (int n : {12, 11, 10, 1, 2, 3, 4, 5, 6, 9, 8, 7, 18, 13, 19, 20, 21, 22})
        moveButton(n);
    for (int i = 0; i < 4; ++i)
        label(RollLabels[i]);

    // Undo and Reset have no caption: they are named by their labels.
    Reset = pushButton("Reset", {60, 487, 20, 20});
    Reset->setAccessibleName(QStringLiteral("Reset All"));
    label({"StaticText15", "Reset All", {89, 487, 100, 20}, false, 0});
    QLabel *inside = label({"StaticText16", "(as seen from inside)", {68, 176, 140, 20}, false, 0});
    // A shade darker than the pure red (255, 0, 18) the layout was drawn
    // with, which reads at only 3.5 : 1 on the window's grey; this one 4.7 : 1.
    look::setTextColour(*inside, QColor(215, 0, 16));
    Undo = pushButton("Undo", {60, 455, 20, 20});
    Undo->setAccessibleName(QStringLiteral("Undo Last Move"));
    label({"StaticText17", "Undo Last Move", {90, 455, 107, 20}, false, 0});

    MyUndoSteps = new QLineEdit(QStringLiteral("0"), w);
    MyUndoSteps->setObjectName(QStringLiteral("MyUndoSteps"));
    MyUndoSteps->setGeometry(54, 424, 35, 22);
    MyUndoSteps->setFont(boldFont());
    MyUndoSteps->setAlignment(Qt::AlignCenter);
    MyUndoSteps->setReadOnly(true);
    MyUndoSteps->setAccessibleName(QStringLiteral("Moves made: 0"));
    QPalette counter = MyUndoSteps->palette();
    counter.setColor(QPalette::Text, Qt::black);
    counter.setColor(QPalette::Base, Qt::white);
    MyUndoSteps->setPalette(counter);
    label({"StaticText18", "Moves Made", {92, 425, 105, 20}, false, 0})->setBuddy(MyUndoSteps);

    for (int i = 0; i <= 11; ++i)
        arrow(i);

    ComboBox1 = new QComboBox(w);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setGeometry(68, 360, 114, 20);
    ComboBox1->setEditable(true);
    ComboBox1->setCompleter(nullptr);
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->addItems({"3", "4", "5", "6", "7", "8", "9", "10"});
    ComboBox1->setCurrentIndex(0);
    ComboBox1->setFont(look::systemFont(false));
    ComboBox1->setAccessibleName(QStringLiteral("Scramble steps"));
    // On Linux a screen reader names an editable box by its label.
    label({"StaticText20", "Scramble Steps", {68, 338, 114, 20}, true, 0})->setBuddy(ComboBox1);
    Scramble = pushButton("Scramble", {79, 392, 80, 20}, QStringLiteral("Scramble"));
    Scramble->setFont(boldFont());

    moveButton(15);
    moveButton(16);
    for (const LabelSpec &spec : FaceLabels)
        label(spec);
    moveButton(23);
    moveButton(24);
    label(RollLabels[4]);
    label(RollLabels[5]);
    for (int i : {15, 17, 14, 12})
        arrow(i);
    moveButton(14);
    arrow(13);
    moveButton(17);
    arrow(16);

    Canvas2 = new IsometricCanvas(w);
    Canvas2->setObjectName(QStringLiteral("Canvas2"));
    Canvas2->setGeometry(413, 28, 131, 150);

    // Lies below the visible area; it only takes the focus away from ComboBox1.
    ComboBox2 = new QComboBox(w);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->setGeometry(65, 589, 80, 20);
    // Where the focus rests once a depth is chosen, so that is what it says.
    ComboBox2->setAccessibleName(QStringLiteral("Scramble steps chosen"));

    connect(Undo, &QPushButton::clicked, this, &Window1::Undo_Action);
    connect(Reset, &QPushButton::clicked, this, &Window1::Reset_Action);
    connect(Scramble, &QPushButton::clicked, this, &Window1::Scramble_Action);
    connect(ComboBox1, &QComboBox::currentTextChanged, this, &Window1::ComboBox1_Change);
    // The focus leaves the depth box once a depth is chosen from the list or
    // typed and confirmed with Return. Leaving it after every keystroke sent
    // the second digit of "10" elsewhere. Qt also reports a typed depth as
    // chosen when the focus goes on by Tab, and that Tab's control keeps it.
    const auto leaveDepthBox = [this] {
        if (ComboBox1->hasFocus())
            ComboBox2->setFocus(Qt::OtherFocusReason);
    };
    connect(ComboBox1, &QComboBox::activated, this, leaveDepthBox);
    connect(ComboBox1->lineEdit(), &QLineEdit::returnPressed, this, leaveDepthBox);
}

ClickLog &Window1::clickLog()
{
    if (!m_clickLog) {
        m_clickLog = std::make_unique<ClickLog>(m_game.logRows());
        m_clickLog->setMainWindow(this);
    }
    return *m_clickLog;
}

void Window1::Event_Open()
{
    layout()->activate();
    if (windowPlace::platformPlacesWindows()) {
        // The stored place is the client area's, as Event_Moved remembers
        // it; a frame position here would move the window by its title bar
        // every run. It counts device pixels, and so does the screen check.
        const QPoint stored(m_settings.Window1Left, m_settings.Window1Top);
        const QPoint firstRun(FirstRunLeft, FirstRunTop);
        const QSize deviceSize = (QSizeF(size()) * devicePixelRatioF()).toSize();
        const QPoint place = windowPlace::openingPlace(stored, deviceSize, windowPlace::screenAreas(), firstRun);
        setGeometry(screenMath::rectAt(screenPixels::toScaled(place), size()));
        screenPixels::placeClient(*this, place);
        // The place set is the place remembered, to the device pixel.
        m_settings.Window1Left = place.x();
        m_settings.Window1Top = place.y();
    }
    // Where the compositor places every window (Wayland), the stored place
    // can be neither used nor learnt: it is kept as loaded, for the next
    // session that can.
    m_opened = true;

    // The log collects rows out of sight until Show Log brings it beside us.
    ClickLog &log = clickLog();
    log.park(screenMath::saturatedAdd(geometry().x(), ClickLog::GapBesideMainWindow));
    show();
    raise();
    activateWindow();

    t = 0;
    c = QColor(255, 255, 255);
    doOverlay();

    applySoundSetting();

    ComboBox1->setEditText(m_settings.ScrambleLevel);

    m_game.open();
}

void Window1::applySoundSetting()
{
    const bool on = m_settings.MySound.compare(QLatin1StringView("SoundOn"), Qt::CaseInsensitive) == 0;
    m_settings.SoundFlag = on;
    emit soundSettingApplied(on);
}

void Window1::Event_Moved()
{
    if (!m_opened || !windowPlace::platformPlacesWindows())
        return;
    const QPoint place = screenPixels::clientPlace(*this);
    m_settings.Window1Top = place.y();
    m_settings.Window1Left = place.x();
}

void Window1::Event_Close()
{
    // At a scale factor two device pixels share one scaled place, and a move
    // between them raises no moved event: the last pixel is read here.
    if (screenPixels::isScaled(*this))
        Event_Moved();
    // Clicks still waiting for their turn would move a cube nobody sees.
    m_game.dropWaitingCommands();
    if (m_onClose)
        m_onClose();
}

void Window1::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    Event_Moved();
}

void Window1::closeEvent(QCloseEvent *event)
{
    event->accept();
    Event_Close();
}
