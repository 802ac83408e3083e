#include "soundplugin.h"

#include "qtsoundoutput.h"

#include <QObject>

namespace glimbo {

// The root object of the glimbo_sound module: the game's loader finds it by the interface.
class QtSoundPlugin : public QObject, public SoundOutputFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID GlimboSoundOutputFactory_iid)
    Q_INTERFACES(glimbo::SoundOutputFactory)
public:
    std::unique_ptr<SoundOutput> createOutput() override
    {
        return std::make_unique<QtSoundOutput>();
    }
};

} // namespace glimbo

#include "soundplugin.moc"
