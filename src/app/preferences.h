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
// `path` is empty or the file cannot be read. Reading ends at the first line
// that starts with neither "#" nor "'" (an empty line included).
bool extractDirectives(const QString &path, QList<directiveClass> &gDirectives);

// Sets Window1Top, Window1Left, MySound and ScrambleLevel from the file.
// Only a file that cannot be opened gives the defaults (70, 20, "SoundOn",
// "3"); keys that an opened file lacks are left as they were.
void loadPrefs(Settings &settings, const QString &path);

// Replaces the file with exactly the four directives. The new text goes to a
// file beside the old one and takes its place only once fully written, so a
// save that fails keeps the previous file. Failures are silent.
void savePrefs(const Settings &settings, const QString &path);

} // namespace prefModule
