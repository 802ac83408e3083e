#pragma once

#include <QString>

namespace glimbo {

// Where the game's own files are, found from the executable's folder.
struct InstallFolders
{
    QString program; // the program folder: the shipped pack, the pack maker's guide
    QString modules; // the sound module
};

// An installed game keeps its data and its module where the install rules put them, at fixed
// paths from the executable (a Debian package: /usr/games, /usr/share/games/glimbo and
// /usr/lib/games/glimbo). The build and a copy of the game keep everything beside the
// executable.
InstallFolders FindInstallFolders(const QString &executableFolder,
                                  const QString &dataFromExecutable,
                                  const QString &modulesFromExecutable);
// The same with the paths of this build's install rules.
InstallFolders FindInstallFolders(const QString &executableFolder);

// The player's own folder for packs, in the XDG data home (~/.local/share/glimbo).
QString PlayerDataFolder();

} // namespace glimbo
