#pragma once

#include "soundeffects.h"

#include <QString>

#include <future>
#include <memory>

class QThread;

namespace glimbo {

// The game's sound output. Qt Multimedia brings PulseAudio and a row of codec libraries with it;
// they live in the module glimbo_sound, in the module folder, so start-up pays nothing for
// sound. The module, the output it makes and every clip live on a thread of their own: the
// module is loaded and the sound device opened there once the main window is up (prepare), so
// the first clip sounds as soon as every other, and the event thread waits on none of it, nor
// on the opening of a clip's stream. Without the module, or without a sound device, every clip
// is skipped; the logging category glimbo.sound says why.
class PluginSoundOutput : public SoundOutput
{
public:
    explicit PluginSoundOutput(QString moduleFolder);
    ~PluginSoundOutput() override;

    // Hands the clip to the sound thread, which plays it after the clips before it.
    void play(Clip clip, const QByteArray &waveClip) override;

    // Starts the sound thread, which loads the module and opens the device; returns at once.
    // A clip played before that is done waits for it. Once is enough; later calls do nothing.
    void prepare();
    // Loads the module now, if it was not loaded yet, and waits for it; false when there is
    // none to load.
    bool load();

private:
    class Worker;

    QString m_folder;
    std::unique_ptr<QThread> m_thread;
    Worker *m_worker = nullptr; // lives on m_thread, deleted as it ends
    std::shared_future<bool> m_loaded;
};

} // namespace glimbo
