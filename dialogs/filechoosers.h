#pragma once

#include <QString>

#include <functional>

class QObject;

namespace glimbo {

class FileDialogService;

// What a chooser hands back: the folder (ending in "/") and the first chosen name, so that
// chosenDir + chosenFile is the file's path; both empty when the dialog was cancelled.
struct ChosenFile
{
    QString chosenDir;
    QString chosenFile;
    bool none() const { return chosenFile.isEmpty(); }
    QString path() const { return chosenDir + chosenFile; }
};

// The four ways the game asks for a file: each shows its dialog over the main window and
// hands back what was chosen.
class FileChoosers
{
public:
    FileChoosers(FileDialogService &service, QString programFolder, QObject *owner = nullptr)
        : m_service(service), m_programFolder(std::move(programFolder)), m_owner(owner)
    {
    }
    void setOwner(QObject *owner) { m_owner = owner; }
    // Where the editor's dialogs start until one of them has been used: a folder the level
    // maker may write. None: the program folder.
    void setMakersFolder(std::function<QString()> folder) { m_makersFolder = std::move(folder); }
    // How a chooser tells the player why a choice was not taken (a message box with this
    // title and text). None: it is only not taken.
    void setTeller(std::function<void(const QString &title, const QString &text)> tell)
    {
        m_tell = std::move(tell);
    }

    ChosenFile ChooseLevelToOpen();
    ChosenFile ChooseBorderPicture();
    ChosenFile ChooseLevelToSave();
    ChosenFile ChooseGamePack();

private:
    // filter: descriptions and their patterns, each after a NUL (FileDialogSettings::filter).
    ChosenFile choose(bool save, const QString &initialDir, const QString &filter,
                      const QString &title, quint32 flags = 0);
    // The editor's Open, Save and border dialogs: they start where the last of them ended.
    ChosenFile chooseForEditor(bool save, const QString &filter, const QString &title,
                               quint32 flags = 0);

    FileDialogService &m_service;
    QString m_programFolder;
    QObject *m_owner; // the main window the dialogs are centred over
    std::function<QString()> m_makersFolder;
    std::function<void(const QString &, const QString &)> m_tell;
    QString m_editorFolder; // the folder of the editor's last chosen file, ending in "/"
};

} // namespace glimbo
