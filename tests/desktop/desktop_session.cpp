// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop_session.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QScreen>
#include <QThread>
#include <QtTest>

#include <climits>

namespace {

// The content area's size: grabs use it, and the menu bar height is the client height beyond it.
constexpr int ContentWidth = 600;
constexpr int ContentHeight = 530;

// Returns the tool's standard output; a run that does not finish within 5 s, including one that
// never started, is killed, waited for and yields an empty string.
QString runTool(const QString &tool, const QStringList &args)
{
    QProcess p;
    p.start(tool, args);
    if (!p.waitForFinished(5000)) {
        p.kill();
        p.waitForFinished();
        return {};
    }
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

int field(const QString &text, const char *label)
{
    // Reads the first "label: number" in the text; a missing label reads as 0.
    const QRegularExpression re(QLatin1StringView(label) + QStringLiteral(":\\s*(-?\\d+)"));
    const QRegularExpressionMatch m = re.match(text);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

} // namespace

QString xdo::run(const QStringList &args)
{
    return runTool(QStringLiteral("xdotool"), args);
}

std::optional<xdo::Placement> xdo::placement(const QString &window)
{
    if (window.isEmpty())
        return std::nullopt;
    const QString info = runTool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window});
    // xwininfo reports IsViewable only for a mapped window; an unmapped one, or a failed run's
    // empty output, gives no placement.
    if (!info.contains(QLatin1StringView("IsViewable")))
        return std::nullopt;
    // xwininfo's absolute corner is the client's; the relative one is the
    // client's offset inside the frame the window manager put around it.
    const QRect client(field(info, "Absolute upper-left X"), field(info, "Absolute upper-left Y"), field(info, "Width"),
                       field(info, "Height"));
    const QPoint inFrame(field(info, "Relative upper-left X"), field(info, "Relative upper-left Y"));
    // A client at (110, 130) with a relative corner of (10, 30) has its frame at (100, 100).
    return Placement{client, client.topLeft() - inFrame};
}

GameRun::GameRun(const QByteArray &preferences)
{
    const QString config = m_home.filePath(QStringLiteral(".config"));
    QDir().mkpath(config);
    // The preferences go into the fresh home's config folder, and HOME and XDG_CONFIG_HOME point
    // the game there.
    QFile prefs(config + QStringLiteral("/tolvanepuzzle.txt"));
    prefs.open(QIODevice::WriteOnly);
    prefs.write(preferences);
    prefs.close();

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), m_home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    m_process.setProcessEnvironment(env);
    // The game's error output goes straight to the test's own, so its messages show in the log.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(qEnvironmentVariable("TOLVANE_GAME"), {});
    if (!m_process.waitForStarted(5000)) {
        m_failure = QStringLiteral("the game did not start: ") + m_process.errorString();
        return;
    }

    QElapsedTimer clock;
    clock.start();
    std::optional<xdo::Placement> place;
    // One clock bounds both the window search and the wait for the start position to 10 s
    // together. Every 50 ms it looks for a mapped window with exactly that title and keeps its id
    // once xwininfo finds it viewable.
    while (!place && clock.elapsed() < 10000) {
        const QStringList found = visibleWindows(QStringLiteral("Tolvane Puzzle"));
        if (!found.isEmpty())
            place = xdo::placement(found.first());
        if (place)
            m_mainWindow = found.first();
        else
            QThread::msleep(50);
    }
    if (!place) {
        m_failure = QStringLiteral("no main window within 10 s");
        return;
    }
    // The content lies under the menu bar, at the bottom of the client area.
    m_contentOrigin = QPoint(place->client.left(), place->client.bottom() + 1 - ContentHeight);
    const QRect content(m_contentOrigin, QSize(ContentWidth, ContentHeight));
    // These returns leave m_failure empty, so the run counts as up unchecked, and m_zeroCounter
    // stays null, so counterShowsZero reads false.
    if (!QGuiApplication::primaryScreen()->geometry().contains(content))
        return; // partly off the screen: its picture cannot be read
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        return; // the picture is read at scale 1 only
    while (!picture().showsStartPosition() && clock.elapsed() < 10000)
        QThread::msleep(50);
    if (!picture().showsStartPosition()) {
        m_failure = QStringLiteral("the net never showed the start position: ") + picture().describe();
        return;
    }
    // The counter image is kept as the reference for counterShowsZero only once the picture has
    // stood still for 300 ms.
    if (waitUntilStill(clock, 300, 5000) < 0) {
        m_failure = QStringLiteral("the window never stood still");
        return;
    }
    m_zeroCounter = picture().counter;
}

