#pragma once

#include <QString>

namespace glimbo {

// The folder the game writes to on the player's behalf: where new packs go and where a level
// maker's dialogs start. That is the program folder while the game may write there (the build,
// an install into the player's own folders), else the player's folder (an install for the whole
// system), which is made when it is missing. playerFolder "": the program folder always.
QString WritableGameFolder(const QString &programFolder, const QString &playerFolder);

} // namespace glimbo
