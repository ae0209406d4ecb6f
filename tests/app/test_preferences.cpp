// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing the preferences file.

#include "app/preferences.h"
#include "support/file_bytes.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <limits>
#include <sys/resource.h>

namespace {

// Builds a Settings with only the four fields the preferences file stores. Both the expected
// values and the values handed to savePrefs are made this way.
Settings settingsOf(std::int32_t top, std::int32_t left, const QString &sound, const QString &level)
{
    Settings s;
    s.Window1Top = top;
    s.Window1Left = left;
    s.MySound = sound;
    s.ScrambleLevel = level;
    return s;
}

// Values that neither the defaults nor a file would give, to see what a load changes.
Settings untouched()
{
    return settingsOf(-7, -7, "untouched", "untouched");
}

// Checks only the four stored fields. A failing QCOMPARE returns from this helper, not from the
// calling test, but the failure is still recorded.
void compareStored(const Settings &actual, const Settings &expected)
{
    QCOMPARE(actual.Window1Top, expected.Window1Top);
    QCOMPARE(actual.Window1Left, expected.Window1Left);
    QCOMPARE(actual.MySound, expected.MySound);
    QCOMPARE(actual.ScrambleLevel, expected.ScrambleLevel);
}

// The exact bytes a save of 70, 20, SoundOn and 3 writes. The same four values are what loadPrefs
// applies when the file cannot be opened.
const QByteArray OurFile = "#Window1Top 70\n#Window1Left 20\n#MySound SoundOn\n#ScrambleLevel 3\n";

} // namespace

class TestPreferences : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void load_data();
    void load();
    void unreadableFileGivesDefaults_data();
    void unreadableFileGivesDefaults();
    void extractDirectivesAppendsAfterEmptySlot();
    void readingLetsNoEventIn();
    void oversizedOrBinaryFilesEndQuietly_data();
    void oversizedOrBinaryFilesEndQuietly();

    void saveWritesExactBytes_data();
    void saveWritesExactBytes();
    void saveDropsEverythingElse();
    void unsaveableLocationsFailSilently_data();
    void unsaveableLocationsFailSilently();
    void saveMakesAMissingFolder_data();
    void saveMakesAMissingFolder();
    void saveFailingHalfWayKeepsOldFile();

    void prefsFileInConfigFolder();

private:
    // One temporary folder serves every case in this object, so init has to clear what an earlier
    // case left in it.
    QTemporaryDir m_dir;
    QString m_path;
};

void TestPreferences::init()
{
    QVERIFY(m_dir.isValid());
    m_path = m_dir.filePath("tolvanepuzzle.txt");
    // Each case starts without a preferences file. Otherwise a load test could read bytes an
    // earlier save test wrote.
    QFile::remove(m_path);
}

