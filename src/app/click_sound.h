#pragma once
// The loaded click as the key click sees it. The real one plays through the
// audio system; tests put in one that needs no sound device.

#include <QObject>

class ClickSound : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Starts the click from the beginning, also when it is already playing.
    virtual void play() = 0;
    virtual bool isPlaying() const = 0;
    // Still decoding: a play() asked for now starts once that is done.
    virtual bool isLoading() const = 0;
    // The sound can never play: the audio system refused the file.
    virtual bool hasFailed() const = 0;
    // Somewhere to play to. Without an output the audio system may claim to
    // be playing forever, so nobody should wait on it.
    virtual bool hasOutput() const = 0;
    // How long one click lasts.
    virtual int lengthMs() const = 0;

signals:
    // Playing started or stopped, or loading finished or failed.
    void stateChanged();
};
