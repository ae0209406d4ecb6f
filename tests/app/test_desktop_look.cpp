// SPDX-License-Identifier: GPL-3.0-or-later
// The fixed-colour windows on a dark desktop with fonts of its own: every
// text stays readable on the light look it was designed with, and every
// caption and menu keeps to its box.
//
// Run as it is, the test hands the application what a dark desktop theme
// hands it: a dark palette and a large, wide font. Run with
// QT_QPA_PLATFORMTHEME=qt6ct, it sets up that theme's "darker" scheme and
// lets the theme itself do so; without the theme it skips.

#include "support/contrast.h"
#include "support/window_fixture.h"

#include "app/menu_bar.h"
#include "info/info_test_support.h"
#include "look/designed_look.h"
#include "ui/click_log/click_log_view.h"
#include "ui/main_window/arrow_canvas.h"
#include "update/update_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include <map>

namespace {

// The background of the "darker" scheme, and its other colours in the order
// the scheme file lists them (QPalette's colour roles).
const QColor DarkWindow(34, 32, 32);
// darkerPalette splits this on ", ", and an entry's position is the colour role it sets.
// Reordering the list hands the colours to other roles.
constexpr const char *DarkerScheme =
    "#ffffffff, #ff424245, #ff979797, #ff5e5c5b, #ff302f2e, #ff4a4947, #ffffffff, #ffffffff, "
    "#ffffffff, #ff3d3d3d, #ff222020, #ffe7e4e0, #ff12608a, #fff9f9f9, #ff0986d3, #ffa70b06, "
    "#ff5c5b5a, #ffffffff, #ff3f3f36, #ffffffff, #80ffffff";
// Both are either set on the application directly or written into the qt6ct file for the theme to
// apply; initTestCase checks only the family.
const QString DesktopFont = QStringLiteral("DejaVu Sans");
constexpr int DesktopPointSize = 14;

QPalette darkerPalette()
{
    // A default palette to start from, so any role the list does not reach keeps its default
    // colour.
    QPalette palette;
    const QStringList colours = QString::fromLatin1(DarkerScheme).split(QStringLiteral(", "));
    for (int role = 0; role < colours.size(); ++role)
        if (role != QPalette::NoRole)
            palette.setColor(QPalette::ColorRole(role), QColor(colours[role].trimmed()));
    return palette;
}

bool underQt6ct()
{
    // main asks this twice: before the application exists, to write the theme's file, and after,
    // to decide whether to set the look by hand.
    return qgetenv("QT_QPA_PLATFORMTHEME") == "qt6ct";
}

void writeQt6ctConfig(const QString &configHome)
{
    // main points XDG_CONFIG_HOME at the same directory, so the theme reads this file and not the
    // user's own.
    QDir(configHome).mkpath(QStringLiteral("qt6ct"));
    QFile file(configHome + QStringLiteral("/qt6ct/qt6ct.conf"));
    file.open(QIODevice::WriteOnly);
    file.write("[Appearance]\n"
               "color_scheme_path=/usr/share/qt6ct/colors/darker.conf\n"
               "custom_palette=true\n"
               "style=Fusion\n"
               "[Fonts]\n"
               "general=\""
               + DesktopFont.toUtf8() + "," + QByteArray::number(DesktopPointSize)
               + ",-1,5,400,0,0,0,0,0,0,0,0,0,0,1\"\n");
}

// The places of a window's texts, named after their controls.
struct TextBox
{
    QString name;
    QRect box;
};

QRect inWindow(const QWidget *widget, const QRect &rect, const QWidget *window)
{
    // Keeps the size and maps only the corner through the parents' offsets. A rect at (2, 3) in a
    // label standing at (10, 20) in the window becomes (12, 23).
    return QRect(widget->mapTo(window, rect.topLeft()), rect.size());
}

QList<TextBox> textBoxes(QWidget &window)
{
    QList<TextBox> boxes;
    const QRect all = window.rect();
    for (QWidget *w : window.findChildren<QWidget *>()) {
        // Hidden controls and those not wholly inside the window are left out, so every box can be
        // read from the window's grab.
        if (!w->isVisibleTo(&window) || !all.contains(inWindow(w, w->rect(), &window)))
            continue;
        QRect box;
        // The first matching type decides the box. Buttons and line edits are inset 3 pixels on
        // each side to leave the frame out: an 80 x 24 button gives 74 x 18 at (3, 3).
        if (auto *label = qobject_cast<QLabel *>(w); label && !label->text().isEmpty())
            box = label->contentsRect();
        else if (auto *button = qobject_cast<QPushButton *>(w); button && !button->text().isEmpty())
            box = button->rect().adjusted(3, 3, -3, -3);
        else if (qobject_cast<QLineEdit *>(w))
            box = w->rect().adjusted(3, 3, -3, -3);
        else if (auto *area = qobject_cast<QTextEdit *>(w))
            box = area->viewport()->geometry();
        else if (auto *log = qobject_cast<ClickLogView *>(w))
            box = log->viewport()->geometry();
        else if (qobject_cast<ArrowCanvas *>(w))
            box = w->rect();
        // An empty text or an unknown control type leaves the box empty, and nothing is added.
        if (!box.isEmpty())
            boxes.append({w->objectName(), inWindow(w, box, &window)});
    }
    // The main window also gets each move button, whose caption is empty, and each menu title in
    // the bar, mapped from the bar's coordinates.
    if (auto *main = qobject_cast<Window1 *>(&window)) {
        // The move buttons' captions are empty; their numbers are painted over them.
        for (int n = 1; n <= cube::MoveCount; ++n) {
            QPushButton *button = main->moveButton(n);
            boxes.append({button->objectName(), inWindow(button, button->rect().adjusted(3, 3, -3, -3), &window)});
        }
        for (QAction *menu : main->menuBar()->actions())
            boxes.append(
                {menu->objectName(), inWindow(main->menuBar(), main->menuBar()->actionGeometry(menu), &window)});
    }
    return boxes;
}

struct Scene
{
    // Built afresh for every data row, so no row sees another row's state.
    OpenWindow main;
    std::map<QString, std::unique_ptr<QWidget>> infoWindows;
    std::unique_ptr<updateWindow> update;