void TestPreferences::load_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("left");
    QTest::addColumn<QString>("sound");
    QTest::addColumn<QString>("level");

    const QByteArray ours = OurFile;
    QTest::newRow("as written") << ours << 70 << 20 << "SoundOn"
                                << "3";
    QTest::newRow("CRLF") << QByteArray(ours).replace("\n", "\r\n") << 70 << 20 << "SoundOn"
                          << "3";
    QTest::newRow("lone CR") << QByteArray(ours).replace("\n", "\r") << 70 << 20 << "SoundOn"
                             << "3";
    QTest::newRow("no final newline") << ours.chopped(1) << 70 << 20 << "SoundOn"
                                      << "3";
    // A UTF-8 byte-order mark before the first directive is skipped, so the values still load.
    QTest::newRow("byte-order mark") << "\xEF\xBB\xBF" + ours << 70 << 20 << "SoundOn"
                                     << "3";

    // A file that opens applies no default, even when it yields no directive.
    QTest::newRow("empty file") << QByteArray() << 0 << 0 << ""
                                << "";
    // Only a first line can be empty. An empty first line ends reading at once, leaving the zero
    // and empty values a fresh Settings holds.
    QTest::newRow("first line empty") << "\n" + ours << 0 << 0 << ""
                                      << "";
    QTest::newRow("first line CRLF-empty") << "\r\n" + ours << 0 << 0 << ""
                                           << "";
    QTest::newRow("first line starts with space") << " " + ours << 0 << 0 << ""
                                                  << "";
    QTest::newRow("first line other text") << "Window1Top 70\n" + ours << 0 << 0 << ""
                                           << "";
    QTest::newRow("only some keys") << QByteArray("#MySound SoundOff\n") << 0 << 0 << "SoundOff"
                                    << "";

    // Lines starting with an apostrophe are skipped, and the directives around them still apply.
    QTest::newRow("comments before and between")
        << QByteArray("'saved by hand\n#Window1Top 5\n'another\n#ScrambleLevel 7\n") << 5 << 0 << ""
        << "7";
    // Any run of line-end characters is one line end: only a first line can
    // be empty.
    QTest::newRow("line ends converted twice") << QByteArray(ours).replace("\n", "\r\r\n") << 70 << 20 << "SoundOn"
                                               << "3";
    QTest::newRow("CRLF converted again to LF") << QByteArray(ours).replace("\n", "\r\n\n") << 70 << 20 << "SoundOn"
                                                << "3";
    QTest::newRow("blank line between directives")
        << QByteArray("#Window1Top 5\n\n#Window1Left 9\r\n\r\n\r\n#MySound SoundOff") << 5 << 9 << "SoundOff"
        << "";
    QTest::newRow("first line a run of line ends") << "\r\r\n\n" + ours << 0 << 0 << ""
                                                   << "";
    // A line that is neither a directive nor a comment ends reading, so the later Window1Left 9 is
    // never applied.
    QTest::newRow("other line ends the directives") << QByteArray("#Window1Top 5\nx\n#Window1Left 9\n") << 5 << 0 << ""
                                                    << "";
    // A hash line with no space has no value. It is passed over, and reading goes on to the next
    // line.
    QTest::newRow("hash line without space skipped") << QByteArray("#Window1Top\n#Window1Left 9\n") << 0 << 9 << ""
                                                     << "";
    QTest::newRow("unknown key ignored") << QByteArray("#Colour red\n#Window1Left 9\n") << 0 << 9 << ""
                                         << "";
    QTest::newRow("key must match whole") << QByteArray("#Window1TopX 9\n#Window1 9\n") << 0 << 0 << ""
                                          << "";
    QTest::newRow("keys ignore case") << QByteArray("#window1top 150\n#MYSOUND SoundOff\n") << 150 << 0 << "SoundOff"
                                      << "";
    // Only the first space separates key from value. With "#ScrambleLevel  4" the value is " 4",
    // and Window1Top still reads 150 from " 150".
    QTest::newRow("two spaces keep one in the value")
        << QByteArray("#Window1Top  150\n#ScrambleLevel  4\n") << 150 << 0 << ""
        << " 4";
    QTest::newRow("last occurrence wins")
        << QByteArray("#Window1Left 1\n#Window1Left 2\n#MySound a\n#MySound b\n") << 0 << 2 << "b"
        << "";
    QTest::newRow("negative position") << QByteArray("#Window1Left -350\n") << 0 << -350 << ""
                                       << "";
    QTest::newRow("non-numeric position") << QByteArray("#Window1Top abc\n#Window1Left x12\n") << 0 << 0 << ""
                                          << "";
    // Positions take the leading number and ignore what follows. "12px" gives 12, and "12.9" gives
    // 12.
    QTest::newRow("number then text") << QByteArray("#Window1Top 12px\n") << 12 << 0 << ""
                                      << "";
    QTest::newRow("fraction truncates") << QByteArray("#Window1Top 12.9\n") << 12 << 0 << ""
                                        << "";
    // Out-of-range numbers clamp to the int range: 99999999999 becomes 2147483647 and -99999999999
    // becomes -2147483648.
    QTest::newRow("beyond 32 bits clamps") << QByteArray("#Window1Top 99999999999\n#Window1Left -99999999999\n")
                                           << std::numeric_limits<int>::max() << std::numeric_limits<int>::min() << ""
                                           << "";
    // An empty value stores an empty text, or 0 for a position.
    QTest::newRow("empty values") << QByteArray("#ScrambleLevel \n#MySound \n#Window1Top \n") << 0 << 0 << ""
                                  << "";
    // Whether a value turns the sound on is the caller's decision; the text
    // must reach it exactly as the file has it.
    QTest::newRow("lower-case sound value kept") << QByteArray("#MySound soundon\n") << 0 << 0 << "soundon"
                                                 << "";
    QTest::newRow("trailing space kept") << QByteArray("#MySound SoundOn \n") << 0 << 0 << "SoundOn "
                                         << "";
    QTest::newRow("CRLF does not leak into values")
        << QByteArray("#MySound SoundOn\r\n#ScrambleLevel 3\r\n") << 0 << 0 << "SoundOn"
        << "3";
    // Values are decoded as UTF-8, so the two bytes C3 A9 become one character.
    QTest::newRow("non-ASCII value") << QByteArray("#ScrambleLevel dr\xC3\xA9i\n") << 0 << 0 << ""
                                     << QString::fromUtf8("dr\xC3\xA9i");
}

