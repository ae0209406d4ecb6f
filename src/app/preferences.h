// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The preferences file: the window position, the sound setting and the
// scramble level, kept between runs in a small text file of directives
// ("#Key value" lines) in the user's configuration folder.

#include "core/settings.h"

#include <QList>
#include <QString>

// One "#key value" line as read: the key lower-cased, the value untouched.
struct directiveClass
{
    QString name;
    QString text;
};

namespace prefModule {

// Reading stops after this many lines or bytes: a preferences file holds four
// lines, so anything near these sizes is not one of ours, and a start-up must
// not hang on it.
inline constexpr int MaxLines = 4096;
inline constexpr qint64 MaxBytes = 1024 * 1024;

// "tolvanepuzzle.txt" in the user's configuration folder, which is created if
// missing; empty when there is no such folder and none can be made.
QString prefsFilePath();

// Appends the directives of the file at `path` to `gDirectives`, in file
// order. True when the file could be opened, whatever it held; false when
// `path` is empty or the file cannot be read. Only a regular file (or a link
// to one) is opened: a FIFO, socket, device or folder there cannot be.
bool extractDirectives(const QString &path, QList<directiveClass> &gDirectives);

// The same for the file's bytes. A run of CR and LF characters ends one
// line, so the only empty line is a first one. Reading ends at the first
// line that starts with neither "#" nor "'" (an empty first line included).
void readDirectives(const QByteArray &data, QList<directiveClass> &gDirectives);

// Applies the directives from index 1 on, in order, to the four stored
// settings; other keys are ignored and the last occurrence of a key wins.
void applyDirectives(Settings &settings, const QList<directiveClass> &gDirectives);

// Sets Window1Top, Window1Left, MySound and ScrambleLevel from the file.
// Only a file that cannot be opened gives the defaults (70, 20, "SoundOn",
// "3"); keys that an opened file lacks are left as they were.
void loadPrefs(Settings &settings, const QString &path);

// The four lines savePrefs writes.
QByteArray prefsText(const Settings &settings);

// Replaces the file with exactly the four directives. The new text goes to a
// file beside the old one and takes its place only once fully written, so a
// save that fails or is killed keeps the previous file; the temporary files
// an earlier killed save left there are removed. Only a regular file, or the
// regular file a link points at, is replaced, and a missing one created
// (with its folder, should that have gone while the program ran):
// anything else at `path` is left as it is and nothing is saved. Failures are
// silent.
void savePrefs(const Settings &settings, const QString &path);

} // namespace prefModule
