/*
 * Gives the logging categories declared in the header their definitions.
 */
#include "gamelog.h"

namespace glimbo {

// QtWarningMsg keeps info as well as debug messages off until a rule enables them.
Q_LOGGING_CATEGORY(lcSound, "glimbo.sound", QtWarningMsg)
Q_LOGGING_CATEGORY(lcLevels, "glimbo.levels", QtWarningMsg)
Q_LOGGING_CATEGORY(lcInstall, "glimbo.install", QtWarningMsg)
Q_LOGGING_CATEGORY(lcEditor, "glimbo.editor", QtWarningMsg)
Q_LOGGING_CATEGORY(lcWindows, "glimbo.windows", QtWarningMsg)

} // namespace glimbo
