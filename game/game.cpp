#include "game.h"

#include "cheatcodes.h"
#include "gamefolders.h"
#include "gamerules.h"

#include <QThread>

namespace glimbo {

namespace {

GameSeams completed(GameSeams seams)
{
    if (!seams.prompter || !seams.fileDialogs)
        qFatal("a game needs a prompter and file dialogs");
    if (!seams.pause)
        seams.pause = [](int ms) { QThread::msleep(ms); };
    if (seams.beforePause)
        seams.pause = [before = seams.beforePause, pause = seams.pause](int ms) {
            before();
            pause(ms);
        };
    return seams;
}

} // namespace

// Every hook between the parts is connected here, where the part that calls "up" is built:
// the lives rule restarts the running level, a door goes on to the next level, the end of a
// pack shows "You won!!!", a blast pauses the game while it is on show. The rules of play are
// wired among themselves by PlayRules, as glimbo-check plays them.
Game::Game(GameSeams seams, QObject *parent)
    : QObject(parent), m_seams(completed(std::move(seams))),
      m_rules(PlayHooks{[this] { m_progression.livesGone(); }, [this] { m_progression.NextLevel(); },
                        m_seams.pause, m_seams.sound}),
      m_focus(Timer1, [this] { m_moves.focusTick(); }),
      m_level(m_board),
      m_packs(m_seams.programFolder, m_seams.playerFolder),
      m_progression(m_state, m_level, m_packs, m_focus, *m_seams.prompter,
                    [this](const QString &text) {
                        if (m_seams.showMessage)
                            m_seams.showMessage(text);
                    }),
      m_fileDialogs(*m_seams.fileDialogs),
      m_choosers(m_fileDialogs, m_seams.programFolder, m_seams.mainWindow),
      m_editor(m_board),
      m_editorCommands(m_board, m_level, m_progression, m_choosers, m_focus, *m_seams.prompter),
      m_random(m_board, m_seams.draws),
      m_installer(m_seams.programFolder, m_seams.playerFolder, m_choosers, m_focus,
                  *m_seams.prompter),
      m_history(m_board),
      m_editorActions(m_board, m_editor, m_editorCommands, m_random, m_history,
                      *m_seams.prompter)
{
    // A choice the dialogs can't take is told, in a box over the window.
    m_choosers.setTeller([this](const QString &title, const QString &text) {
        m_seams.prompter->message(title, text);
    });
    // The editor's dialogs start where a level maker may save.
    m_choosers.setMakersFolder(
        [this] { return WritableGameFolder(m_seams.programFolder, m_seams.playerFolder); });
    Timer1.setInterval(FocusTickMs);
    m_rules.timerBullet().setInterval(FlightTickMs);
    m_rules.timerGrenade().setInterval(FlightTickMs);
    // A shot still in flight would go on over the level Undo or Redo puts back.
    connect(&m_history, &LevelHistory::aboutToRestore, this, &Game::stopFlights);
    // What the solver finds of a level just saved goes on the message strip, unless the maker
    // has changed the level since.
    m_editorActions.setSavedHook([this] { m_saveVerdict.start(m_level.levelBytes()); });
    connect(&m_history, &LevelHistory::changed, this, [this] {
        if (m_history.hasUnsavedEdits())
            m_saveVerdict.cancel();
    });
    connect(&m_saveVerdict, &SaveVerdict::found, this, [this](const QString &text) {
        if (m_seams.showMessage)
            m_seams.showMessage(text);
    });
}

void Game::help()
{
    const FocusKeeper::Hold hold = m_focus.hold();
    if (m_seams.showHelp)
        m_seams.showHelp();
}

void Game::cheat()
{
    // However the window closes, the keys go back to the board: closed by its close box, it
    // applies no code, as OK with a code that matches none.
    const FocusKeeper::Hold hold = m_focus.hold();
    if (!m_seams.askCheatCode)
        return;
    if (const std::optional<QString> code = m_seams.askCheatCode())
        ApplyCheatCode(*code, m_counters);
}

void Game::messageGone()
{
    m_focus.start();
}

void Game::stopFlights()
{
    m_rules.timerBullet().stop();
    m_rules.timerGrenade().stop();
}

void Game::loadStep()
{
    m_sounds.setSlots();
    m_state.setInputBlocked(false);
    m_editor.selectTile(TileCode::None);
    m_board.SetCellImage(Rules::StartCell, MovePic(Rules::StartFacing));
    // The pistol flag starts clear; the border pieces always stretch their picture.
    m_board.SetFacing(Rules::StartFacing);
    // An install that a kill cut short is finished or undone before its pack could be listed.
    m_installer.recoverInstalls();
    m_packs.readPackFiles();
    m_packs.RefreshGamePacks();
    m_focus.start();
    // The board as the window opens is no step of anybody's.
    m_history.reset();
}

} // namespace glimbo
