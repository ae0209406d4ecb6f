// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/prefs_file.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace prefsFile {

namespace {

// A leftover holds the four short lines; anything much larger is not one.
constexpr qint64 MaxLeftoverBytes = 64 * 1024;

bool isTemporarySuffix(QStringView suffix)
{
    return suffix.size() == 6 && std::all_of(suffix.begin(), suffix.end(), [](QChar c) {
               return c.unicode() < 128 && c.isLetterOrNumber();
           });
}

// Takes over `fd` when it is an open regular file; closes it otherwise.
bool adoptRegularFile(QFile &file, int fd)
{
    struct stat st = {};
    // The entry may have been swapped between the look and the open.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)
        && file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return true;
    ::close(fd);
    return false;
}

} // namespace

bool openRegularFile(QFile &file, const QString &path)
{
    if (path.isEmpty())
        return false;
    const QByteArray native = QFile::encodeName(path);
    // Look before opening: opening a device can do something (a tape
    // rewinds, a serial line hangs up) even if nothing is read from it.
    struct stat st = {};
    if (::stat(native.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    return fd >= 0 && adoptRegularFile(file, fd);
}

Target saveTarget(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat st = {};
    if (::lstat(native.constData(), &st) != 0)
        return errno == ENOENT ? Target::Nothing : Target::Other;
    if (S_ISREG(st.st_mode))
        return Target::RegularFile;
    if (S_ISLNK(st.st_mode) && ::stat(native.constData(), &st) == 0 && S_ISREG(st.st_mode))
        return Target::RegularFile;
    return Target::Other;
}

void removeLeftoverTemporaries(const QString &finalPath, const std::function<bool(const QByteArray &)> &isOurs)
{
    const QFileInfo final(finalPath);
    const QDir folder = final.absoluteDir();
    const QString prefix = final.fileName() + QLatin1Char('.');
    const QStringList candidates = folder.entryList({prefix + QStringLiteral("??????")},
                                                    QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString &name : candidates) {
        if (!isTemporarySuffix(QStringView(name).mid(prefix.size())))
            continue;
        const QString path = folder.filePath(name);
        const QByteArray native = QFile::encodeName(path);
        struct stat st = {};
        if (::lstat(native.constData(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()
            || st.st_size > MaxLeftoverBytes)
            continue;
        const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
        QFile file;
        if (fd < 0 || !adoptRegularFile(file, fd))
            continue;
        const QByteArray content = file.read(MaxLeftoverBytes + 1);
        file.close();
        if (isOurs(content))
            QFile::remove(path);
    }
}

} // namespace prefsFile