void TestPreferences::load()
{
    QFETCH(QByteArray, file);
    QFETCH(int, top);
    QFETCH(int, left);
    QFETCH(QString, sound);
    QFETCH(QString, level);

    // Each row's bytes go to disk unchanged, so line ends and stray bytes reach the parser exactly
    // as written.
    QVERIFY(writeAll(m_path, file));
    // Keys a row leaves out are expected at 0 and empty text: what this default-constructed
    // Settings holds before the load.
    Settings s;
    prefModule::loadPrefs(s, m_path);
    compareStored(s, settingsOf(top, left, sound, level));
}

void TestPreferences::unreadableFileGivesDefaults_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("no file") << "tolvanepuzzle.txt";
    QTest::newRow("no folder") << "missing/tolvanepuzzle.txt";
    QTest::newRow("folder in place of the file") << "adir";
    QTest::newRow("no location") << "";
}

void TestPreferences::unreadableFileGivesDefaults()
{
    QFETCH(QString, where);
    // The folder is made for every row so the "folder in place of the file" row finds one at its
    // path.
    QVERIFY(QDir(m_dir.path()).mkpath("adir"));
    // An empty row gives a null path rather than the temporary folder itself.
    const QString path = where.isEmpty() ? QString() : m_dir.filePath(where);

    // One empty slot is already present, so the check can see whether a failed read appended
    // anything.
    QList<directiveClass> directives(1);
    QVERIFY(!prefModule::extractDirectives(path, directives));
    QCOMPARE(directives.size(), 1);

    Settings s = untouched();
    prefModule::loadPrefs(s, path);
    // Every field changes from the untouched values, showing that defaults are applied in full
    // when the file cannot be read.
    compareStored(s, settingsOf(70, 20, "SoundOn", "3"));
}

void TestPreferences::extractDirectivesAppendsAfterEmptySlot()
{
    // Names are lowercased and cut at the first space, and the text after that space is kept
    // whole. So "#Odd Key: x" gives name "odd" and text "Key: x". "#MySound" has no space and adds
    // nothing, and the apostrophe line is skipped.
    QVERIFY(writeAll(m_path, "'note\n#Window1Top  70 \n#MySound\n#Odd Key: x\n"));
    QList<directiveClass> directives(1);
    QVERIFY(prefModule::extractDirectives(m_path, directives));
    QCOMPARE(directives.size(), 3);
    // The slot present before the call stays first and empty. New directives are appended after
    // it.
    QVERIFY(directives[0].name.isEmpty() && directives[0].text.isEmpty());
    QCOMPARE(directives[1].name, "window1top");
    QCOMPARE(directives[1].text, " 70 ");
    QCOMPARE(directives[2].name, "odd");
    QCOMPARE(directives[2].text, "Key: x");
}

void TestPreferences::readingLetsNoEventIn()
{
    QVERIFY(writeAll(m_path, OurFile));
    // A few kilobytes at most, read before the main window exists: nothing
    // else runs in the middle of it.
    bool ranDuringLoad = false;
    // A zero-delay timer fires only when the event loop runs. If loadPrefs processed events, the
    // flag would be set.
    QTimer::singleShot(0, this, [&] { ranDuringLoad = true; });
    Settings s;
    prefModule::loadPrefs(s, m_path);
    QVERIFY(!ranDuringLoad);
    // Confirms the load really read the file, so the timer check means something.
    QCOMPARE(s.ScrambleLevel, QStringLiteral("3"));
}

