#pragma once

#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace glimbo {

class FileChoosers;
class Prompter;

// A pack archive chosen for Install Game Pack, unpacked for the time of one install. The
// archive is checked whole, and only then are its list file, levels and pictures unpacked,
// into a private folder inside the destination's file system, where a refusal leaves nothing
// and the copies into place need no room elsewhere. The chooser meanwhile names the unpacked
// list file, and the install goes on as for a chosen pack folder. When it is gone, the folder
// is removed and the chooser names the archive again.
class ArchivedPack
{
public:
    // The archive is chosenDir + chosenFile; destination: the folder the pack installs into.
    ArchivedPack(FileChoosers &choosers, const QString &destination, Prompter &prompter);
    ~ArchivedPack();
    ArchivedPack(const ArchivedPack &) = delete;
    ArchivedPack &operator=(const ArchivedPack &) = delete;

    // False when the archive was refused; the player was told why, and nothing was written.
    bool ready() const { return m_ready; }
    // The files of the archive that are no part of the pack, for the install's message; empty
    // when there are none.
    const QString &leftOut() const { return m_leftOut; }

private:
    FileChoosers &m_choosers;
    QString m_chosenDir;
    QString m_chosenFile;
    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_leftOut;
    bool m_ready = false;
};

} // namespace glimbo
