#include "filechoosers.h"

#include "filedialogservice.h"

namespace glimbo {

void FileChoosers::choose(bool save, const QString &description, const QString &pattern,
                          const QString &title, quint32 flags)
{
    chosenFile.clear();
    chosenDir.clear();
    FileDialogSettings &s = m_service.settings;
    s.filter = description + QChar(0) + pattern;
    if (save)
        s.flags = flags;
    s.title = title;
    s.initialDir = m_programFolder + QLatin1Char('/');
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

void FileChoosers::ChooseLevelToOpen()
{
    choose(false, QStringLiteral("Level Files (*.lev)"), QStringLiteral("*.lev"),
           QStringLiteral("Open Level"));
}

void FileChoosers::ChooseBorderPicture()
{
    choose(false, QStringLiteral("Picture Files"),
           // png and jpeg too, which the game shows and the installer copies: a folder of
           // them looked empty.
           QStringLiteral("*.bmp;*.jpg;*.dib;*.gif;*.ico;*.cur;*.wmf;*.emf;*.png;*.jpeg"),
           QStringLiteral("Open Border Picture"));
}

void FileChoosers::ChooseLevelToSave()
{
    choose(true, QStringLiteral("Level Files(*.lev)"), QStringLiteral("*.lev"),
           QStringLiteral("Save Level"), OFN::HideReadOnly);
}

void FileChoosers::ChooseGamePack()
{
    choose(false, QStringLiteral("Game Pack Files (*.pak)"), QStringLiteral("*.pak"),
           QStringLiteral("Install Game Pack"));
}

} // namespace glimbo
