#pragma once

#include "prompter.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace glimbo {

class FileChoosers;
class FocusKeeper;
class StagedInstall;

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

    // What installs killed before their end left in the folders packs are installed in,
    // finished or removed (RecoverInstalls): at the game's start, before the packs are read.
    void recoverInstalls() const;

    // Called before each step of an install that changes a file: a test stops the install
    // there as a kill would.
    void setStep(std::function<void()> step) { m_step = std::move(step); }

    // Installs the pack whose list file is listFile into the folder destination: its levels and
    // pictures into destination/NAME, the list file into destination. A file of the same name
    // is replaced only when the user agrees; "Yes to All" answers every later question of the
    // install, Cancel ends it with nothing changed. A failed copy is told and the others still
    // run. The pack is put together beside the installed ones and put in place at the end,
    // all at once (StagedInstall). An install that put every file in place ends with one
    // message: where the pack went, its name and levels, the listed levels it has no file
    // for, and that the New Game menu lists it from the next start. True for such an install.
    bool installPack(const QString &listFile, const QString &destination);

private:
    struct Copy;
    void installArchive(const QString &archive, const QString &destination);
    // note: a paragraph of its own for the message at the end (the files an archive left out).
    // The files of an unpacked archive are the install's own, and are moved rather than copied.
    bool installPack(const QString &listFile, StagedInstall &stage, const QString &note,
                     bool unpacked);
    std::function<void()> m_step;
    QString m_programFolder;
    QString m_playerFolder;
    FileChoosers &m_choosers;
    FocusKeeper &m_focus;
    Prompter &m_prompter;
};

} // namespace glimbo
