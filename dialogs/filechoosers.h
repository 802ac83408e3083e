#pragma once

#include <QString>

class QObject;

namespace glimbo {

class FileDialogService;

// The four ways the game asks for a file. Each empties chosenDir and chosenFile, shows its dialog
// over the main window and, unless it was cancelled, leaves the folder (ending in "/") and the
// first chosen name there, so that chosenDir + chosenFile is the file's path.
class FileChoosers
{
public:
    FileChoosers(FileDialogService &service, QString programFolder, QObject *owner = nullptr)
        : m_service(service), m_programFolder(std::move(programFolder)), m_owner(owner)
    {
    }
    void setOwner(QObject *owner) { m_owner = owner; }

    void ChooseLevelToOpen();
    void ChooseBorderPicture();
    void ChooseLevelToSave();
    void ChooseGamePack();

    QString chosenFile;
    QString chosenDir;

private:
    // filter: descriptions and their patterns, each after a NUL (FileDialogSettings::filter).
    void choose(bool save, const QString &filter, const QString &title, quint32 flags = 0);

    FileDialogService &m_service;
    QString m_programFolder;
    QObject *m_owner; // the main window the dialogs are centred over
};

} // namespace glimbo
