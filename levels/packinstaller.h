#pragma once

#include "prompter.h"

#include <QString>

namespace glimbo {

class FileChoosers;
class FocusKeeper;

// Installs a game pack from the folder its maker put it in: the level files and pictures beside
// the chosen list file go into a pack folder beside the program, then the list file goes beside
// the program.
class PackInstaller
{
public:
    PackInstaller(QString programFolder, FileChoosers &choosers, FocusKeeper &focus,
                  Prompter &prompter);

    // The "Install Game Pack" press.
    void install();

    // Copies the files into the folder, asking before one of the same name is replaced.
    // A failed copy is told and the others still run; Cancel ends this copy.
    void copyFiles(const QStringList &sources, const QString &destinationFolder);

private:
    QString m_programFolder;
    FileChoosers &m_choosers;
    FocusKeeper &m_focus;
    Prompter &m_prompter;
};

} // namespace glimbo
