#include "gamepacks.h"

#include "levelfile.h"
#include "linereader.h"
#include "prompter.h"
#include "statuscounters.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

namespace glimbo {

GamePacks::GamePacks(QString programFolder, StatusCounters &counters, LevelFile &levelFile,
                     QTimer &timer1, Prompter &prompter, std::function<void(QString)> showMessage,
                     QObject *parent)
    : QObject(parent), m_programFolder(std::move(programFolder)), m_counters(counters),
      m_levelFile(levelFile), m_timer1(timer1), m_prompter(prompter),
      m_showMessage(std::move(showMessage))
{
    m_counters.setRestartLevel([this](int n) { StartLevel(n); });
}

void GamePacks::readPackFiles()
{
    // The names are matched here rather than by a "*.pak" name filter, which would bring Qt's
    // regular expression engine into the start-up for one file ending.
    const QStringList files =
        QDir(m_programFolder).entryList(QDir::Files | QDir::Readable, QDir::Name);
    m_packFiles.clear();
    for (const QString &name : files) {
        if (name.endsWith(QStringLiteral(".pak"), Qt::CaseInsensitive))
            m_packFiles.append(name);
    }
}

int GamePacks::markedPack() const
{
    for (int k = 0; k < PackEntries; ++k) {
        if (m_packs[k].checked)
            return k;
    }
    return -1;
}

void GamePacks::RefreshGamePacks()
{
    // The player's choice of pack stays marked as long as that pack is listed.
    const int marked = markedPack();
    const QString keep = marked >= 0 ? m_packs[marked].caption : QString();

    for (PackEntry &e : m_packs)
        e = PackEntry();
    m_sep2 = false;

    int keepAt = -1;
    const int count = int(std::min<qsizetype>(m_packFiles.size(), PackEntries));
    for (int i = 0; i < count; ++i) {
        m_sep2 = true;
        m_packs[i].visible = true;
        m_packs[i].caption = m_packFiles[i].chopped(4);
        m_packs[i].listFile = m_packFiles[i];
        if (!keep.isEmpty() && m_packs[i].caption == keep)
            keepAt = i;
    }
    if (count > 0)
        m_packs[keepAt >= 0 ? keepAt : 0].checked = true;
    emit menuChanged();
}

void GamePacks::LoadLevelList(const QString &listPath)
{
    QFile file(listPath);
    if (QFileInfo(listPath).isFile() && file.open(QIODevice::ReadOnly)) {
        LoadLevelList(file);
        return;
    }
    // A list that can't be read lists no levels, as an empty one does.
    QBuffer none;
    none.open(QIODevice::ReadOnly);
    LoadLevelList(none);
}

void GamePacks::LoadLevelList(QIODevice &list)
{
    for (LevelEntry &e : m_levels)
        e = LevelEntry();
    m_sep1 = false;

    LineReader reader(list, 1024);
    QByteArray line;
    m_listed = PackList();
    // Names past the last entry have nowhere to go, so they are not read at all.
    for (int j = 0; j < LevelEntries && reader.next(line); ++j) {
        m_sep1 = true;
        m_levels[j].visible = true;
        m_levels[j].caption = QString::fromLocal8Bit(line);
        m_listed.names << m_levels[j].caption;
    }
    emit menuChanged();
}

void GamePacks::prepareNewGameMenu()
{
    RefreshGamePacks();
    for (int k = 0; k < PackEntries; ++k) {
        if (m_packs[k].checked) {
            // The file as the folder spells it: "Forest.PAK" is listed, so it is read too.
            LoadLevelList(m_programFolder + QLatin1Char('/') + m_packs[k].listFile);
            m_listed.pack = m_packs[k].caption;
        }
    }
}

void GamePacks::packEntryClicked(int k)
{
    if (k < 0 || k >= PackEntries)
        return;
    for (int i = 0; i < PackEntries; ++i)
        m_packs[i].checked = i == k;
    emit menuChanged();
}

void GamePacks::levelEntryClicked(int k)
{
    // The entries show the list of the pack read at the New Game press; a pack marked since
    // is the one listed at the next press, and this level is of the listed one.
    if (!m_listed.pack.isEmpty())
        m_playing = m_listed;
    m_counters.ResetGame();
    StartLevel(k + 1);
}

void GamePacks::StartLevel(int levelNumber)
{
    QString pack = m_playing.pack;
    if (pack.isEmpty()) {
        const int marked = markedPack();
        if (marked < 0)
            return;
        pack = m_packs[marked].caption;
    }
    const QString relative = pack + QStringLiteral("/Level%1.lev").arg(levelNumber);
    const QString path = m_programFolder + QLatin1Char('/') + relative;

    const LevelLoad result = m_levelFile.loadLevel(path);
    if (result == LevelLoad::Ok) {
        const int entry = levelNumber - 1;
        m_counters.setLevelName(entry >= 0 && entry < LevelEntries
                                        && entry < m_playing.names.size()
                                    ? m_playing.names[entry]
                                    : QString());
        m_counters.setRunningLevel(levelNumber);
        return;
    }

    m_timer1.stop();
    // Only a pack that has no such level is finished; a level that is there but broken is
    // not a win, and the player is told what is wrong with it. A pack whose folder is missing
    // or is a file is broken too: it has no levels to finish.
    const bool packFolder = QFileInfo(m_programFolder + QLatin1Char('/') + pack).isDir();
    if (packFolder && !QFileInfo::exists(path)) {
        if (m_showMessage)
            m_showMessage(QStringLiteral("You won!!!"));
        return;
    }
    m_prompter.message(m_owner, QStringLiteral("Level can't be loaded"),
                       QStringLiteral("Level %1 of the game pack \"%2\" can't be played.\n%3\n\n%4")
                           .arg(levelNumber)
                           .arg(pack, describeLevelLoad(result), QDir::toNativeSeparators(path)));
    // As when the message window closes after the end of a pack.
    m_timer1.start();
}

void GamePacks::NextLevel()
{
    m_counters.setInputBlocked(-1);
    m_timer1.stop();
    const int running = m_counters.runningLevel();
    if (running == 0) {
        // No level of a pack is being played (one loaded in the editor, say): there is no
        // next level, so the door only refuses the step and the keys stay alive.
        m_counters.setInputBlocked(0);
        m_timer1.start();
        return;
    }
    m_counters.ResetGame();
    StartLevel(running + 1);
}

} // namespace glimbo
