// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/app.h"

#include "app/edit_commands.h"
#include "app/key_click_file.h"
#include "app/menu_bar.h"
#include "app/preferences.h"
#include "core/module_loader.h"
#include "printing/print_dialogs.h"
#include "printing/printing_entry.h"
#include "ui/click_log/click_log.h"
#include "ui/info/about_box.h"
#include "ui/info/help_window.h"
#include "ui/info/links_window.h"
#include "ui/info/patterns_window.h"
#include "ui/info/self_test.h"
#include "ui/keyboard/menu_keys.h"
#include "ui/main_window/window1.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QTextEdit>

namespace {
template <class W>
W &showSingle(SingleInstance<W> &instance)
{
    W &window = instance.get();
    window.show();
    window.raise();
    window.activateWindow();
    return window;
}
} // namespace

// The key click is given keyClickFile::openShipped as the way to obtain its sound; setKeyClick can
// replace the whole click later, as tests do.
App::App(QString prefsPath, QObject *parent)
    : QObject(parent), m_prefsPath(std::move(prefsPath)),
      m_keyClick(std::make_unique<SoundKeyClick>(&keyClickFile::openShipped))
{}

App::~App()
{
    // The information windows go before the main window they stand over.
    m_help.reset();
    m_patterns.reset();
    m_links.reset();
    m_aboutBox.reset();
    m_selfTest.reset();
}

// The order matters: handlers can only be attached once the bar exists, the settings must be
// loaded before Window1 is built from them, and the information windows are made last because
// their factories attach menu keys from m_menuBar.
void App::start()
{
    m_builtMenuBar = menus::buildMenuBar1();
    // A non-owning pointer that stays usable after release() below hands the bar to the main
    // window, and turns null should the bar ever be destroyed.
    m_menuBar = m_builtMenuBar.get();
    attachHandlers();

    // The main window reads the loaded values when it opens.
    Event_Open();

    m_window = std::make_unique<Window1>(m_settings);
    m_window->setMenuBar(m_builtMenuBar.release());
    m_window->setKeyClick(m_keyClick.get());
    // Every way out ends here: m_closing stops quit() from closing a second time, the settings are
    // saved, and only then does the event loop stop with code 0.
    m_window->setCloseHandler([this] {
        m_closing = true;
        prefModule::savePrefs(m_settings, m_prefsPath);
        QCoreApplication::exit(0);
    });
    // Printing the log goes through runMenuCommand like a menu print, so it too waits until the
    // game is idle.
    m_window->clickLog().setPrintHandler([this] { runMenuCommand(&App::PrintLog_Action); });
    // A sound change made in the main window is mirrored in the Sound menu's check marks.
    connect(m_window.get(), &Window1::soundSettingApplied, this, &App::setSoundChecks);

    // The menus open from the keyboard in every window, not only in the one
    // that holds the bar.
    keyboard::attachMenuKeys(*m_menuBar, *m_window);
    keyboard::attachMenuKeys(*m_menuBar, m_window->clickLog());
    QWidget *owner = m_window.get();
    // The owner parents each information window, and the factory gives each new window the same
    // menu keys as the main window.
    m_help = std::make_unique<SingleInstance<Help>>(owner, withMenuKeys<Help>());
    m_patterns = std::make_unique<SingleInstance<Patterns>>(owner, withMenuKeys<Patterns>());
    m_links = std::make_unique<SingleInstance<Links>>(owner, withMenuKeys<Links>());
    m_aboutBox = std::make_unique<SingleInstance<AboutBox>>(owner, withMenuKeys<AboutBox>());
    m_selfTest = std::make_unique<SingleInstance<selfTest>>(owner, withMenuKeys<selfTest>());

    // The main window opens only after everything its opening might reach exists.
    m_window->Event_Open();
}

// The factory captures this and reads m_menuBar when a window is built, so it depends on the App
// that owns the SingleInstance holding it.
template <class W>
std::function<W *(QWidget *)> App::withMenuKeys()
{
    return [this](QWidget *parent) {
        auto *window = new W(parent);
        keyboard::attachMenuKeys(*m_menuBar, *window);
        return window;
    };
}

// If the file cannot be opened, loadPrefs fills in the first-run defaults instead.
void App::Event_Open()
{
    prefModule::loadPrefs(m_settings, m_prefsPath);
}

void App::setPrintDialogs(std::unique_ptr<PrintDialogs> dialogs)
{
    m_printDialogs = std::move(dialogs);
}

void App::setPrinting(const PrintingEntry *printing)
{
    m_printing = printing;
}

// Printing, with Qt's print support, comes from its module the first time
// something is printed; a start without printing never loads it.
const PrintingEntry *App::printing()
{
    // A failed lookup leaves m_printing null, so the next print tries again and the print commands
    // meanwhile do nothing.
    if (!m_printing) {
        using Entry = const PrintingEntry *(*)();
        // The module's exported symbol is a function that returns the table of print commands.
        if (const auto entry = reinterpret_cast<Entry>(modules::resolve(build::PrintingModule, "tolvanePrinting")))
            m_printing = entry();
    }
    return m_printing;
}

