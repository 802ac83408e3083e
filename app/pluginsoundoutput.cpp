#include "pluginsoundoutput.h"

#include <QLibrary>

namespace glimbo {

using CreateSoundOutput = SoundOutput *(*)();

PluginSoundOutput::PluginSoundOutput(QString moduleFolder) : m_folder(std::move(moduleFolder))
{
}

// The module stays loaded to the end of the program: its code runs the output's destructor.
PluginSoundOutput::~PluginSoundOutput() = default;

bool PluginSoundOutput::load()
{
    if (!m_tried) {
        m_tried = true;
        QLibrary module(m_folder + QStringLiteral("/glimbo_sound"));
        if (auto create = reinterpret_cast<CreateSoundOutput>(
                module.resolve("glimbo_create_sound_output")))
            m_output.reset(create());
    }
    return m_output != nullptr;
}

void PluginSoundOutput::play(Clip clip, const QByteArray &waveClip)
{
    if (load())
        m_output->play(clip, waveClip);
}

} // namespace glimbo
