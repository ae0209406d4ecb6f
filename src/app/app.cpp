#include "app/app.h"

#include "app/edit_commands.h"
#include "app/key_click_file.h"
#include "app/menu_bar.h"
#include "app/preferences.h"
#include "ui/click_log/click_log.h"
#include "printing/page_setup_command.h"
#include "printing/print_dialogs.h"
#include "printing/print_log_command.h"
#include "printing/print_text_command.h"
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

App::App(QString prefsPath, QObject *parent)
    : QObject(parent), m_prefsPath(std::move(prefsPath)),
      m_keyClick(std::make_unique<SoundKeyClick>(&keyClickFile::openShipped))
{
}

App::~App()
{
    // The information windows go before the main window they stand over.
    m_help.reset();
    m_patterns.reset();
    m_links.reset();
    m_aboutBox.reset();
    m_selfTest.reset();
}

void App::start()
{
    m_builtMenuBar = menus::buildMenuBar1();
    m_menuBar = m_builtMenuBar.get();
    attachHandlers();

    // The main window reads the loaded values when it opens.
    Event_Open();

    m_window = std::make_unique<Window1>(m_settings);
    m_window->setMenuBar(m_builtMenuBar.release());
    m_window->setKeyClick(m_keyClick.get());
    m_window->setCloseHandler([this] {
        m_closing = true;
        prefModule::savePrefs(m_settings, m_prefsPath);
        QCoreApplication::exit(0);
    });
    if (!m_printDialogs)
        m_printDialogs = std::make_unique<StandardPrintDialogs>(m_window.get());
    m_window->clickLog().setPrintHandler([this] { PrintLog_Action(); });

    // The menus open from the keyboard in every window, not only in the one
    // that holds the bar.
    keyboard::attachMenuKeys(*m_menuBar, *m_window);
    keyboard::attachMenuKeys(*m_menuBar, m_window->clickLog());
    QWidget *owner = m_window.get();
    m_help = std::make_unique<SingleInstance<Help>>(owner, withMenuKeys<Help>());
    m_patterns = std::make_unique<SingleInstance<Patterns>>(owner, withMenuKeys<Patterns>());
    m_links = std::make_unique<SingleInstance<Links>>(owner, withMenuKeys<Links>());
    m_aboutBox = std::make_unique<SingleInstance<AboutBox>>(owner, withMenuKeys<AboutBox>());
    m_selfTest = std::make_unique<SingleInstance<selfTest>>(owner, withMenuKeys<selfTest>());

    m_window->Event_Open();
}

template <class W>
std::function<W *(QWidget *)> App::withMenuKeys()
{
    return [this](QWidget *parent) {
        auto *window = new W(parent);
        keyboard::attachMenuKeys(*m_menuBar, *window);
        return window;
    };
}

void App::Event_Open() { prefModule::loadPrefs(m_settings, m_prefsPath); }

void App::setPrintDialogs(std::unique_ptr<PrintDialogs> dialogs) { m_printDialogs = std::move(dialogs); }

void App::setKeyClick(std::unique_ptr<KeyClick> keyClick)
{
    m_keyClick = std::move(keyClick);
    if (m_window)
        m_window->setKeyClick(m_keyClick.get());
}

void App::attachHandlers()
{
    const std::pair<const char *, void (App::*)()> handlers[] = {
        {"CheckforUpdateCheckNow", &App::_CheckforUpdateCheckNow_Action},
        {"HelpShow", &App::_HelpShow_Action},
        {"HelpAbout", &App::_HelpAbout_Action},
        {"FilePrint", &App::_FilePrint_Action},
        {"FilePageSetup", &App::_FilePageSetup_Action},
        {"SoundSoundOn", &App::_SoundSoundOn_Action},
        {"SoundSoundOff", &App::_SoundSoundOff_Action},
        {"PatternsShowPatterns", &App::_PatternsShowPatterns_Action},
        {"LinksShowLinks", &App::_LinksShowLinks_Action},
        {"LogShowLog", &App::_LogShowLog_Action},
        {"FilePrintPatterns", &App::_FilePrintPatterns_Action},
    };
    for (const auto &[name, handler] : handlers)
        connect(menus::item(*m_menuBar, QLatin1StringView(name)), &QAction::triggered, this, handler);

    connect(menus::item(*m_menuBar, QStringLiteral("FileQuit")), &QAction::triggered, this, &App::quit);
    editCommands::attach(*m_menuBar);
}

void App::quit()
{
    if (m_window && !m_closing)
        m_window->close();
}

void App::_CheckforUpdateCheckNow_Action() { showSingle(*m_selfTest); }
void App::_HelpShow_Action() { showSingle(*m_help); }
void App::_HelpAbout_Action() { showSingle(*m_aboutBox); }
void App::_PatternsShowPatterns_Action() { showSingle(*m_patterns); }
void App::_LinksShowLinks_Action() { showSingle(*m_links); }
void App::_LogShowLog_Action() { showLogBeside(m_window->clickLog(), *m_window); }

void App::setSoundChecks(bool on)
{
    menus::item(*m_menuBar, QStringLiteral("SoundSoundOn"))->setChecked(on);
    menus::item(*m_menuBar, QStringLiteral("SoundSoundOff"))->setChecked(!on);
}

void App::_SoundSoundOn_Action()
{
    m_settings.SoundFlag = true;
    m_settings.MySound = QStringLiteral("SoundOn");
    setSoundChecks(true);
    // Whoever turns the sound on wants to hear it now, not after the next
    // retry a click would make.
    if (m_keyClick)
        m_keyClick->soundTurnedOn();
}

void App::_SoundSoundOff_Action()
{
    m_settings.SoundFlag = false;
    m_settings.MySound = QStringLiteral("SoundOff");
    setSoundChecks(false);
}

void App::_FilePageSetup_Action() { PageSetupCommand(m_settings.PageSetup, *m_printDialogs); }

void App::_FilePrint_Action()
{
    PrintTextCommand(m_settings.PageSetup, *m_printDialogs, QStringLiteral("Help"),
                     [this] { return showSingle(*m_help).EditField1(); });
}

void App::_FilePrintPatterns_Action()
{
    PrintTextCommand(m_settings.PageSetup, *m_printDialogs, QStringLiteral("Patterns"),
                     [this] { return showSingle(*m_patterns).EditField1(); });
}

void App::PrintLog_Action()
{
    PrintLogCommand(m_settings.PageSetup, *m_printDialogs, m_window->clickLog().rows());
}