GameRun::~GameRun()
{
    // What the screen showed when a case failed, for whoever reads the log.
    const QString shots = qEnvironmentVariable("TOLVANE_DESKTOP_SHOTS");
    if (!shots.isEmpty() && QTest::currentTestFailed()) {
        QString name = QString::fromLatin1(QTest::currentTestFunction());
        // The shot is named after the test function plus its data tag, with spaces turned into
        // underscores.
        if (const char *row = QTest::currentDataTag())
            name += QLatin1Char('-') + QString::fromLatin1(row).replace(QLatin1Char(' '), QLatin1Char('_'));
        QDir().mkpath(shots);
        // Window 0 grabs the whole screen, not just the game.
        QGuiApplication::primaryScreen()->grabWindow(0).save(shots + QLatin1Char('/') + name + QStringLiteral(".png"));
    }
    // Only a game still running is killed; quit may have ended it already.
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

QImage GameRun::grabContent() const
{
    const QPoint origin = m_contentOrigin;
    // Grabs an area of the screen rather than the game's window, so anything on top of the content
    // is in the picture; RGB32 gives every grab the same format for comparison.
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, origin.x(), origin.y(), ContentWidth, ContentHeight)
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

void GameRun::click(const QList<QPoint> &places) const
{
    const QPoint origin = m_contentOrigin;
    QStringList args;
    for (const QPoint &place : places) {
        const QPoint at = origin + place;
        // All pairs go into one xdotool command, so the clicks follow each other without a process
        // start between them.
        args << QStringLiteral("mousemove") << QString::number(at.x()) << QString::number(at.y())
             << QStringLiteral("click") << QStringLiteral("1");
    }
    xdo::run(args);
}

bool GameRun::clickAndSettle(QPoint place) const
{
    const QImage before = picture().counter;
    QElapsedTimer clock;
    clock.start();
    click({place});
    // Waits up to 3 s for the counter box to change, polling every 10 ms, then for the whole
    // content to stay unchanged for 150 ms within a further 3 s; false when either runs out.
    while (picture().counter == before) {
        if (clock.elapsed() > 3000)
            return false;
        QThread::msleep(10);
    }
    return waitUntilStill(clock, 150, 3000) >= 0;
}

int GameRun::undoToZero(int cap) const
{
    int undos = 0;
    // Stops at zero, at cap, or at the first Undo whose click did not settle; a cap of 0 gives 0.
    while (!counterShowsZero() && undos < cap && clickAndSettle(contentPlaces::Undo))
        ++undos;
    return undos;
}

qint64 GameRun::waitForChange(const QImage &before, const QElapsedTimer &since, int timeoutMs) const
{
    const qint64 start = since.elapsed();
    // The timeout counts from this call, but the returned time counts from since.
    while (grabContent() == before) {
        if (since.elapsed() - start > timeoutMs)
            return -1;
        QThread::msleep(2);
    }
    return since.elapsed();
}

qint64 GameRun::waitUntilStill(const QElapsedTimer &since, int quietMs, int timeoutMs) const
{
    QElapsedTimer clock;
    clock.start();
    QImage last = grabContent();
    qint64 lastChange = 0;
    qint64 stillSince = clock.elapsed();
    // Each change restarts the quiet period: with quietMs 300 and a last change 100 ms in, it
    // returns about 400 ms after the call. The timeout runs on this function's own clock, not on
    // since.
    while (clock.elapsed() - stillSince < quietMs) {
        if (clock.elapsed() > timeoutMs)
            return -1;
        QThread::msleep(5);
        const QImage now = grabContent();
        if (now != last) {
            last = now;
            lastChange = since.elapsed();
            stillSince = clock.elapsed();
        }
    }
    return lastChange;
}

QStringList GameRun::visibleWindows(const QString &title) const
{
    // The title is escaped and anchored, so only an exact match counts; xdotool prints one window
    // id per line.
    const QString found = xdo::run({QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
                                    QStringLiteral("--pid"), QString::number(pid()), QStringLiteral("--name"),
                                    QLatin1Char('^') + QRegularExpression::escape(title) + QLatin1Char('$')});
    // Skipping empty parts drops the trailing newline, and an empty output gives an empty list.
    return found.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void GameRun::chooseShowLog() const
{
    // The menu bar has no mnemonic for Log: open File, walk right to the
    // fifth menu, and take its one item.
    const auto p = placement();
    if (!p)
        return;
    // The pointer clicks 15 pixels in and half way down the menu bar to open the first menu; the
    // pauses let each menu open before the next keys, and Return takes the highlighted item.
    const int menuBarHeight = p->client.height() - ContentHeight;
    const QPoint file = p->client.topLeft() + QPoint(15, menuBarHeight / 2);
    xdo::run({QStringLiteral("mousemove"), QString::number(file.x()), QString::number(file.y()),
              QStringLiteral("click"), QStringLiteral("1"), QStringLiteral("sleep"), QStringLiteral("0.3"),
              QStringLiteral("key"), QStringLiteral("Right"), QStringLiteral("Right"), QStringLiteral("Right"),
              QStringLiteral("Right"), QStringLiteral("sleep"), QStringLiteral("0.2"), QStringLiteral("key"),
              QStringLiteral("Return")});
}

bool GameRun::quit()
{
    // --sync waits until the window is active, so ctrl+q reaches the game.
    xdo::run({QStringLiteral("windowactivate"), QStringLiteral("--sync"), m_mainWindow, QStringLiteral("key"),
              QStringLiteral("ctrl+q")});
    return m_process.waitForFinished(5000) && m_process.exitStatus() == QProcess::NormalExit
           && m_process.exitCode() == 0;
}

QByteArray GameRun::preferences() const
{
    QFile f(m_home.filePath(QStringLiteral(".config/tolvanepuzzle.txt")));
    // Empty when the file cannot be opened.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int stored(const QByteArray &file, const char *key)
{
    // MultilineOption makes ^ and $ match at each line, so a line must read exactly "#key number";
    // the key goes into the pattern unescaped, the first such line wins, and toInt gives 0 for a
    // number beyond int.
    const QRegularExpression re(QStringLiteral("^#%1 (-?\\d+)$").arg(QLatin1StringView(key)),
                                QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = re.match(QString::fromLatin1(file));
    return m.hasMatch() ? m.captured(1).toInt() : INT_MIN;
}
