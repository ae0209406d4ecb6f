// SPDX-License-Identifier: GPL-3.0-or-later
// The real program, asked to quit and then killed outright at delays spread
// around its save: the preferences file must always be the old text or the
// new one, never cut, and the next clean save leaves no temporary file.
//
// The program is started with its configuration folder in a temporary
// folder. It is ready for the quit request once it catches SIGTERM, which it
// starts doing only after its main window has opened (/proc/<pid>/status).

#include "support/file_bytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::microseconds;

// Leading zeros: the program reads the same values and writes them without,
// so the old and the new text differ even when the settings do not.
const QByteArray OldFile = "#Window1Top 0150\n#Window1Left 0250\n#MySound SoundOff\n#ScrambleLevel 7\n";

constexpr int Kills = 100;

ino_t inodeOf(const QString &path)
{
    struct stat st = {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

bool catchesSigterm(pid_t pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (SIGTERM - 1)) & 1;
    }
    return false;
}

// One run of the program in its own configuration folder.
class Program
{
public:
    explicit Program(const QString &root) : m_root(root) {}

    QString prefsPath() const { return m_root + QStringLiteral("/config/tolvanepuzzle.txt"); }
    QString logPath() const { return m_root + QStringLiteral("/program.log"); }
    QString log() const { return QString::fromLocal8Bit(readAll(logPath())); }

    // Starts the program and waits until it takes SIGTERM as a quit request.
    bool start()
    {
        const QByteArray program = qgetenv("TOLVANE_PROGRAM");
        const QByteArray root = QFile::encodeName(m_root);
        const QByteArray log = QFile::encodeName(logPath());
        std::vector<QByteArray> env;
        for (char **e = environ; *e; ++e) {
            const QByteArray entry(*e);
            if (!entry.startsWith("HOME=") && !entry.startsWith("XDG_CONFIG_HOME=")
                && !entry.startsWith("QT_QPA_PLATFORM="))
                env.push_back(entry);
        }
        env.push_back("HOME=" + root + "/home");
        env.push_back("XDG_CONFIG_HOME=" + root + "/config");
        env.push_back("QT_QPA_PLATFORM=offscreen");
        std::vector<char *> envp;
        for (QByteArray &entry : env)
            envp.push_back(entry.data());
        envp.push_back(nullptr);
        QByteArray arg0 = program;
        char *argv[] = {arg0.data(), nullptr};

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, log.constData(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        const int spawned = posix_spawn(&m_pid, program.constData(), &actions, nullptr, argv, envp.data());
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0)
            return false;

        const auto deadline = Clock::now() + std::chrono::seconds(60);
        while (Clock::now() < deadline) {
            if (catchesSigterm(m_pid))
                return true;
            if (::waitpid(m_pid, &m_status, WNOHANG) == m_pid) {
                m_pid = 0;
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }

    void signal(int sig) const { ::kill(m_pid, sig); }

    // Waits for the end; true when the program ended by itself, with code 0.
    bool wait()
    {
        while (::waitpid(m_pid, &m_status, 0) < 0 && errno == EINTR) {}
        m_pid = 0;
        return WIFEXITED(m_status) && WEXITSTATUS(m_status) == 0;
    }
    bool killed() const { return WIFSIGNALED(m_status) && WTERMSIG(m_status) == SIGKILL; }

    ~Program()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
    }

private:
    QString m_root;
    pid_t m_pid = 0;
    int m_status = 0;
};

// Drops the events of earlier runs.
void drain(int watch)
{
    alignas(inotify_event) char buffer[4096];
    while (::read(watch, buffer, sizeof buffer) > 0) {}
}

// Waits until an entry whose name starts with `prefix` is created in the
// folder `watch` looks at; false after `timeout`.
bool waitForCreated(int watch, const QByteArray &prefix, std::chrono::milliseconds timeout)
{
    const auto deadline = Clock::now() + timeout;
    alignas(inotify_event) char buffer[4096];
    while (Clock::now() < deadline) {
        pollfd ready = {watch, POLLIN, 0};
        if (::poll(&ready, 1, 10) <= 0)
            continue;
        const ssize_t n = ::read(watch, buffer, sizeof buffer);
        for (ssize_t at = 0; at < n;) {
            const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
            if (event->len > 0 && QByteArray(event->name).startsWith(prefix))
                return true;
            at += ssize_t(sizeof(inotify_event) + event->len);
        }
    }
    return false;
}

QStringList temporaries(const QString &prefsPath)
{
    const QFileInfo info(prefsPath);
    return info.dir().entryList({info.fileName() + QStringLiteral(".*")}, QDir::Files | QDir::Hidden);
}

} // namespace

class TestKillDuringSave : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void killedSaveKeepsOldOrNewFile();

private:
    QTemporaryDir m_dir;
};

void TestKillDuringSave::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(!qgetenv("TOLVANE_PROGRAM").isEmpty());
    QVERIFY(QDir(m_dir.path()).mkpath("home"));
    QVERIFY(QDir(m_dir.path()).mkpath("config"));
}

