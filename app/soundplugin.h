#pragma once

#include "soundeffects.h"

#include <QtPlugin>

#include <memory>

namespace glimbo {

// What the sound module offers the game: its sound output. The loader asks the module for this
// interface by its id, so a file of that name that is some other plugin, or one built for an
// older output, is turned down with a reason instead of being called.
class SoundOutputFactory
{
    Q_DISABLE_COPY(SoundOutputFactory)
public:
    SoundOutputFactory() = default;
    virtual ~SoundOutputFactory() = default;
    virtual std::unique_ptr<SoundOutput> createOutput() = 0;
};

} // namespace glimbo

#define GlimboSoundOutputFactory_iid "io.github.glimbo.Glimbo.SoundOutputFactory/1"
Q_DECLARE_INTERFACE(glimbo::SoundOutputFactory, GlimboSoundOutputFactory_iid)
