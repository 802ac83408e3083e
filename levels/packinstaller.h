#pragma once

#include "prompter.h"

#include <QString>
#include <QStringList>

namespace glimbo {

class FileChoosers;
class FocusKeeper;

// The title of every message of an install, the archive's refusals too.
QString InstallTitle();

// Installs a game pack from the folder its maker put it in: the level files and pictures beside
// the chosen list file go into a pack folder, then the list file goes beside that folder. The
// pack goes into the program folder where the game may write there, else into the player's own
// folder.
class PackInstaller
{
public:
    // playerFolder "": packs go into the program folder whatever it allows.
    PackInstaller(QString programFolder, QString playerFolder, FileChoosers &choosers,
                  FocusKeeper &focus, Prompter &prompter);

    // The "Install Game Pack" press.
    void install();

    // The folder a pack is installed into now (WritableGameFolder).
    QString installFolder() const;

    // Installs the pack whose list file is listFile into the folder destination: its levels and
    // pictures into destination/NAME, the list file into destination. A file of the same name
    // is replaced only when the user agrees; "Yes to All" answers every later question of the
    // install, Cancel ends it. A failed copy is told and the others still run. An install that
    // put every file in place ends with one message: where the pack went, its name and levels,
    // and that the New Game menu lists it from the next start. True for such an install.
    // note: a paragraph of its own for that message (the files an archive left out).
    bool installPack(const QString &listFile, const QString &destination,
                     const QString &note = QString());

private:
    struct Copy;
    QString m_programFolder;
    QString m_playerFolder;
    FileChoosers &m_choosers;
    FocusKeeper &m_focus;
    Prompter &m_prompter;
};

} // namespace glimbo
