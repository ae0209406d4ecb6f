// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help and patterns texts as the program ships them, compiled in from
// resources/help.txt and resources/patterns.txt.

#include <QString>

namespace infoTexts {
QString help();
QString patterns();
} // namespace infoTexts