    Scene()
    {
        main.w().setMenuBar(menus::buildMenuBar1().release());
        // Three moves, so the log shows rows whose text can be measured.
        main.press({12, 4, 19}); // rows in the log
        for (const char *kind : {"AboutBox", "Help", "Patterns", "Links", "selfTest"})
            infoWindows[QLatin1StringView(kind)] = makeInfoWindow(QLatin1StringView(kind));
        // A feed on the local machine and no prompts: the window is only grabbed and measured
        // here.
        update = std::make_unique<updateWindow>(nullptr, QUrl(QStringLiteral("http://127.0.0.1:9/")),
                                                QUrl(QStringLiteral("https://home.example/")), nullptr);
        // Pending events, such as layout requests, run before any window is grabbed or measured.
        QApplication::processEvents();
    }

    QWidget &window(const QString &name)
    {
        if (name == QLatin1StringView("Window1"))
            return main.w();
        if (name == QLatin1StringView("ClickLog"))
            return main.w().clickLog();
        if (name == QLatin1StringView("updateWindow"))
            return *update;
        // map::at throws std::out_of_range for a name that is neither a window above nor an info
        // window.
        return *infoWindows.at(name);
    }
};

void addWindowRows()
{
    // The same eight rows feed both data-driven tests; each name must be one Scene::window knows.
    QTest::addColumn<QString>("window");
    for (const char *name :
         {"Window1", "ClickLog", "AboutBox", "Help", "Patterns", "Links", "selfTest", "updateWindow"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

} // namespace

class TestDesktopLook : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Otherwise the test would prove nothing.
        if (QApplication::palette().color(QPalette::Window) != DarkWindow)
            QSKIP("the desktop theme did not load; nothing to test against");
        // Unlike the palette, a wrong font fails here rather than skipping.
        QCOMPARE(QApplication::font().family(), DesktopFont);
    }

    void everyTextStaysReadable_data() { addWindowRows(); }
    void everyTextStaysReadable()
    {
        QFETCH(QString, window);
        Scene scene;
        QWidget &w = scene.window(window);
        const QImage shot = w.grab().toImage();
        // Setting TOLVANE_SHOT_DIR keeps each grab as "<window>-dark.png" for inspection.
        if (const QString dir = qEnvironmentVariable("TOLVANE_SHOT_DIR"); !dir.isEmpty())
            shot.save(dir + QLatin1Char('/') + window + QStringLiteral("-dark.png"));

        const QList<TextBox> boxes = textBoxes(w);
        // A window with no box found would otherwise pass without reading anything.
        QVERIFY(!boxes.isEmpty());
        for (const TextBox &t : boxes) {
            const contrast::Reading r = contrast::readText(shot, t.box);
            // The mask drops the alpha byte: ink 0xff202020 prints as "202020".
            QVERIFY2(r.ratio >= 4.5, qPrintable(QStringLiteral("%1: ink #%2 on #%3 is %4 : 1")
                                                    .arg(t.name)
                                                    .arg(r.ink & 0xffffff, 6, 16, QLatin1Char('0'))
                                                    .arg(r.paper & 0xffffff, 6, 16, QLatin1Char('0'))
                                                    .arg(r.ratio, 0, 'f', 2)));
        }
    }

    void captionsKeepToTheirBoxes_data() { addWindowRows(); }
    void captionsKeepToTheirBoxes()
    {
        QFETCH(QString, window);
        Scene scene;
        QWidget &w = scene.window(window);
        for (QLabel *label : w.findChildren<QLabel *>()) {
            if (label->text().isEmpty())
                continue;
            const QRect room = label->contentsRect();
            // A wrapping label must fit its height at its content width; any other label must fit
            // its text into the width.
            if (label->wordWrap())
                QVERIFY2(label->heightForWidth(room.width()) <= room.height(), qPrintable(label->text()));
            else
                QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= room.width(),
                         qPrintable(label->text()));
        }
        for (QAbstractButton *button : w.findChildren<QAbstractButton *>()) {
            if (button->text().isEmpty())
                continue;
            const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
            // The text plus the style's margin on both sides must fit: a 60-pixel text with a
            // 6-pixel margin needs a button at least 72 wide.
            QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) + 2 * margin <= button->width(),
                     qPrintable(button->text()));
            QVERIFY2(button->fontMetrics().height() <= button->height(), qPrintable(button->text()));
        }
    }

    void everyMenuStandsInTheWindow()
    {
        Scene scene;
        QMenuBar *bar = scene.main.w().menuBar();
        QCOMPARE(bar->width(), Window1::ContentWidth);
        for (QAction *menu : bar->actions()) {
            const QRect place = bar->actionGeometry(menu);
            // right() is the last pixel, so in an 800-wide bar a title may end at 799.
            QVERIFY2(!place.isEmpty() && place.right() < bar->width(), qPrintable(menu->text()));
        }
    }
};

int main(int argc, char *argv[])
{
    QTemporaryDir configHome;
    // The theme's file is written before QApplication exists, so the theme finds it when the
    // application starts.
    if (underQt6ct())
        writeQt6ctConfig(configHome.path());
    // This is set even without qt6ct, so the user's own settings never reach the test; configHome
    // outlives the application because it is made first.
    qputenv("XDG_CONFIG_HOME", configHome.path().toUtf8());

    QApplication app(argc, argv);
    if (!underQt6ct()) {
        // Without the theme, the dark palette and the wide font are set by hand once the
        // application exists.
        QApplication::setPalette(darkerPalette());
        QFont desktop(DesktopFont);
        desktop.setPointSize(DesktopPointSize);
        QApplication::setFont(desktop);
    }
    // A theme may apply its settings once the event loop runs.
    QApplication::processEvents();

    TestDesktopLook test;
    // argc and argv pass on the command line, so single test functions or rows can be chosen.
    return QTest::qExec(&test, argc, argv);
}

#include "test_desktop_look.moc"
