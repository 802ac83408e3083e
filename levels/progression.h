#pragma once

#include "levelfile.h"

#include <QString>
#include <QStringList>

#include <functional>

class QIODevice;

namespace glimbo {

class FocusKeeper;
class LevelBoard;
class PackMenu;
class PlayState;
class Prompter;

// From level to level: loading a level so that it plays, starting a level of a pack, going on
// through a door, starting the level again when the lives run out, and the end of a pack.
class Progression
{
public:
    // showMessage shows the self-closing message window with a text.
    Progression(PlayState &state, LevelBoard &level, PackMenu &packs, FocusKeeper &focus,
                Prompter &prompter, std::function<void(QString)> showMessage);

    // Reads the level onto the board; a level that loads runs: Timer1 keeps the focus on its
    // player and the keys work.
    bool LoadLevelFile(const QString &path) { return loadLevel(path) == LevelLoad::Ok; }
    LevelLoad loadLevel(const QString &path);
    LevelLoad loadLevel(QIODevice &device);
    // The editor's Load: what is on the board then is a level of the editor's, not one of a
    // pack, and its doors lead nowhere.
    LevelLoad loadEditorLevel(const QString &path);

    void levelEntryClicked(int k);
    void StartLevel(int levelNumber);
    void NextLevel();
    // The lives rule's end: the game is reset and the running level starts again.
    void livesGone();

    // The pack whose level runs, "" when none does.
    const QString &playingPack() const { return m_playingPack; }

private:
    LevelLoad started(LevelLoad result);

    PlayState &m_state;
    LevelBoard &m_level;
    PackMenu &m_packs;
    FocusKeeper &m_focus;
    Prompter &m_prompter;
    std::function<void(QString)> m_showMessage;

    // The pack and its level names as they were listed when one of its levels was chosen.
    // Doors and restarts go on in that pack, under those names, whatever the menu shows since.
    QString m_playingPack;
    QStringList m_playingNames;
};

} // namespace glimbo
