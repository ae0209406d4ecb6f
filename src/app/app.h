// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application object: it loads the preferences, builds the menu bar,
// opens the main window and handles every menu command, whichever window is
// in front. Every way out passes through the main window's close, which
// saves the preferences.

#include "app/single_instance.h"
#include "core/settings.h"
#include "sound/sound_key_click.h"

#include <QMenuBar>
#include <QObject>
#include <QPointer>

#include <memory>

class AboutBox;
class Help;
class Links;
class Patterns;
class PrintDialogs;
struct PrintingEntry;
class QMenuBar;
class Window1;
class selfTest;

class App : public QObject
{
    Q_OBJECT

public:
    explicit App(QString prefsPath, QObject *parent = nullptr);
    ~App() override;

    // Menu bar and handlers, preferences, then the main window and its open.
    void start();

    // Tests print without dialogs and click without sound. Without dialogs
    // of its own the program shows the standard ones.
    void setPrintDialogs(std::unique_ptr<PrintDialogs> dialogs);
    // The print commands to use instead of the printing module's.
    void setPrinting(const PrintingEntry *printing);
    void setKeyClick(std::unique_ptr<KeyClick> keyClick);

    Settings &settings() { return m_settings; }
    Window1 &window() { return *m_window; }
    QMenuBar &menuBar() { return *m_menuBar; }
    SingleInstance<Help> &help() { return *m_help; }
    SingleInstance<Patterns> &patterns() { return *m_patterns; }
    SingleInstance<Links> &links() { return *m_links; }
    SingleInstance<AboutBox> &aboutBox() { return *m_aboutBox; }
    SingleInstance<selfTest> &versionWindow() { return *m_selfTest; }

    void Event_Open();

public slots:
    void CheckforUpdateCheckNow_Action();
    void HelpShow_Action();
    void HelpAbout_Action();
    void FilePrint_Action();
    void FilePageSetup_Action();
    void SoundSoundOn_Action();
    void SoundSoundOff_Action();
    void PatternsShowPatterns_Action();
    void LinksShowLinks_Action();
    void LogShowLog_Action();
    void FilePrintPatterns_Action();

    // Ends the program the one way there is: through the main window's close.
    void quit();

private:
    void attachHandlers();
    // Builds a window whose menu keys open the menu bar's menus.
    template <class W>
    std::function<W *(QWidget *)> withMenuKeys();
    void runMenuCommand(void (App::*handler)());
    void setSoundChecks(bool on);
    void PrintLog_Action();
    const PrintingEntry *printing();

    QString m_prefsPath;
    Settings m_settings;
    std::unique_ptr<QMenuBar> m_builtMenuBar; // until the main window takes it
    QPointer<QMenuBar> m_menuBar;
    std::unique_ptr<KeyClick> m_keyClick;
    std::unique_ptr<PrintDialogs> m_printDialogs;
    const PrintingEntry *m_printing = nullptr;
    std::unique_ptr<Window1> m_window;
    std::unique_ptr<SingleInstance<Help>> m_help;
    std::unique_ptr<SingleInstance<Patterns>> m_patterns;
    std::unique_ptr<SingleInstance<Links>> m_links;
    std::unique_ptr<SingleInstance<AboutBox>> m_aboutBox;
    std::unique_ptr<SingleInstance<selfTest>> m_selfTest;
    bool m_closing = false;
};
