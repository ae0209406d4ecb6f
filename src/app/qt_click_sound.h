#pragma once
// The click played through the audio system, and where its file is found.

#include "app/click_sound.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QSoundEffect;

class QtClickSound final : public ClickSound
{
    Q_OBJECT

public:
    QtClickSound(const QString &wavPath, int lengthMs);

    void play() override;
    bool isPlaying() const override;
    bool isLoading() const override;
    bool hasFailed() const override;
    bool hasOutput() const override;
    int lengthMs() const override;

private:
    QSoundEffect *m_effect; // child
    int m_lengthMs;
};

namespace keyClickFile {

// Where "keyclick.wav" may be, most likely first: beside the binary in the
// build tree, the configured install folder, then relative to an installed
// binary that was moved with its prefix.
QStringList candidates();

// The first candidate that exists; empty if none does.
QString find();

// The playing time of a PCM or float WAV file, from its header; nothing when
// the file cannot be read or is not such a file.
std::optional<int> wavLengthMs(const QString &path);

// The click from `path`, or nullptr when the file is missing or not a WAV the
// audio system can play.
std::unique_ptr<ClickSound> open(const QString &path);

// The shipped click, as the program loads it: find() then open().
std::unique_ptr<ClickSound> openShipped();

} // namespace keyClickFile