void TestPreferences::oversizedOrBinaryFilesEndQuietly_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("top");

    QByteArray manyComments;
    // 300000 lines of 14 bytes put 4,200,000 bytes ahead of the directive. Top staying 0 shows
    // reading stops at a byte limit before it.
    for (int i = 0; i < 300000; ++i)
        manyComments += "'comment line\n";
    QTest::newRow("directive beyond the byte cap") << manyComments + "#Window1Top 9\n" << 0;

    QByteArray manyDirectives;
    // Line i sets Window1Top to i. The last value applied is therefore the number of lines read,
    // which the row expects to equal MaxLines.
    for (int i = 1; i <= 20000; ++i)
        manyDirectives += "#Window1Top " + QByteArray::number(i) + "\n";
    QTest::newRow("directives beyond the line cap") << manyDirectives << prefModule::MaxLines;

    // 13 bytes followed by 3 MiB of sevens with no line end. The whole line is dropped, not
    // clamped, so top stays 0.
    QTest::newRow("one huge line") << "#Window1Top 5" + QByteArray(3 * 1024 * 1024, '7') << 0;
    // The directive before the huge line still applies; only Window1Top is checked.
    QTest::newRow("huge line then more") << "#Window1Top 5\n#MySound " + QByteArray(3 * 1024 * 1024, 'x')
                                                + "\n#Window1Left 1\n"
                                         << 5;

    // The explicit length of 25 keeps the embedded NUL and the bytes after it. A plain C string
    // would stop at the NUL.
    QByteArray binary("#Window1Top 5\0\xFF\xFE\x80garbage\n", 25);
    // A fixed seed gives the same random bytes on every run, so a failure repeats.
    QRandomGenerator rng(7);
    for (int i = 0; i < 4096; ++i)
        binary += char(rng.bounded(256));
    // The value "5" is followed by a NUL and other bytes. Like "12px", it still yields its leading
    // number.
    QTest::newRow("binary after a directive") << binary << 5;
    // The first line is not a directive, so reading ends before anything is applied.
    QTest::newRow("binary from the start") << "\x7F"
                                              "ELF\x02\x01"
                                                  + binary
                                           << 0;
}

void TestPreferences::oversizedOrBinaryFilesEndQuietly()
{
    QFETCH(QByteArray, file);
    QFETCH(int, top);
    QVERIFY(writeAll(m_path, file));

    QElapsedTimer clock;
    clock.start();
    Settings s;
    prefModule::loadPrefs(s, m_path);
    QCOMPARE(s.Window1Top, top);
    // Each oversized or binary file must finish loading within five seconds.
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
}

void TestPreferences::saveWritesExactBytes_data()
{
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("left");
    QTest::addColumn<QString>("sound");
    QTest::addColumn<QString>("level");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("first run") << 70 << 20 << "SoundOn"
                               << "3" << OurFile;
    // An empty value still gets the space after its key, so the line reads back as an empty value,
    // not as a skipped hash line.
    QTest::newRow("empty level keeps its space")
        << 0 << -350 << "SoundOff"
        << "" << QByteArray("#Window1Top 0\n#Window1Left -350\n#MySound SoundOff\n#ScrambleLevel \n");
    // Extreme numbers and values with leading or trailing spaces are written exactly as held.
    QTest::newRow("values written unchanged")
        << std::numeric_limits<int>::min() << std::numeric_limits<int>::max() << "SoundOn "
        << " 4"
        << QByteArray("#Window1Top -2147483648\n#Window1Left 2147483647\n"
                      "#MySound SoundOn \n#ScrambleLevel  4\n");
}

void TestPreferences::saveWritesExactBytes()
{
    QFETCH(int, top);
    QFETCH(int, left);
    QFETCH(QString, sound);
    QFETCH(QString, level);
    QFETCH(QByteArray, bytes);

    const Settings saved = settingsOf(top, left, sound, level);
    prefModule::savePrefs(saved, m_path);
    QCOMPARE(readAll(m_path), bytes);

    // What the program writes, it reads back the same.
    Settings reread;
    // Loading the bytes just written must give back every saved field. This ties the writer's
    // format to the reader's rules.
    prefModule::loadPrefs(reread, m_path);
    compareStored(reread, saved);
}

