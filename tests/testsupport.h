#pragma once

#include "board.h"
#include "filedialogservice.h"
#include "game.h"
#include "gameparts.h"
#include "prompter.h"
#include "soundeffects.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

namespace glimbo::test {

// Boards written as characters, one per cell:
//   .  empty          #  wall      a  ammo     p  pistol   r  remains  m  magic   g  grenade
//   x  blast          h  health    l  life     t  trap     d  the palette door
//   [ ] ^ _  doors of the left, right, top and bottom edge
//   W E N S  the player facing left (west), right (east), up (north), down (south)
//   <  >  A  V  a bullet flying left, right, up, down
TileImage imageOf(char c);
char charOf(TileImage image);

// Writes the characters into cells n, n+1, ... ; a '|' skips to the same column one row down.
void paint(Board &board, int n, const char *cells);
// Reads `count` cells from n on.
QString row(const Board &board, int n, int count);
// The whole board as 16 lines of 18 characters.
QStringList rows(const Board &board);

// Level file bytes: the 288 codes, then the border line, each ended by CR LF.
QByteArray levelBytes(const QList<int> &codes288, const QByteArray &border = {});
// A level whose player stands in cell `player`, a door at cell `door`, empty elsewhere.
QByteArray simpleLevel(int player, int door, const QByteArray &border = {});
// A level drawn from the top-left cell on, a string a row:
//   P player  . empty  # wall  a ammo  p pistol  m magic  g grenade  h health  l life
//   D door  t trap  _ a line that holds no code
// The rest of each row and the rows below are `fill`.
QByteArray drawnLevel(const QStringList &rows, QChar fill = QLatin1Char('.'),
                      const QByteArray &border = {});
// A level every check passes: the player with a door three steps to the right.
QByteArray goodLevel(const QByteArray &border = {});

// Every file and folder under `root`, hidden ones too, sorted: a folder as "name/", a link as
// "name -> target", a file as "name SHA-1", for telling whether anything changed.
QStringList folderListing(const QString &root);
// Bytes no compression makes smaller, the same for the same seed.
QByteArray noise(qsizetype size, quint32 seed = 2463534242u);

// The empty level's codes: the player in cell 1, the rest empty.
QList<int> emptyLevelCodes();
// The empty level as lines.
QList<QByteArray> emptyLevelLines(const QByteArray &border = {});

// A level as its 289 lines, so that a test can change one line's text, and back again with
// any line ending.
QList<QByteArray> lineList(const QByteArray &level);
QByteArray joined(const QList<QByteArray> &lines, const QByteArray &ending = "\r\n");

// Random draws for Random Objects: each press gets the values in order, then 0 for ever.
RandomObjects::DrawSource drawsFrom(QList<double> values);
// The draws that pick these cells, in order.
RandomObjects::DrawSource drawsOfCells(const QList<int> &cells);

class RecordingSound : public SoundOutput
{
public:
    void play(Clip clip, const QByteArray &bytes) override;
    QList<int> clips; // clip numbers, in the order played
    QByteArray lastBytes;
};

// Answers the game's questions from a script instead of waiting for a user.
class ScriptedPrompter : public Prompter
{
public:
    void message(const QString &title, const QString &text) override;
    ReplaceAnswer askReplace(const QString &fileName) override;
    CloseAnswer askSaveBeforeClosing() override;

    QStringList titles;
    QStringList messages;
    QStringList replaceQuestions;
    QList<ReplaceAnswer> replaceAnswers; // taken in order; Yes once they run out
    int closeQuestions = 0;
    QList<CloseAnswer> closeAnswers; // taken in order; Cancel once they run out
    std::function<void()> onMessage;
};

// A file dialog whose user picks from a list of answers.
class ScriptedDialogs : public FileDialogBackend
{
public:
    FileDialogAnswer run(const FileDialogRequest &request) override;
    std::function<void()> onRun; // while the dialog is open
    QList<FileDialogRequest> requests;
    QList<FileDialogAnswer> answers; // taken in order; cancel once they run out
    void choose(const QStringList &paths) { answers.append(FileDialogAnswer{true, paths}); }
    void cancel() { answers.append(FileDialogAnswer{}); }
};

// A program folder in a temporary place, with game packs in it. The same serves as the
// player's own folder, which is not there until something is written into it (made false).
class ProgramFolder
{
public:
    explicit ProgramFolder(const QString &name = QStringLiteral("program"), bool made = true);
    QString path() const { return m_path; }
    QString file(const QString &relative) const { return m_path + QLatin1Char('/') + relative; }
    // The folder the program folder is in, which holds nothing else: what lands there has left
    // the program folder.
    QString outside() const { return m_dir.path(); }
    void write(const QString &relative, const QByteArray &bytes) const;
    QByteArray read(const QString &relative) const;
    // A pack list of these names (CR LF after each) and a level file per entry of `levels`.
    void addPack(const QString &name, const QStringList &levelNames,
                 const QList<QByteArray> &levels) const;

private:
    QTemporaryDir m_dir;
    QString m_path;
};

// The seams a test scripts, the same for a game (GameFixture) and a main window
// (WindowFixture): a program folder and a player's folder of their own, the prompter, the file
// dialogs, the sound, the pause and the random draws.
struct ScriptedSeams
{
    ProgramFolder dir;
    ProgramFolder player{QStringLiteral("glimbo"), false}; // the player's folder for packs
    ScriptedPrompter prompter;
    ScriptedDialogs dialogs;
    RecordingSound sound;
    std::function<void(int ms)> onPause = [](int) {};
    RandomObjects::DrawSource draws; // none: the clock-seeded draws

    // The seams a game or a window takes (GameSeams, WindowSeams), filled with these; the
    // pause goes by another name in each, so it is the caller's, as pauseSeam().
    template <typename Seams>
    Seams scripted()
    {
        Seams seams;
        seams.programFolder = dir.path();
        seams.playerFolder = player.path();
        seams.prompter = &prompter;
        seams.fileDialogs = &dialogs;
        seams.sound = &sound;
        seams.draws = [this] { return draws ? draws() : RandomObjects::clockSeededDraw(); };
        return seams;
    }
    // onPause as the test has set it when the pause comes.
    std::function<void(int ms)> pauseSeam()
    {
        return [this](int ms) { onPause(ms); };
    }
};

// A whole game with every seam scripted, in a program folder of its own. Nothing runs until
// start(), the main window's load step, so a test can put packs in the folder first.
class GameFixture : public ScriptedSeams
{
public:
    GameFixture();

    QStringList shown; // the texts the message window showed

    Game game;
    Board &board;
    StatusCounters &counters;
    PlayState &state;
    SoundEffects &sounds;
    Flights &flights;
    PlayerMoves &moves;
    LevelBoard &level;
    PackMenu &packs;
    Progression &progression;
    LevelEditor &editor;
    EditorCommands &commands;
    PackInstaller &installer;
    FileChoosers &choosers;
    FocusKeeper &focus;

    void start();
    // Loads level bytes as a level of the editor's would be, through the game's progression.
    LevelLoad load(const QByteArray &bytes);
};

// A game under way, as the editor's and the installer's commands find it: reset, and Timer1
// running, which their dialogs hold while they are open.
struct CommandFixture : GameFixture
{
    CommandFixture()
    {
        state.ResetGame();
        focus.start();
    }
    // The file dialog's next answer: these files chosen.
    void answer(const QStringList &paths) { dialogs.choose(paths); }
};

} // namespace glimbo::test
