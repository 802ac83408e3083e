#include "filechoosers.h"

#include "filedialogservice.h"
#include "gamerules.h"

#include <QCoreApplication>
#include <QStringList>

namespace glimbo {

namespace {

// Descriptions and patterns in turn, as the dialog's filter holds them.
QString filterOf(std::initializer_list<QString> parts)
{
    return QStringList(parts).join(QChar(0));
}

} // namespace

ChosenFile FileChoosers::choose(bool save, const QString &initialDir, const QString &filter,
                                const QString &title, quint32 flags)
{
    FileDialogSettings s;
    s.filter = filter;
    s.flags = save ? flags : 0;
    s.title = title;
    s.initialDir = initialDir;
    const FileDialogResult result = save ? m_service.ShowSave(s, m_owner, true)
                                         : m_service.ShowOpen(s, m_owner, true);
    ChosenFile chosen;
    if (result.tooManyFiles && m_tell)
        m_tell(title, QCoreApplication::translate(
                          "glimbo::FileChoosers",
                          "More than %n files were chosen at once: a choice takes at most %n, "
                          "and the first of them is the one opened. Nothing was opened.",
                          nullptr, MaxSelectedFiles));
    if (result.cancelled || result.fileNames.isEmpty())
        return chosen;
    chosen.chosenDir = result.directory;
    // Several files come back with a folder that lacks its separator; the first file is meant.
    if (!chosen.chosenDir.endsWith(QLatin1Char('/')))
        chosen.chosenDir += QLatin1Char('/');
    chosen.chosenFile = result.fileNames.first();
    return chosen;
}

ChosenFile FileChoosers::chooseForEditor(bool save, const QString &filter, const QString &title,
                                         quint32 flags)
{
    QString start = m_editorFolder;
    if (start.isEmpty())
        start = (m_makersFolder ? m_makersFolder() : m_programFolder) + QLatin1Char('/');
    const ChosenFile chosen = choose(save, start, filter, title, flags);
    if (!chosen.none())
        m_editorFolder = chosen.chosenDir;
    return chosen;
}

ChosenFile FileChoosers::ChooseLevelToOpen()
{
    //: The pattern in brackets stays as it is
    const QString levels =
        QCoreApplication::translate("glimbo::FileChoosers", "Level Files (*.lev)");
    return chooseForEditor(false, filterOf({levels, QStringLiteral("*.lev")}),
                    QCoreApplication::translate("glimbo::FileChoosers", "Open Level"));
}

ChosenFile FileChoosers::ChooseBorderPicture()
{
    return chooseForEditor(false,
                    // The pictures a pack's levels take along when it is installed.
                    filterOf({QCoreApplication::translate("glimbo::FileChoosers", "Picture Files"),
                              Rules::PicturePatterns().join(QLatin1Char(';'))}),
                    QCoreApplication::translate("glimbo::FileChoosers", "Open Border Picture"));
}

ChosenFile FileChoosers::ChooseLevelToSave()
{
    //: The pattern in brackets stays as it is
    const QString levels =
        QCoreApplication::translate("glimbo::FileChoosers", "Level Files(*.lev)");
    return chooseForEditor(true, filterOf({levels, QStringLiteral("*.lev")}),
                    QCoreApplication::translate("glimbo::FileChoosers", "Save Level"),
                    OFN::HideReadOnly);
}

ChosenFile FileChoosers::ChooseGamePack()
{
    // A pack also comes as one archive, which the installer unpacks. The dialog opens on
    // everything it installs, so that a player given a .zip sees it at once; the list files
    // alone and the archives alone follow.
    const QString archives =
        QStringLiteral("*.zip;*.tar;*.tar.gz;*.tgz;*.tar.xz;*.txz;*.tar.bz2;*.tbz2");
    const QString packsAndArchives =
        QCoreApplication::translate("glimbo::FileChoosers", "Game Packs and Archives");
    //: The pattern in brackets stays as it is
    const QString lists =
        QCoreApplication::translate("glimbo::FileChoosers", "Game Pack Files (*.pak)");
    const QString archived =
        QCoreApplication::translate("glimbo::FileChoosers", "Game Pack Archives");
    return choose(false, m_programFolder + QLatin1Char('/'),
           filterOf({packsAndArchives, QStringLiteral("*.pak;") + archives, lists,
                     QStringLiteral("*.pak"), archived, archives}),
           QCoreApplication::translate("glimbo::FileChoosers", "Install Game Pack"));
}

} // namespace glimbo
