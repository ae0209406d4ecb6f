// SPDX-License-Identifier: GPL-3.0-or-later
// The preferences file's path holding something other than a regular file,
// and the files a killed save leaves behind.

#include "app/preferences.h"
#include "support/file_bytes.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

const QByteArray OurFile = "#Window1Top 70\n#Window1Left 20\n#MySound SoundOn\n#ScrambleLevel 3\n";
const QByteArray OtherRunFile = "#Window1Top -5\n#Window1Left 900\n#MySound SoundOff\n#ScrambleLevel 10\n";

Settings firstRun()
{
    Settings s;
    s.Window1Top = 70;
    s.Window1Left = 20;
    s.MySound = QStringLiteral("SoundOn");
    s.ScrambleLevel = QStringLiteral("3");
    return s;
}

bool makeFifo(const QString &path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

// A bound socket stays in the folder after its descriptor is closed.
bool makeSocket(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    if (native.size() >= qsizetype(sizeof address.sun_path))
        return false;
    std::copy(native.begin(), native.end(), address.sun_path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    if (fd >= 0)
        ::close(fd);
    return bound;
}

// Puts an entry of the named kind at `path`; FIFOs, sockets and folders that
// links point at go into `dir`. Devices stand in as /dev/null for reading
// only: a save that did replace one would take the machine's /dev/null with
// it when the suite runs as root, so saves are tried on the FIFO and socket.
bool makeEntry(const QString &kind, const QString &path, const QDir &dir)
{
    const auto link = [&](const QString &target) { return QFile::link(target, path); };
    if (kind == "fifo")
        return makeFifo(path);
    if (kind == "socket")
        return makeSocket(path);
    if (kind == "folder")
        return dir.mkpath(path);
    if (kind == "link to /dev/null")
        return link("/dev/null");
    if (kind == "link to fifo")
        return makeFifo(dir.filePath("a fifo")) && link(dir.filePath("a fifo"));
    if (kind == "link to socket")
        return makeSocket(dir.filePath("sock")) && link(dir.filePath("sock"));
    if (kind == "link to folder")
        return dir.mkpath("a folder") && link(dir.filePath("a folder"));
    if (kind == "dangling link")
        return link(dir.filePath("nothing here"));
    if (kind == "link to a link to fifo")
        return makeFifo(dir.filePath("a fifo")) && QFile::link(dir.filePath("a fifo"), dir.filePath("inner"))
               && link(dir.filePath("inner"));
    return false;
}

// Type bits and link target of what stands at `path`, and of what it ends at.
QString describe(const QString &path)
{
    struct stat st = {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return "missing";
    QString text = QString::number(st.st_mode & S_IFMT, 8);
    if (S_ISLNK(st.st_mode)) {
        text += " -> " + QFileInfo(path).symLinkTarget();
        if (::stat(QFile::encodeName(path).constData(), &st) == 0)
            text += " (" + QString::number(st.st_mode & S_IFMT, 8) + ")";
    }
    return text;
}

QStringList entries(const QString &dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden);
}

// Should a read block on a FIFO, open it for writing after a while, and again
// for every later open: that releases the reader, so the test fails instead
// of hanging the suite.
class FifoReleaser
{
public:
    explicit FifoReleaser(QString path) : m_path(std::move(path)), m_thread([this] { run(); }) {}
    ~FifoReleaser()
    {
        {
            std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_one();
        m_thread.join();
    }
    bool released() const { return m_released; }

private:
    void run()
    {
        std::unique_lock lock(m_mutex);
        auto wait = std::chrono::milliseconds(3000);
        while (!m_wake.wait_for(lock, wait, [this] { return m_done; })) {
            // Non-blocking: it only succeeds while a reader is waiting in open().
            const int fd = ::open(QFile::encodeName(m_path).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                m_released = true;
                ::close(fd);
            }
            wait = std::chrono::milliseconds(20);
        }
    }

    QString m_path;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    std::atomic<bool> m_released = false;
    std::thread m_thread;
};

} // namespace

class TestPrefsFileSafety : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void hostileEntryReadsAsUnopenable_data();
    void hostileEntryReadsAsUnopenable();
    void saveLeavesHostileEntryAlone_data();
    void saveLeavesHostileEntryAlone();
    void saveThroughLinkRewritesItsTarget();

    void saveRemovesLeftoversOfKilledSave_data();
    void saveRemovesLeftoversOfKilledSave();
    void leftoversBesideTheLinkTargetRemoved();

private:
    QTemporaryDir &dir() { return *m_folder; }

    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_path;
};

void TestPrefsFileSafety::init()
{
    // A fresh folder each time: the entries of one case must not meet the next.
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    m_path = m_folder->filePath("tolvanepuzzle.txt");
}

void TestPrefsFileSafety::hostileEntryReadsAsUnopenable_data()
{
    QTest::addColumn<QString>("kind");
    for (const char *kind : {"fifo", "socket", "folder", "link to /dev/null", "link to fifo", "link to socket",
                             "link to folder", "dangling link", "link to a link to fifo"})
        QTest::newRow(kind) << kind;
}

void TestPrefsFileSafety::hostileEntryReadsAsUnopenable()
{
    QFETCH(QString, kind);
    QVERIFY(makeEntry(kind, m_path, QDir(dir().path())));

    // As an unopenable file: the defaults, at once, and no directive.
    QElapsedTimer clock;
    clock.start();
    QList<directiveClass> directives(1);
    bool opened = false;
    Settings s;
    {
        const FifoReleaser guard(m_path);
        opened = prefModule::extractDirectives(m_path, directives);
        prefModule::loadPrefs(s, m_path);
        QVERIFY2(!guard.released(), "reading blocked in open() until a writer came");
    }
    QVERIFY(!opened);
    QCOMPARE(directives.size(), 1);
    QCOMPARE(s.Window1Top, 70);
    QCOMPARE(s.Window1Left, 20);
    QCOMPARE(s.MySound, "SoundOn");
    QCOMPARE(s.ScrambleLevel, "3");
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
}

void TestPrefsFileSafety::saveLeavesHostileEntryAlone_data()
{
    QTest::addColumn<QString>("kind");
    for (const char *kind : {"fifo", "socket", "folder", "link to fifo", "link to socket", "link to folder",
                             "dangling link", "link to a link to fifo"})
        QTest::newRow(kind) << kind;
}

void TestPrefsFileSafety::saveLeavesHostileEntryAlone()
{
    QFETCH(QString, kind);
    QVERIFY(makeEntry(kind, m_path, QDir(dir().path())));
    const QString before = describe(m_path);
    const QStringList entriesBefore = entries(dir().path());

    prefModule::savePrefs(firstRun(), m_path);

    // The thing at the path, and what a link there points at, are as they
    // were: nothing was renamed over them and nothing created beside them.
    QCOMPARE(describe(m_path), before);
    QCOMPARE(entries(dir().path()), entriesBefore);
}

void TestPrefsFileSafety::saveThroughLinkRewritesItsTarget()
{
    const QDir folder(dir().path());
    QVERIFY(folder.mkpath("dotfiles"));
    const QString target = folder.filePath("dotfiles/tolvanepuzzle.txt");
    QVERIFY(writeAll(target, "'kept by hand\n#Window1Top 1\n"));
    QVERIFY(QFile::link(target, m_path));

    prefModule::savePrefs(firstRun(), m_path);

    QCOMPARE(QFileInfo(m_path).symLinkTarget(), target);
    QCOMPARE(readAll(target), OurFile);
    QCOMPARE(entries(folder.filePath("dotfiles")), QStringList{"tolvanepuzzle.txt"});
    QCOMPARE(entries(dir().path()), (QStringList{"dotfiles", "tolvanepuzzle.txt"}));
}

void TestPrefsFileSafety::saveRemovesLeftoversOfKilledSave_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("removed");

    // A save killed after naming its temporary file and before the rename
    // leaves the complete text of a file the program writes.
    QTest::newRow("left by a killed save") << "tolvanepuzzle.txt.AbCdEf" << OurFile << true;
    QTest::newRow("another run's values") << "tolvanepuzzle.txt.x1Y2z3" << OtherRunFile << true;
    QTest::newRow("empty stored texts") << "tolvanepuzzle.txt.QQQQQQ"
                                        << QByteArray("#Window1Top 0\n#Window1Left 0\n#MySound \n#ScrambleLevel \n")
                                        << true;
    // What the user keeps beside it is theirs.
    QTest::newRow("user's backup") << "tolvanepuzzle.txt.backup"
                                   << "'before the move\n" + OurFile << false;
    QTest::newRow("cut-off copy") << "tolvanepuzzle.txt.AbCdEf" << OurFile.left(20) << false;
    QTest::newRow("five letters") << "tolvanepuzzle.txt.AbCdE" << OurFile << false;
    QTest::newRow("seven letters") << "tolvanepuzzle.txt.AbCdEfG" << OurFile << false;
    QTest::newRow("not letters") << "tolvanepuzzle.txt.ab-d~f" << OurFile << false;
    QTest::newRow("another file's name") << "tolvanepuzzle.cfg.AbCdEf" << OurFile << false;
    QTest::newRow("CRLF copy") << "tolvanepuzzle.txt.AbCdEf" << QByteArray(OurFile).replace("\n", "\r\n") << false;
}

