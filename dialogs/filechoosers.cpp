#include "filechoosers.h"

#include "filedialogservice.h"

namespace glimbo {

void FileChoosers::choose(bool save, const QString &initialDir, const QString &description,
                          const QString &pattern, const QString &title, quint32 flags)
{
    chosenFile.clear();
    chosenDir.clear();
    FileDialogSettings &s = m_service.settings;
    s.filter = description + QChar(0) + pattern;
    if (save)
        s.flags = flags;
    s.title = title;
    s.initialDir = initialDir;
    const FileDialogResult result = save ? m_service.ShowSave(m_owner, true)
                                         : m_service.ShowOpen(m_owner, true);
    if (result.cancelled || result.fileNames.isEmpty())
        return;
    chosenDir = result.directory;
    // Several files come back with a folder that lacks its separator; the first file is meant.
    if (!chosenDir.endsWith(QLatin1Char('/')))
        chosenDir += QLatin1Char('/');
    chosenFile = result.fileNames.first();
}

void FileChoosers::chooseForEditor(bool save, const QString &description,
                                   const QString &pattern, const QString &title, quint32 flags)
{
    QString start = m_editorFolder;
    if (start.isEmpty())
        start = (m_makersFolder ? m_makersFolder() : m_programFolder) + QLatin1Char('/');
    choose(save, start, description, pattern, title, flags);
    if (!chosenFile.isEmpty())
        m_editorFolder = chosenDir;
}

void FileChoosers::ChooseLevelToOpen()
{
    chooseForEditor(false, QStringLiteral("Level Files (*.lev)"), QStringLiteral("*.lev"),
                    QStringLiteral("Open Level"));
}

void FileChoosers::ChooseBorderPicture()
{
    chooseForEditor(false, QStringLiteral("Picture Files"),
                    QStringLiteral("*.bmp;*.jpg;*.dib;*.gif;*.ico;*.cur;*.wmf;*.emf"),
                    QStringLiteral("Open Border Picture"));
}

void FileChoosers::ChooseLevelToSave()
{
    chooseForEditor(true, QStringLiteral("Level Files(*.lev)"), QStringLiteral("*.lev"),
                    QStringLiteral("Save Level"), OFN::HideReadOnly);
}

void FileChoosers::ChooseGamePack()
{
    choose(false, m_programFolder + QLatin1Char('/'), QStringLiteral("Game Pack Files (*.pak)"),
           QStringLiteral("*.pak"), QStringLiteral("Install Game Pack"));
}

} // namespace glimbo
