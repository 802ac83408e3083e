#pragma once

#include "board.h"
#include "editoractions.h"
#include "editorcommands.h"
#include "filechoosers.h"
#include "filedialogservice.h"
#include "flights.h"
#include "focuskeeper.h"
#include "levelboard.h"
#include "leveleditor.h"
#include "levelhistory.h"
#include "packinstaller.h"
#include "packmenu.h"
#include "playermoves.h"
#include "playrules.h"
#include "playstate.h"
#include "progression.h"
#include "randomobjects.h"
#include "saveverdict.h"
#include "soundeffects.h"
#include "statuscounters.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

namespace glimbo {

class Prompter;

// Whatever reaches outside the game or makes it wait.
struct GameSeams
{
    QString programFolder;                // where the shipped pack and the guide live
    // The player's own folder for packs, used where the program folder can't be written (a
    // system install). None: the program folder alone.
    QString playerFolder;
    Prompter *prompter = nullptr;         // message boxes and the replace question
    FileDialogBackend *fileDialogs = nullptr;
    SoundOutput *sound = nullptr;         // none: the game plays silently
    // Blocks the event thread while a blast or the remains are on show (100 ms). None: the
    // thread sleeps.
    std::function<void(int ms)> pause;
    // Runs before each pause: a window paints the board, so that the player sees what the
    // pause holds. None: nothing to paint.
    std::function<void()> beforePause;
    // Shows the self-closing message window ("You won!!!"); messageGone() is to be called when
    // it has gone. None: nothing is shown.
    std::function<void(const QString &text)> showMessage;
    // The help window, open until the player closes it. None: nothing is shown.
    std::function<void()> showHelp;
    // The cheat window, open until the player closes it: the text OK was pressed with, none
    // when it was closed otherwise. None: nothing is asked.
    std::function<std::optional<QString>()> askCheatCode;
    RandomObjects::DrawSource draws;      // none: a generator seeded from the clock
    QObject *mainWindow = nullptr;        // what the file dialogs are centred over
};

// One game: the board and every rule and command around it, built and wired in one place. It
// has no window of its own; the main window shows it and forwards the player's input to it.
class Game : public QObject
{
    Q_OBJECT
public:
    explicit Game(GameSeams seams, QObject *parent = nullptr);

    // The main window's load step: the sound slots, the player in cell 1 facing right, the
    // installed packs listed, and Timer1 running.
    void loadStep();

    // The help and cheat windows, in front of the board: Timer1 is held while one is open, so
    // that the focus stays in it, and runs again however it closes.
    void help();
    // A code entered with OK is applied; the close box applies none.
    void cheat();
    // The message window has gone by itself: the keys go back to the board.
    void messageGone();
    // The window closes, and the game with it: what the solver looks for of a saved level is
    // no longer wanted.
    void windowClosing() { m_saveVerdict.cancel(); }

    // Bullets and grenades in flight stop where they are.
    void stopFlights();

    // What the player does in the main window, as the window forwards it.
    void keyDown(int n, Key key) { m_moves.keyDown(n, key); }
    // Keyboard focus: the window moves it to a cell as the board asks (false where the cell
    // can't take it), and someone typing into a field of the window keeps it (the border path).
    void setFocusHandler(std::function<bool(int n)> handler)
    {
        m_board.setFocusHandler(std::move(handler));
    }
    void setTyping(std::function<bool()> typing) { m_focus.setTyping(std::move(typing)); }
    // The New Game menu: its entries are brought up to date before it opens; a pack entry
    // lists that pack, a level entry starts its level.
    void prepareNewGameMenu() { m_packs.prepareNewGameMenu(); }
    void choosePack(int k) { m_packs.packEntryClicked(k); }
    void chooseLevel(int k) { m_progression.levelEntryClicked(k); }
    void installPack() { m_installer.install(); }

    // The editor: each command a step of the history.
    void selectTile(TileCode code) { m_editor.selectTile(code); }
    void paintCell(int n) { m_editorActions.paintCell(n); }
    void newLevel() { m_editorActions.newLevel(); }
    void loadLevel() { m_editorActions.load(); }
    bool saveLevel() { return m_editorActions.save(); } // false: nothing was written
    void chooseBorder() { m_editorActions.chooseBorder(); }
    void editBorderPath(const QString &path) { m_editorActions.editBorderPath(path); }
    void endBorderEdit() { m_editorActions.endBorderEdit(); }
    void placeRandomObjects() { m_editorActions.placeRandomObjects(); }
    void undo() { m_editorActions.undo(); }
    void redo() { m_editorActions.redo(); }
    // False where the player chose to keep the window open (a painted level not saved).
    bool mayClose() { return m_editorActions.mayClose(); }

    // What the windows show, and what the tests look at: read here, changed only by the
    // commands above. (Tests that set a scene up reach the parts through GameParts.)
    const QTimer &timer1() const { return Timer1; }
    const QTimer &timerBullet() const { return m_rules.timerBullet(); }
    const QTimer &timerGrenade() const { return m_rules.timerGrenade(); }
    const Board &board() const { return m_board; }
    const StatusCounters &counters() const { return m_counters; }
    const PlayState &state() const { return m_state; }
    const SoundEffects &sounds() const { return m_sounds; }
    const Flights &flights() const { return m_flights; }
    const LevelBoard &level() const { return m_level; }
    const PackMenu &packs() const { return m_packs; }
    const LevelEditor &editor() const { return m_editor; }
    const LevelHistory &history() const { return m_history; }
    const QString &programFolder() const { return m_seams.programFolder; }
    const QString &playerFolder() const { return m_seams.playerFolder; }

private:
    friend struct GameParts; // the tests' way in to a part, to set a scene up

    GameSeams m_seams;

    // Built before the parts that answer it, and so gone after them.
    QTimer Timer1; // keeps the keyboard focus on the player's cell (FocusKeeper)

    // In the order they are built: each part is built after what it holds on to.
    PlayRules m_rules; // the board and the rules of play, with the flights' two timers
    Board &m_board = m_rules.board();
    StatusCounters &m_counters = m_rules.counters();
    PlayState &m_state = m_rules.state();
    SoundEffects &m_sounds = m_rules.sounds();
    Flights &m_flights = m_rules.flights();
    PlayerMoves &m_moves = m_rules.moves();
    FocusKeeper m_focus;
    LevelBoard m_level;
    PackMenu m_packs;
    Progression m_progression;
    FileDialogService m_fileDialogs;
    FileChoosers m_choosers;
    LevelEditor m_editor;
    EditorCommands m_editorCommands;
    RandomObjects m_random;
    PackInstaller m_installer;
    LevelHistory m_history;
    EditorActions m_editorActions;
    SaveVerdict m_saveVerdict;
};

} // namespace glimbo
