#include "app/preferences.h"

#include "core/text_number.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>

namespace prefModule {

namespace {

const QLatin1StringView FileName("tolvanepuzzle.txt");

// Loading runs while the application is already open; let it breathe between
// lines. Without an application object there is nothing to process.
void yieldToEvents()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

// Splits the next line off `data` starting at `pos`, accepting "\n", "\r\n"
// and a lone "\r" as its end, and moves `pos` past the terminator.
QByteArray nextLine(const QByteArray &data, qsizetype &pos)
{
    const qsizetype start = pos;
    while (pos < data.size() && data[pos] != '\n' && data[pos] != '\r')
        ++pos;
    const QByteArray line = data.mid(start, pos - start);
    if (pos < data.size()) {
        if (data[pos] == '\r' && pos + 1 < data.size() && data[pos + 1] == '\n')
            ++pos;
        ++pos;
    }
    return line;
}

bool isKey(const QString &name, QLatin1StringView key)
{
    return name.compare(key, Qt::CaseInsensitive) == 0;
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
    if (path.isEmpty())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;

    // One more byte than the cap tells a file that is exactly the cap from one
    // that goes on; the line cut by the cap is then dropped unread.
    QByteArray data = file.read(MaxBytes + 1);
    file.close();
    const bool cut = data.size() > MaxBytes;
    if (cut) {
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
        yieldToEvents();
    }
    return true;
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
        yieldToEvents();
    }
}

void savePrefs(const Settings &settings, const QString &path)
{
    if (path.isEmpty())
        return;
    const QString text = QLatin1String("#Window1Top ") + QString::number(settings.Window1Top)
                         + QLatin1String("\n#Window1Left ") + QString::number(settings.Window1Left)
                         + QLatin1String("\n#MySound ") + settings.MySound
                         + QLatin1String("\n#ScrambleLevel ") + settings.ScrambleLevel
                         + QLatin1Char('\n');
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    const QByteArray bytes = text.toUtf8();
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
