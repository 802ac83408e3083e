#pragma once

#include "board.h"
#include "filedialogservice.h"
#include "prompter.h"
#include "soundeffects.h"

#include <QByteArray>
#include <QDialog>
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

class RecordingSound : public SoundOutput
{
public:
    void play(int clip, const QByteArray &bytes) override;
    QList<int> clips; // clip numbers, in the order played
    QByteArray lastBytes;
};

// Answers the game's questions from a script instead of waiting for a user.
class ScriptedPrompter : public Prompter
{
public:
    void message(QWidget *parent, const QString &title, const QString &text) override;
    ReplaceAnswer askReplace(QWidget *parent, const QString &fileName) override;
    int runModal(QDialog &dialog) override;

    QStringList titles;
    QStringList messages;
    QStringList replaceQuestions;
    QList<ReplaceAnswer> replaceAnswers; // taken in order; Yes once they run out
    // Plays the user's part in a modal window; returns its result code.
    std::function<int(QDialog &)> onModal = [](QDialog &) { return int(QDialog::Rejected); };
    int modalCount = 0;
    std::function<void()> onMessage;
};

// A file dialog whose user picks from a list of answers.
class ScriptedDialogs : public FileDialogBackend
{
public:
    FileDialogAnswer run(const FileDialogRequest &request) override;
    QList<FileDialogRequest> requests;
    QList<FileDialogAnswer> answers; // taken in order; cancel once they run out
    void choose(const QStringList &paths) { answers.append(FileDialogAnswer{true, paths}); }
    void cancel() { answers.append(FileDialogAnswer{}); }
};

// A program folder in a temporary place, with game packs in it.
class ProgramFolder
{
public:
    ProgramFolder();
    QString path() const { return m_dir.path(); }
    QString file(const QString &relative) const { return m_dir.filePath(relative); }
    void write(const QString &relative, const QByteArray &bytes) const;
    QByteArray read(const QString &relative) const;
    // A pack list of these names (CR LF after each) and a level file per entry of `levels`.
    void addPack(const QString &name, const QStringList &levelNames,
                 const QList<QByteArray> &levels) const;

private:
    QTemporaryDir m_dir;
};

} // namespace glimbo::test
