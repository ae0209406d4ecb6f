// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The preferences file's place on disk, looked at before it is touched: the
// path is the user's to point anywhere (a link into a dotfiles folder, by
// mistake a FIFO or a device), and neither the start-up nor the save may
// hang on it or write over what is not a file.

#include <QString>

#include <functional>

class QFile;
class QByteArray;

namespace prefsFile {

// Opens `path` for reading when it is a regular file or a link to one; true
// when `file` is then open. A FIFO, socket, device or folder, a dangling
// link or a missing file leaves `file` closed and gives false, without
// blocking: a FIFO with no writer would otherwise hold the open for good.
bool openRegularFile(QFile &file, const QString &path);

// What a save would replace at `path`.
enum class Target {
    Nothing,     // no entry at all: the first save creates the file
    RegularFile, // a regular file, or a link that ends at one
    Other,       // anything else, a dangling link included: left alone
};
Target saveTarget(const QString &path);

// Removes the temporary files beside `finalPath` that a save killed between
// naming its new text and renaming it left behind. Only regular files of
// ours named like the save's temporary file ("name.XXXXXX", six letters or
// digits) whose content `isOurs` accepts are removed, so a user's own
// "name.backup" survives unless it is a byte-for-byte copy of what the
// program writes.
void removeLeftoverTemporaries(const QString &finalPath, const std::function<bool(const QByteArray &)> &isOurs);

} // namespace prefsFile