void App::setKeyClick(std::unique_ptr<KeyClick> keyClick)
{
    // The window was handed the previous object, which this assignment destroys, so it is given
    // the new one.
    m_keyClick = std::move(keyClick);
    if (m_window)
        m_window->setKeyClick(m_keyClick.get());
}

void App::attachHandlers()
{
    // Each entry pairs a menu item's object name with its handler; all of them go through
    // runMenuCommand.
    const std::pair<const char *, void (App::*)()> handlers[] = {
        {"CheckforUpdateCheckNow", &App::CheckforUpdateCheckNow_Action},
        {"HelpShow", &App::HelpShow_Action},
        {"HelpAbout", &App::HelpAbout_Action},
        {"FilePrint", &App::FilePrint_Action},
        {"FilePageSetup", &App::FilePageSetup_Action},
        {"SoundSoundOn", &App::SoundSoundOn_Action},
        {"SoundSoundOff", &App::SoundSoundOff_Action},
        {"PatternsShowPatterns", &App::PatternsShowPatterns_Action},
        {"LinksShowLinks", &App::LinksShowLinks_Action},
        {"LogShowLog", &App::LogShowLog_Action},
        {"FilePrintPatterns", &App::FilePrintPatterns_Action},
    };
    for (const auto &entry : handlers) {
        // Copied out so the lambda captures the member pointer by value rather than a reference
        // into the table.
        void (App::*const handler)() = entry.second;
        connect(menus::item(*m_menuBar, QLatin1StringView(entry.first)), &QAction::triggered, this,
                [this, handler] { runMenuCommand(handler); });
    }

    // Quit is connected directly, not through runMenuCommand, so it is not held back behind a
    // waiting game command.
    connect(menus::item(*m_menuBar, QStringLiteral("FileQuit")), &QAction::triggered, this, &App::quit);
    editCommands::attach(*m_menuBar);
}

// A menu command never lands inside a game command that waits for its key
// click (a dialog or a print over a half-made move): it runs once that
// command, and the clicks queued before it, have ended.
void App::runMenuCommand(void (App::*handler)())
{
    // Before start() has made the main window there is no game to wait on, so the handler runs at
    // once.
    if (m_window)
        m_window->game().whenIdle([this, handler] { (this->*handler)(); });
    else
        (this->*handler)();
}

void App::quit()
{
    // Once the close has begun, a second request (a session end arriving during the close, say)
    // does nothing.
    if (m_window && !m_closing)
        m_window->close();
}

void App::CheckforUpdateCheckNow_Action()
{
    // The Check Now item opens the self-test window.
    showSingle(*m_selfTest);
}
void App::HelpShow_Action()
{
    showSingle(*m_help);
}
void App::HelpAbout_Action()
{
    showSingle(*m_aboutBox);
}
void App::PatternsShowPatterns_Action()
{
    showSingle(*m_patterns);
}
void App::LinksShowLinks_Action()
{
    showSingle(*m_links);
}
void App::LogShowLog_Action()
{
    // Dereferences m_window, so this only works after start().
    showLogBeside(m_window->clickLog(), *m_window);
}

void App::setSoundChecks(bool on)
{
    // Both items are checkable, and they are set to opposite states so exactly one of them shows a
    // check.
    menus::item(*m_menuBar, QStringLiteral("SoundSoundOn"))->setChecked(on);
    menus::item(*m_menuBar, QStringLiteral("SoundSoundOff"))->setChecked(!on);
}

void App::SoundSoundOn_Action()
{
    // MySound is the value prefsText writes to the preferences file; SoundFlag is only set here.
    m_settings.SoundFlag = true;
    m_settings.MySound = QStringLiteral("SoundOn");
    setSoundChecks(true);
    // Whoever turns the sound on wants to hear it now, not after the next
    // retry a click would make.
    if (m_keyClick)
        m_keyClick->soundTurnedOn();
}

void App::SoundSoundOff_Action()
{
    // Nothing is stopped here; only the flag, the saved value and the check marks change.
    m_settings.SoundFlag = false;
    m_settings.MySound = QStringLiteral("SoundOff");
    setSoundChecks(false);
}

void App::FilePageSetup_Action()
{
    // With no printing module this does nothing; a null m_printDialogs leaves the choice of
    // dialogs to the module.
    if (const PrintingEntry *p = printing())
        p->pageSetup(m_settings.PageSetup, m_printDialogs.get(), m_window.get());
}

void App::FilePrint_Action()
{
    // The text comes from the Help window's EditField1, and the lambda shows that window first so
    // it exists.
    if (const PrintingEntry *p = printing())
        p->printText(m_settings.PageSetup, m_printDialogs.get(), m_window.get(), QStringLiteral("Help"),
                     [this] { return showSingle(*m_help).EditField1(); });
}

void App::FilePrintPatterns_Action()
{
    if (const PrintingEntry *p = printing())
        p->printText(m_settings.PageSetup, m_printDialogs.get(), m_window.get(), QStringLiteral("Patterns"),
                     [this] { return showSingle(*m_patterns).EditField1(); });
}

void App::PrintLog_Action()
{
    // The log is printed from the click log's rows, not from any window's text.
    if (const PrintingEntry *p = printing())
        p->printLog(m_settings.PageSetup, m_printDialogs.get(), m_window.get(), m_window->clickLog().rows());
}
