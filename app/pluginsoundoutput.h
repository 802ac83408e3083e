#pragma once

#include "soundeffects.h"

#include <QString>

#include <memory>

namespace glimbo {

// The game's sound output. Qt Multimedia brings PulseAudio and a row of codec libraries with it;
// they live in the module glimbo_sound, in the module folder, and are loaded at the first clip,
// so start-up pays nothing for sound. Without the module, or without a sound device, every
// clip is skipped; the logging category glimbo.sound says why.
class PluginSoundOutput : public SoundOutput
{
public:
    explicit PluginSoundOutput(QString moduleFolder);
    ~PluginSoundOutput() override;

    void play(Clip clip, const QByteArray &waveClip) override;

    // Loads the module now, if it was not loaded yet; false when there is none to load.
    bool load();

private:
    QString m_folder;
    bool m_tried = false;
    std::unique_ptr<SoundOutput> m_output;
};

} // namespace glimbo
