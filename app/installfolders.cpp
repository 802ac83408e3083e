#include "installfolders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace glimbo {

InstallFolders FindInstallFolders(const QString &executableFolder,
                                  const QString &dataFromExecutable,
                                  const QString &modulesFromExecutable)
{
    const QDir here(executableFolder);
    const QString installed = QDir::cleanPath(here.filePath(dataFromExecutable));
    // Nothing of the build's lies at the install's data path from the executable, so the data
    // folder that is there tells an installed game.
    if (!QFileInfo(installed).isDir())
        return {executableFolder, executableFolder};
    return {installed, QDir::cleanPath(here.filePath(modulesFromExecutable))};
}

InstallFolders FindInstallFolders(const QString &executableFolder)
{
    return FindInstallFolders(executableFolder, QStringLiteral(GLIMBO_DATA_FROM_EXECUTABLE),
                              QStringLiteral(GLIMBO_MODULES_FROM_EXECUTABLE));
}

QString PlayerDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

} // namespace glimbo
