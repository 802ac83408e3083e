#include "qtsoundoutput.h"

// The one entry point of the glimbo_sound module.
extern "C" Q_DECL_EXPORT glimbo::SoundOutput *glimbo_create_sound_output()
{
    return new glimbo::QtSoundOutput;
}