void TestPrefsFileSafety::saveRemovesLeftoversOfKilledSave()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(bool, removed);
    QVERIFY(writeAll(m_path, OtherRunFile));
    const QString leftover = dir().filePath(name);
    QVERIFY(writeAll(leftover, content));

    prefModule::savePrefs(firstRun(), m_path);

    QCOMPARE(readAll(m_path), OurFile);
    QCOMPARE(QFileInfo::exists(leftover), !removed);
    if (!removed)
        QCOMPARE(readAll(leftover), content);
}

void TestPrefsFileSafety::leftoversBesideTheLinkTargetRemoved()
{
    const QDir folder(dir().path());
    QVERIFY(folder.mkpath("dotfiles"));
    const QString target = folder.filePath("dotfiles/tolvanepuzzle.txt");
    QVERIFY(writeAll(target, OtherRunFile));
    QVERIFY(QFile::link(target, m_path));
    QVERIFY(writeAll(target + ".AbCdEf", OtherRunFile));
    // Links and folders named like a leftover are never followed or removed.
    QVERIFY(QFile::link(target, target + ".LnKkkk"));
    QVERIFY(folder.mkpath("dotfiles/tolvanepuzzle.txt.DiRrrr"));

    prefModule::savePrefs(firstRun(), m_path);

    QCOMPARE(readAll(target), OurFile);
    QCOMPARE(entries(folder.filePath("dotfiles")),
             (QStringList{"tolvanepuzzle.txt", "tolvanepuzzle.txt.DiRrrr", "tolvanepuzzle.txt.LnKkkk"}));
}

QTEST_GUILESS_MAIN(TestPrefsFileSafety)
#include "test_prefs_file_safety.moc"
