// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One run of the built game on the test's X display, with a private home
// folder, seen and driven from outside as a person would: xdotool moves the
// pointer and presses keys, screenshots show what happened.

#include "cube_picture.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QImage>
#include <QList>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

// The number a preferences file stores under `key` ("Window1Left"), or
// INT_MIN when the file has no such line.
int stored(const QByteArray &file, const char *key);

namespace xdo {
// Runs xdotool with these arguments and returns what it printed; empty when
// it fails or takes more than five seconds.
QString run(const QStringList &args);
// The client area of an X window in screen pixels, and the frame around it.
struct Placement
{
    QRect client;
    QPoint frameTopLeft;
};
std::optional<Placement> placement(const QString &window);
} // namespace xdo

class GameRun
{
public:
    // Writes `preferences` as the preferences file of a fresh home folder
    // and starts the game there.
    explicit GameRun(const QByteArray &preferences);
    ~GameRun();
    GameRun(const GameRun &) = delete;
    GameRun &operator=(const GameRun &) = delete;

    // Empty once the main window is up and, where all of it is on the
    // screen, shows the start position. When a case fails and
    // TOLVANE_DESKTOP_SHOTS names a folder, the screen is saved there as the
    // run ends.
    QString failure() const { return m_failure; }
    QString mainWindow() const { return m_mainWindow; }
    qint64 pid() const { return m_process.processId(); }

    std::optional<xdo::Placement> placement() const { return xdo::placement(m_mainWindow); }
    // The 600 x 530 content area under the menu bar, as on screen now.
    QImage grabContent() const;
    CubePicture picture() const { return CubePicture::read(grabContent()); }
    bool counterShowsZero() const { return picture().counter == m_zeroCounter; }

    // Clicks at these places of the content area in one go, no pause between.
    void click(const QList<QPoint> &places) const;
    // Clicks one control and waits until the counter has changed and the
    // picture is still again: one whole command, as a careful player waits.
    bool clickAndSettle(QPoint place) const;
    // Slow Undos until the counter reads 0, at most `cap`; how many it took.
    int undoToZero(int cap) const;
    // Grabs until the content differs from `before`; returns the time from
    // `since` to then, or -1 after `timeoutMs`.
    qint64 waitForChange(const QImage &before, const QElapsedTimer &since, int timeoutMs) const;
    // Grabs until the content has not changed for `quietMs`; returns the time
    // from `since` to the last change seen (0 when none), or -1 when it
    // never stood still within `timeoutMs` of now.
    qint64 waitUntilStill(const QElapsedTimer &since, int quietMs, int timeoutMs) const;

    // The windows of this run with that exact title that are mapped.
    QStringList visibleWindows(const QString &title) const;
    // Log > Show Log through the menu bar, by pointer and keys.
    void chooseShowLog() const;
    // Ends the game with its Quit shortcut; true once it has exited.
    bool quit();
    QByteArray preferences() const;

private:
    // Where the content area was when the window came up; the cases that
    // read the picture do not move the window.
    QPoint m_contentOrigin;

    QTemporaryDir m_home;
    QProcess m_process;
    QString m_mainWindow;
    QImage m_zeroCounter;
    QString m_failure;
};
