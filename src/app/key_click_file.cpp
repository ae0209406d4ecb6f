// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/key_click_file.h"

#include "core/build_config.h"
#include "sound/pulse_click_sound.h"
#include "sound/wav_clip.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace keyClickFile {

namespace {

const QLatin1StringView WavName("keyclick.wav");

} // namespace

QStringList candidates()
{
    const QString appDir = QCoreApplication::applicationDirPath();
    return {appDir + QLatin1String("/resources/") + WavName,
            appDir + QLatin1Char('/') + QLatin1String(build::DataDirFromBinary) + QLatin1Char('/') + WavName,
            QLatin1String(build::InstalledDataDir) + QLatin1Char('/') + WavName};
}

QString find()
{
    for (const QString &path : candidates()) {
        // isFile follows links, and the canonical path resolves links and ".." parts into an
        // absolute path.
        if (QFileInfo(path).isFile())
            return QFileInfo(path).canonicalFilePath();
    }
    return {};
}

std::unique_ptr<ClickSound> open(const QString &path)
{
    // find() returns empty when no candidate exists, so there is no click and the disk is not
    // touched again.
    if (path.isEmpty())
        return nullptr;
    std::optional<wav::Clip> clip = wav::read(path);
    // A file that wav::read cannot turn into a clip gives no click either.
    if (!clip)
        return nullptr;
    return PulseClickSound::open(std::move(*clip));
}

std::unique_ptr<ClickSound> openShipped()
{
    return open(find());
}

} // namespace keyClickFile