void TestKillDuringSave::killedSaveKeepsOldOrNewFile()
{
    Program program(m_dir.path());
    const QString prefs = program.prefsPath();

    // Clean quits: what the new text is, and how long after the quit
    // request the file is replaced.
    QByteArray newFile;
    std::vector<double> saveMicros, exitMicros;
    for (int i = 0; i < 3; ++i) {
        QVERIFY(writeAll(prefs, OldFile));
        const ino_t oldInode = inodeOf(prefs);
        QVERIFY2(program.start(), qPrintable(program.log()));
        const auto asked = Clock::now();
        program.signal(SIGTERM);
        while (inodeOf(prefs) == oldInode && Clock::now() - asked < std::chrono::seconds(30))
            std::this_thread::yield();
        saveMicros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - asked).count());
        QVERIFY2(program.wait(), qPrintable(program.log()));
        exitMicros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - asked).count());
        newFile = readAll(prefs);
    }
    QVERIFY2(newFile != OldFile && newFile.count('\n') == 4, newFile.constData());
    std::sort(saveMicros.begin(), saveMicros.end());
    std::sort(exitMicros.begin(), exitMicros.end());
    const double saveAt = saveMicros[1];
    const double exitAt = exitMicros[1];

    // Kills spread evenly over a stretch centred on the save, reaching at most
    // half-way back to the quit request and half-way on to the program's end.
    // One in four instead comes the moment the new text gets its temporary
    // name beside the file, aimed at the gap before the rename.
    const double reach = std::max(0.0, std::min(saveAt, exitAt - saveAt)) / 2;
    const double firstKill = saveAt - reach;
    const int watch = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    QVERIFY(watch >= 0);
    QVERIFY(::inotify_add_watch(watch, QFile::encodeName(QFileInfo(prefs).path()).constData(), IN_CREATE) >= 0);
    const QByteArray temporaryPrefix = QFile::encodeName(QFileInfo(prefs).fileName()) + '.';
    int aimed = 0;
    int before = 0, during = 0, after = 0, exited = 0, oldSeen = 0, newSeen = 0;
    for (int i = 0; i < Kills; ++i) {
        QVERIFY(writeAll(prefs, OldFile));
        QVERIFY2(program.start(), qPrintable(program.log()));
        const auto delay = microseconds(qint64(firstKill + 2 * reach * i / (Kills - 1)));
        const bool aim = i % 4 == 3;
        drain(watch);
        const auto asked = Clock::now();
        program.signal(SIGTERM);
        if (aim)
            aimed += waitForCreated(watch, temporaryPrefix, std::chrono::seconds(5));
        else
            std::this_thread::sleep_until(asked + delay);
        program.signal(SIGKILL);
        const bool endedByItself = program.wait();
        QVERIFY2(endedByItself || program.killed(), qPrintable(program.log()));

        const QByteArray file = readAll(prefs);
        QVERIFY2(file == OldFile || file == newFile,
                 qPrintable(QStringLiteral("kill %1 after %2 us left: %3")
                                .arg(i)
                                .arg(delay.count())
                                .arg(QString::fromUtf8(file.toPercentEncoding(" #\n")))));
        (file == OldFile ? oldSeen : newSeen) += 1;
        const QStringList left = temporaries(prefs);
        if (endedByItself)
            ++exited;
        else if (!left.isEmpty())
            ++during;
        else
            (file == OldFile ? before : after) += 1;
        // The new text was complete before it got its temporary name; it
        // had not yet taken the old file's place.
        QVERIFY(left.isEmpty() || (left.size() == 1 && file == OldFile));
        // The next kill is judged on its own leftovers.
        for (const QString &name : left)
            QFile::remove(QFileInfo(prefs).dir().filePath(name));
    }
    std::printf("save at %.0f us, end at %.0f us after the quit request; %d kills from %.0f to %.0f us: "
                "%d before the rename, %d between naming and renaming the new file, %d after it, %d too "
                "late (ended by itself); old file seen %d times, new %d; %d kills aimed at the "
                "temporary name's appearance\n",
                saveAt, exitAt, Kills, firstKill, saveAt + reach, before, during, after, exited, oldSeen, newSeen,
                aimed);
    ::close(watch);

    // The next clean save removes what a killed save leaves, placed here as
    // such a kill leaves it: whether one came about above is down to timing.
    QVERIFY(writeAll(prefs + QStringLiteral(".KilLed"), newFile));
    QVERIFY(writeAll(prefs, OldFile));
    QVERIFY2(program.start(), qPrintable(program.log()));
    program.signal(SIGTERM);
    QVERIFY2(program.wait(), qPrintable(program.log()));
    QCOMPARE(readAll(prefs), newFile);
    QCOMPARE(temporaries(prefs), QStringList());
}

QTEST_GUILESS_MAIN(TestKillDuringSave)
#include "test_kill_during_save.moc"
