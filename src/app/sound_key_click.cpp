#include "app/sound_key_click.h"

#include "app/qt_click_sound.h"

#include <QEventLoop>
#include <QTimer>

SoundKeyClick::SoundKeyClick(Loader loader)
    : m_loader(loader ? std::move(loader) : Loader(&keyClickFile::openShipped))
{
}

ClickSound *SoundKeyClick::keyclick()
{
    if (!m_loaded) {
        // Set first: a load that fails is not tried again.
        m_loaded = true;
        m_permaSound = m_loader();
    }
    return m_permaSound.get();
}

void SoundKeyClick::playAndWait()
{
    ClickSound *const sound = keyclick();
    if (!sound || sound->hasFailed() || !sound->hasOutput())
        return;

    // A sound still loading counts as under way: its play() starts once the
    // file is decoded.
    const auto finished = [sound] {
        return sound->hasFailed() || (!sound->isPlaying() && !sound->isLoading());
    };

    QEventLoop loop;
    QTimer bound;
    bound.setSingleShot(true);
    bound.setTimerType(Qt::PreciseTimer);
    QObject::connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
    // Another move may play the same sound while this one waits; this wait
    // then ends when that click has ended, as the sound reports only one end.
    QObject::connect(sound, &ClickSound::stateChanged, &loop, [&loop, finished] {
        if (finished())
            loop.quit();
    });

    sound->play();
    if (finished())
        return;
    bound.start(sound->lengthMs() + WaitSlackMs);
    loop.exec();
}
