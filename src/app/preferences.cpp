// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/preferences.h"

#include "app/prefs_file.h"
#include "core/text_number.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>

namespace prefModule {

namespace {

const QLatin1StringView FileName("tolvanepuzzle.txt");

bool isLineEnd(char c)
{
    return c == '\n' || c == '\r';
}

// Splits the next line off `data` starting at `pos` and moves `pos` past its
// end. Any run of CR and LF characters is one line end: a file whose line
// ends went through a conversion twice has "\r\r\n" after every line, and
// that must not read as an empty line that ends the directives.
QByteArray nextLine(const QByteArray &data, qsizetype &pos)
{
    const qsizetype start = pos;
    while (pos < data.size() && !isLineEnd(data[pos]))
        ++pos;
    const QByteArray line = data.mid(start, pos - start);
    while (pos < data.size() && isLineEnd(data[pos]))
        ++pos;
    return line;
}

bool isKey(const QString &name, QLatin1StringView key)
{
    return name.compare(key, Qt::CaseInsensitive) == 0;
}

void parseDirectives(QByteArray data, QList<directiveClass> &gDirectives)
{
    // Past the cap, the line the cap cuts is dropped unread.
    if (data.size() > MaxBytes) {
        data.truncate(MaxBytes);
        const qsizetype lastEnd = std::max(data.lastIndexOf('\n'), data.lastIndexOf('\r'));
        data.truncate(lastEnd + 1);
    }
    // An editor may have saved the file with a byte-order mark.
    if (data.startsWith("\xEF\xBB\xBF"))
        data.remove(0, 3);

    qsizetype pos = 0;
    for (int lines = 0; pos < data.size() && lines < MaxLines; ++lines) {
        const QString line = QString::fromUtf8(nextLine(data, pos));
        if (!line.startsWith(QLatin1Char('#')) && !line.startsWith(QLatin1Char('\'')))
            break;
        if (line.startsWith(QLatin1Char('#'))) {
            const qsizetype space = line.indexOf(QLatin1Char(' '));
            if (space >= 0)
                gDirectives.append({line.mid(1, space - 1).toLower(), line.mid(space + 1)});
        }
    }
}

void applyTo(Settings &settings, const QList<directiveClass> &gDirectives)
{
    for (qsizetype i = 1; i < gDirectives.size(); ++i) {
        const directiveClass &d = gDirectives[i];
        if (isKey(d.name, QLatin1StringView("Window1Top")))
            settings.Window1Top = textNumber::leadingInt32(d.text);
        else if (isKey(d.name, QLatin1StringView("Window1Left")))
            settings.Window1Left = textNumber::leadingInt32(d.text);
        else if (isKey(d.name, QLatin1StringView("MySound")))
            settings.MySound = d.text;
        else if (isKey(d.name, QLatin1StringView("ScrambleLevel")))
            settings.ScrambleLevel = d.text;
    }
}

// A file the program itself wrote: exactly the four lines savePrefs writes
// for the settings it holds.
bool isPrefsText(const QByteArray &bytes)
{
    QList<directiveClass> directives(1);
    parseDirectives(bytes, directives);
    Settings settings;
    applyTo(settings, directives);
    return bytes == prefsText(settings);
}

} // namespace

QString prefsFilePath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // A fresh account may not have the folder yet; without it every save
    // would be lost and each start would fall back to the defaults.
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return {};
    return folder + QLatin1Char('/') + FileName;
}

bool extractDirectives(const QString &path, QList<directiveClass> &gDirectives)
{
    QFile file;
    if (!prefsFile::openRegularFile(file, path))
        return false;
    // One more byte than the cap tells a file that is exactly the cap from one
    // that goes on.
    const QByteArray data = file.read(MaxBytes + 1);
    file.close();
    readDirectives(data, gDirectives);
    return true;
}

void readDirectives(const QByteArray &data, QList<directiveClass> &gDirectives)
{
    // At most a few kilobytes, read before the main window exists: nothing
    // waits on events meanwhile.
    parseDirectives(data, gDirectives);
}

void loadPrefs(Settings &settings, const QString &path)
{
    // Index 0 stays empty; the file's directives start at index 1.
    QList<directiveClass> gDirectives(1);
    if (!extractDirectives(path, gDirectives)) {
        settings.Window1Top = FirstRunTop;
        settings.Window1Left = FirstRunLeft;
        settings.MySound = QStringLiteral("SoundOn");
        settings.ScrambleLevel = QStringLiteral("3");
        return;
    }
    applyDirectives(settings, gDirectives);
}

void applyDirectives(Settings &settings, const QList<directiveClass> &gDirectives)
{
    applyTo(settings, gDirectives);
}

QByteArray prefsText(const Settings &settings)
{
    const QString text = QLatin1String("#Window1Top ") + QString::number(settings.Window1Top)
                         + QLatin1String("\n#Window1Left ") + QString::number(settings.Window1Left)
                         + QLatin1String("\n#MySound ") + settings.MySound + QLatin1String("\n#ScrambleLevel ")
                         + settings.ScrambleLevel + QLatin1Char('\n');
    return text.toUtf8();
}

void savePrefs(const Settings &settings, const QString &path)
{
    if (path.isEmpty())
        return;
    // The folder was made at start-up, but it may have been removed since
    // (a cleaning tool, the user); without it the settings would be lost.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Only a regular file is replaced: saving over whatever else stands
    // there (a device, a FIFO, a link to either) would rename a file over it.
    const prefsFile::Target target = prefsFile::saveTarget(path);
    if (target == prefsFile::Target::Other)
        return;
    // The new text is renamed into place from a file beside the one it
    // replaces, the link's target when `path` is a link.
    const QString finalPath = target == prefsFile::Target::RegularFile ? QFileInfo(path).canonicalFilePath() : path;
    prefsFile::removeLeftoverTemporaries(finalPath, isPrefsText);

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    const QByteArray bytes = prefsText(settings);
    // commit() does not notice a failure while it flushes the buffer (a full
    // disk would then replace the file with a cut-off copy), so flush first
    // and keep the old file unless every byte went out.
    if (file.write(bytes) != bytes.size() || !file.flush() || file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        return;
    }
    file.commit();
}

} // namespace prefModule
