// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the shipped "keyclick.wav" is found, and the click made from it.

#include "sound/click_sound.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace keyClickFile {

// Where "keyclick.wav" may be, most likely first: beside the binary in the
// build tree, relative to an installed binary (so a package, a DESTDIR or a
// moved prefix finds its own copy, not another installation's), then the
// configured install folder.
QStringList candidates();

// The first candidate that exists; empty if none does.
QString find();

// The click from `path` on the audio server, or nullptr when the file is
// missing, not a sane click, or in a format no server plays. Whether a
// server is there now does not matter: the click connects by itself.
std::unique_ptr<ClickSound> open(const QString &path);

// The shipped click, as the program loads it: find() then open().
std::unique_ptr<ClickSound> openShipped();

} // namespace keyClickFile