void TestPreferences::saveDropsEverythingElse()
{
    // Comments, unknown keys, a blank line and other text are all replaced. Only the four
    // directives remain afterwards.
    QVERIFY(writeAll(m_path, "'my notes\n#Colour red\n#Window1Top 1\n\nleft over text\n"));
    prefModule::savePrefs(settingsOf(70, 20, "SoundOn", "3"), m_path);
    QCOMPARE(readAll(m_path), OurFile);
    // Nothing is left behind beside it either.
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), QStringList{"tolvanepuzzle.txt"});
}

void TestPreferences::unsaveableLocationsFailSilently_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("a file in place of the folder") << "afile/tolvanepuzzle.txt";
    QTest::newRow("folder in place of the file") << "adir";
    QTest::newRow("no location") << "";
}

void TestPreferences::unsaveableLocationsFailSilently()
{
    QFETCH(QString, where);
    QVERIFY(QDir(m_dir.path()).mkpath("adir"));
    // A regular file named afile makes "afile/tolvanepuzzle.txt" impossible to create as a path.
    QVERIFY(writeAll(m_dir.filePath("afile"), "mine\n"));
    // afile is removed when this case ends. Other cases list the shared folder's files and expect
    // only the preferences file there.
    const auto removeFile = qScopeGuard([this] { QFile::remove(m_dir.filePath("afile")); });
    const QString path = where.isEmpty() ? QString() : m_dir.filePath(where);
    // Snapshot of the folder, to show the failed save created and removed nothing.
    const QStringList before = QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    prefModule::savePrefs(settingsOf(70, 20, "SoundOn", "3"), path);

    QCOMPARE(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    QVERIFY(QFileInfo(m_dir.filePath("adir")).isDir());
    QCOMPARE(readAll(m_dir.filePath("afile")), QByteArray("mine\n"));
}

// The configuration folder was made at start-up and removed while the
// program ran: the save at quit makes it again rather than lose the settings.
void TestPreferences::saveMakesAMissingFolder_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("removed");
    QTest::newRow("its folder removed") << "config/tolvanepuzzle.txt"
                                        << "config";
    QTest::newRow("the folder above removed too") << "home/.config/tolvanepuzzle.txt"
                                                  << "home";
}

void TestPreferences::saveMakesAMissingFolder()
{
    QFETCH(QString, where);
    QFETCH(QString, removed);
    const QString path = m_dir.filePath(where);
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QVERIFY(writeAll(path, "#Window1Top 1\n"));
    // For the second row this removes home and .config, so the save has to make two folder levels
    // again.
    QVERIFY(QDir(m_dir.filePath(removed)).removeRecursively());

    prefModule::savePrefs(settingsOf(70, 20, "SoundOn", "3"), path);
    QCOMPARE(readAll(path), OurFile);
}

void TestPreferences::saveFailingHalfWayKeepsOldFile()
{
    // The 15-byte first line fits under the limit; the second line does not.
    const QByteArray old = "#Window1Top 1\n#Window1Left 2\n#MySound SoundOff\n#ScrambleLevel 9\n";
    QVERIFY(writeAll(m_path, old));

    // Let the process write only 20 bytes to any file, as a full disk would:
    // the new text breaks off after its first line.
    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Exceeding the file size limit raises SIGXFSZ, which ends the process by default. Ignoring it
    // turns the overrun into a failed write.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tight = saved;
    tight.rlim_cur = 20;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &tight), 0);
    prefModule::savePrefs(settingsOf(70, 20, "SoundOn", "3"), m_path);
    // The limit and the handler are restored before any check. A failing QCOMPARE returns at once
    // and would otherwise leave the 20-byte limit on later writes.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    QCOMPARE(readAll(m_path), old);
    // A failed save leaves no partial temporary file beside the original.
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), QStringList{"tolvanepuzzle.txt"});
}

void TestPreferences::prefsFileInConfigFolder()
{
    // A configuration folder that does not exist yet, as on a fresh account.
    const QString config = m_dir.filePath("home/.config");
    // The variable is restored before any check, so a failing comparison cannot leave it changed
    // for later tests.
    const QByteArray previous = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
    const QString path = prefModule::prefsFilePath();
    if (previous.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", previous);

    QCOMPARE(path, config + "/tolvanepuzzle.txt");
    // Asking for the path also creates the missing configuration folder.
    QVERIFY(QFileInfo(config).isDir());
}

// A core application without GUI is enough, and it still provides the event loop the timer test
// relies on.
QTEST_GUILESS_MAIN(TestPreferences)
#include "test_preferences.moc"
