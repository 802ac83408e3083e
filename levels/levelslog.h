#pragma once

#include <QLoggingCategory>

namespace glimbo {

// Levels that don't load, border pictures found nowhere, pack lists that can't be read: what
// leaves a player looking at a board without knowing why. Quiet unless QT_LOGGING_RULES turns
// them on ('glimbo.levels.warning=true', or 'glimbo.*=true' for every step too).
Q_DECLARE_LOGGING_CATEGORY(lcLevels)
// Each file the pack installer could not copy, and a pack that brings no levels.
Q_DECLARE_LOGGING_CATEGORY(lcInstall)

} // namespace glimbo
