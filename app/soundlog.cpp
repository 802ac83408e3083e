#include "soundlog.h"

namespace glimbo {

// The game writes no log of its own: its categories stay silent, warnings too, until
// QT_LOGGING_RULES asks for them.
Q_LOGGING_CATEGORY(lcSound, "glimbo.sound", QtCriticalMsg)

} // namespace glimbo
