#pragma once

#include "prompter.h"

#include <QString>

class QTimer;
class QWidget;

namespace glimbo {

class FileChoosers;

// Installs a game pack from the folder its maker put it in: the level files beside the chosen
// list file go into a pack folder beside the program, then the list file goes beside the program.
class PackInstaller
{
public:
    PackInstaller(QString programFolder, FileChoosers &choosers, QTimer &timer1,
                  Prompter &prompter);
    void setOwner(QWidget *owner) { m_owner = owner; }

    // The "Install Game Pack" press.
    void install();

    // Copies the files into the folder, asking before one of the same name is replaced.
    // A failed copy is told and the others still run; Cancel ends this copy.
    void copyFiles(const QStringList &sources, const QString &destinationFolder);

private:
    QString m_programFolder;
    FileChoosers &m_choosers;
    QTimer &m_timer1;
    Prompter &m_prompter;
    QWidget *m_owner = nullptr;
};

} // namespace glimbo
