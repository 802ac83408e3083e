#include "packmenu.h"

#include "gamelog.h"
#include "gamerules.h"
#include "packnames.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace glimbo {

namespace {

// The list files of one folder, by name.
QStringList listFilesIn(const QString &folder)
{
    // The names are matched here rather than by a "*.pak" name filter, which would bring Qt's
    // regular expression engine into the start-up for one file ending.
    const QStringList files = QDir(folder).entryList(QDir::Files | QDir::Readable, QDir::Name);
    QStringList lists;
    for (const QString &name : files) {
        if (name.endsWith(Rules::ListFileEnding, Qt::CaseInsensitive))
            lists.append(name);
    }
    return lists;
}

QString packNameOf(const QString &listFile)
{
    return listFile.chopped(4);
}

} // namespace

PackMenu::PackMenu(QString programFolder, QString playerFolder, QObject *parent)
    : QObject(parent), m_programFolder(std::move(programFolder)),
      m_playerFolder(std::move(playerFolder))
{
}

void PackMenu::readPackFiles()
{
    if (const QFileInfo folder(m_programFolder); !folder.isDir() || !folder.isReadable())
        qCWarning(lcLevels).noquote()
            << QStringLiteral("The program folder %1 can't be read: no game pack is listed")
                   .arg(QDir::toNativeSeparators(m_programFolder));
    m_packFiles.clear();
    const QStringList program = listFilesIn(m_programFolder);
    // A player's folder that is the program folder itself lists each pack once, as its own.
    QStringList player = m_playerFolder.isEmpty() ? QStringList() : listFilesIn(m_playerFolder);

    for (const QString &name : program) {
        const QString pack = packNameOf(name);
        const auto mine = std::find_if(player.cbegin(), player.cend(), [&pack](const QString &p) {
            return packNameOf(p) == pack;
        });
        if (mine != player.cend()) {
            m_packFiles.append(PackFile{m_playerFolder, *mine});
            player.erase(mine);
        } else {
            m_packFiles.append(PackFile{m_programFolder, name});
        }
    }
    for (const QString &name : std::as_const(player))
        m_packFiles.append(PackFile{m_playerFolder, name});
}

QString PackMenu::folderOf(const QString &packName) const
{
    for (const PackFile &f : m_packFiles) {
        if (packNameOf(f.name) == packName)
            return f.folder;
    }
    return m_programFolder;
}

int PackMenu::markedPack() const
{
    for (int k = 0; k < PackEntries; ++k) {
        if (m_packs[k].checked)
            return k;
    }
    return -1;
}

QString PackMenu::markedPackName() const
{
    const int k = markedPack();
    return k >= 0 ? m_packs[k].caption : QString();
}

void PackMenu::RefreshGamePacks()
{
    // The player's choice of pack stays marked as long as that pack is listed.
    const QString keep = markedPackName();

    for (PackEntry &e : m_packs)
        e = PackEntry();
    m_sep2 = false;

    int keepAt = -1;
    const int count = int(std::min<qsizetype>(m_packFiles.size(), PackEntries));
    for (int i = 0; i < count; ++i) {
        m_sep2 = true;
        m_packs[i].visible = true;
        m_packs[i].caption = packNameOf(m_packFiles[i].name);
        m_packs[i].listFile = m_packFiles[i].name;
        m_packs[i].folder = m_packFiles[i].folder;
        if (!keep.isEmpty() && m_packs[i].caption == keep)
            keepAt = i;
    }
    if (count > 0)
        m_packs[keepAt >= 0 ? keepAt : 0].checked = true;
    emit menuChanged();
}

void PackMenu::LoadLevelList(const QString &listPath)
{
    QFile file(listPath);
    if (QFileInfo(listPath).isFile() && file.open(QIODevice::ReadOnly)) {
        LoadLevelList(file);
        return;
    }
    qCWarning(lcLevels).noquote()
        << QStringLiteral("The game pack list %1 can't be read (%2): the menu lists no level of it")
               .arg(QDir::toNativeSeparators(listPath),
                    QFileInfo(listPath).isFile() ? file.errorString()
                                                 : QStringLiteral("it is no file"));
    // A list that can't be read lists no levels, as an empty one does.
    QBuffer none;
    none.open(QIODevice::ReadOnly);
    LoadLevelList(none);
}

void PackMenu::LoadLevelList(QIODevice &list)
{
    for (LevelEntry &e : m_levels)
        e = LevelEntry();
    m_sep1 = false;
    m_listedPack.clear();
    m_listedNames.clear();

    // Names past the last entry have nowhere to go, so they are not read at all.
    m_listedNames = ReadLevelNames(list, LevelEntries);
    for (int j = 0; j < m_listedNames.size(); ++j) {
        m_sep1 = true;
        m_levels[j].visible = true;
        m_levels[j].caption = m_listedNames[j];
    }
    emit menuChanged();
}

void PackMenu::prepareNewGameMenu()
{
    RefreshGamePacks();
    for (int k = 0; k < PackEntries; ++k) {
        if (m_packs[k].checked) {
            // The file as the folder spells it: "Forest.PAK" is listed, so it is read too.
            LoadLevelList(m_packs[k].folder + QLatin1Char('/') + m_packs[k].listFile);
            m_listedPack = m_packs[k].caption;
        }
    }
}

void PackMenu::packEntryClicked(int k)
{
    if (k < 0 || k >= PackEntries)
        return;
    for (int i = 0; i < PackEntries; ++i)
        m_packs[i].checked = i == k;
    emit menuChanged();
}

} // namespace glimbo
