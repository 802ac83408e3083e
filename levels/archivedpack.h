#pragma once

#include <QString>

namespace glimbo {

class Prompter;
class StagedInstall;

// A pack archive chosen for Install Game Pack, checked whole and only then unpacked: its list
// file, levels and pictures, into the install's own folder beside the packs, from where the
// install goes on as for a chosen pack folder. The reading runs while the game's windows keep
// answering.
class ArchivedPack
{
public:
    ArchivedPack(const QString &archivePath, StagedInstall &stage, Prompter &prompter);

    // False when the archive was refused; the player was told why, and nothing was written.
    bool ready() const { return m_ready; }
    // The unpacked list file.
    const QString &listFile() const { return m_listFile; }
    // The files of the archive that are no part of the pack, for the install's message; empty
    // when there are none.
    const QString &leftOut() const { return m_leftOut; }

private:
    QString m_listFile;
    QString m_leftOut;
    bool m_ready = false;
};

} // namespace glimbo
