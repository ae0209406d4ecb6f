// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application's version, taken from the CMake project version.

#include "core/build_config.h"

#include <QString>
#include <QSysInfo>

namespace appVersion {
inline constexpr int MajorVersion = build::MajorVersion;
inline constexpr int MinorVersion = build::MinorVersion;
inline constexpr int BugVersion = build::BugVersion;

inline QString ShortVersion()
{
    return QString::fromLatin1(build::ShortVersion);
}

// The short version and the processor it was built for, e.g. "1.2.0 x86_64".
inline QString LongVersion()
{
    return ShortVersion() + QLatin1Char(' ') + QSysInfo::buildCpuArchitecture();
}
} // namespace appVersion
