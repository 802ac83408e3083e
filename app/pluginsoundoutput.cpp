/*
 * Puts off loading the sound module until a clip is played or load() is called, then hands clips
 * to the output its factory makes. One attempt is made per object: its outcome stays in m_output,
 * and while that is null play() drops the clip.
 */
#include "pluginsoundoutput.h"

#include "soundlog.h"
#include "soundplugin.h"

#include <QDir>
#include <QPluginLoader>

namespace glimbo {

PluginSoundOutput::PluginSoundOutput(QString moduleFolder) : m_folder(std::move(moduleFolder))
{
}

// The module stays loaded to the end of the program: its code runs the output's destructor.
PluginSoundOutput::~PluginSoundOutput() = default;

bool PluginSoundOutput::load()
{
    if (m_tried)
        return m_output != nullptr;
    // Set before the attempt, so a failure is neither tried nor warned of again at the next clip.
    m_tried = true;
    const QString path = m_folder + QStringLiteral("/glimbo_sound");
    // The path has no suffix: QPluginLoader tries the platform's own, such as ".so".
    QPluginLoader module(path);
    QObject *root = module.instance();
    if (!root) {
        qCWarning(lcSound).noquote()
            << "The game plays no sound: its sound module can't be loaded from"
            << QDir::toNativeSeparators(path) + QStringLiteral(":") << module.errorString();
        return false;
    }
    auto *factory = qobject_cast<SoundOutputFactory *>(root);
    if (!factory) {
        qCWarning(lcSound).noquote()
            << "The game plays no sound:" << QDir::toNativeSeparators(module.fileName())
            << "is not its sound module: it offers no" << GlimboSoundOutputFactory_iid;
        return false;
    }
    m_output = factory->createOutput();
    qCDebug(lcSound).noquote() << "Sound module loaded from"
                               << QDir::toNativeSeparators(module.fileName());
    return m_output != nullptr;
}

void PluginSoundOutput::play(Clip clip, const QByteArray &waveClip)
{
    if (load())
        m_output->play(clip, waveClip);
}

} // namespace glimbo
