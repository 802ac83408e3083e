#include "progression.h"

#include "focuskeeper.h"
#include "gamerules.h"
#include "levelboard.h"
#include "gamelog.h"
#include "packmenu.h"
#include "playstate.h"
#include "prompter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace glimbo {

Progression::Progression(PlayState &state, LevelBoard &level, PackMenu &packs,
                         FocusKeeper &focus, Prompter &prompter,
                         std::function<void(QString)> showMessage)
    : m_state(state), m_level(level), m_packs(packs), m_focus(focus),
      m_prompter(prompter), m_showMessage(std::move(showMessage))
{
}

LevelLoad Progression::started(LevelLoad result)
{
    if (result == LevelLoad::Ok) {
        m_focus.start();
        m_state.setInputBlocked(false);
    }
    return result;
}

LevelLoad Progression::loadLevel(const QString &path)
{
    return started(m_level.load(path));
}

LevelLoad Progression::loadLevel(QIODevice &device)
{
    return started(m_level.load(device));
}

LevelLoad Progression::loadEditorLevel(const QString &path)
{
    m_state.setRunningLevel(0);
    m_playingPack.clear();
    // The editor shows what it read and says nothing: the log says why the keys stay dead.
    const LevelLoad result = loadLevel(path);
    if (result != LevelLoad::Ok)
        qCWarning(lcLevels).noquote()
            << QStringLiteral("The level %1 can't be played:").arg(QDir::toNativeSeparators(path))
            << describeLevelLoad(result);
    return result;
}

void Progression::levelEntryClicked(int k)
{
    // The entries show the list of the pack read at the New Game press; a pack marked since is
    // the one listed at the next press, and this level is of the listed one.
    if (!m_packs.listedPack().isEmpty()) {
        m_playingPack = m_packs.listedPack();
        m_playingNames = m_packs.listedNames();
    }
    m_state.ResetGame();
    StartLevel(k + 1);
}

void Progression::StartLevel(int levelNumber)
{
    QString pack = m_playingPack;
    if (pack.isEmpty())
        pack = m_packs.markedPackName();
    if (pack.isEmpty())
        return;
    const QString folder = m_packs.folderOf(pack) + QLatin1Char('/') + pack;
    const QString path = folder + QLatin1Char('/') + Rules::LevelFileName(levelNumber);

    const LevelLoad result = loadLevel(path);
    if (result == LevelLoad::Ok) {
        qCDebug(lcLevels).noquote() << QStringLiteral("Level %1 of the game pack \"%2\" from %3")
                                           .arg(levelNumber)
                                           .arg(pack, QDir::toNativeSeparators(path));
        const int entry = levelNumber - 1;
        m_state.setLevelName(entry >= 0 && entry < m_playingNames.size() ? m_playingNames[entry]
                                                                         : QString());
        m_state.setRunningLevel(levelNumber);
        return;
    }

    m_focus.stop();
    // Only a pack that has no such level is finished; a level that is there but broken is
    // not a win, and the player is told what is wrong with it. A pack whose folder is missing
    // or is a file is broken too: it has no levels to finish.
    if (QFileInfo(folder).isDir() && !QFileInfo::exists(path)) {
        qCDebug(lcLevels).noquote()
            << QStringLiteral("The game pack \"%1\" has no level %2: it is won").arg(pack).arg(levelNumber);
        if (m_showMessage)
            m_showMessage(QCoreApplication::translate("glimbo::Progression", "You won!!!"));
        return;
    }
    qCWarning(lcLevels).noquote()
        << QStringLiteral("Level %1 of the game pack \"%2\" can't be played: %3 (%4)")
               .arg(levelNumber)
               .arg(pack, describeLevelLoad(result), QDir::toNativeSeparators(path));
    m_prompter.message(
        QCoreApplication::translate("glimbo::Progression", "Level can't be loaded"),
        QCoreApplication::translate("glimbo::Progression",
                                    "Level %1 of the game pack \"%2\" can't be played.\n%3\n\n%4")
            .arg(levelNumber)
            .arg(pack, describeLevelLoad(result), QDir::toNativeSeparators(path)));
    // As when the message window closes after the end of a pack.
    m_focus.start();
}

void Progression::NextLevel()
{
    m_state.setInputBlocked(true);
    m_focus.stop();
    const int running = m_state.runningLevel();
    if (running == 0) {
        // No level of a pack is being played (one loaded in the editor, say): there is no
        // next level, so the door only refuses the step and the keys stay alive.
        m_state.setInputBlocked(false);
        m_focus.start();
        return;
    }
    m_state.ResetGame();
    StartLevel(running + 1);
}

void Progression::livesGone()
{
    const int level = m_state.runningLevel();
    m_state.ResetGame();
    m_state.setStatus(QCoreApplication::translate("glimbo::Progression", "You are dead!"));
    // Only a level of a pack starts again; one loaded in the editor has nothing to go back to.
    if (level > 0)
        StartLevel(level);
}

} // namespace glimbo
