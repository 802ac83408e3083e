#include "gamefolders.h"

#include <QDir>
#include <QFileInfo>

namespace glimbo {

QString WritableGameFolder(const QString &programFolder, const QString &playerFolder)
{
    // isWritable() asks the system (access()), so a read-only mount counts as unwritable even
    // for root.
    if (playerFolder.isEmpty() || QFileInfo(programFolder).isWritable())
        return programFolder;
    // A folder that can't be made is still the place: what is written there fails and is told.
    QDir().mkpath(playerFolder);
    return playerFolder;
}

} // namespace glimbo
