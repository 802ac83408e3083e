#pragma once

#include "board.h"

#include <QImage>
#include <QObject>
#include <QString>

#include <array>
#include <bitset>
#include <deque>

namespace glimbo {

// The editor's Undo and Redo: the levels the board has held, one per step, so that a level
// maker gets back what a stray command, a test game or a level read over it took away.
//
// A step is stored as the level the board held when the step ended, whole: the 288 cells and
// the border picture with its path, what a level file holds. The changes are made by rules all
// over the game (painting, a door, the lives rule, a grenade) and have already happened by the
// time anybody knows they belong to a step, so there is nothing to replay; putting a whole level
// back can't drift from the board the way replayed changes can. A level costs 288 bytes of
// cells; its path and picture are Qt's shared values, which cost nothing while they are the
// same as the step before. A picture larger than the border ever shows is kept reduced.
//
// Every change of the board outside the maker's commands (play: walking, pick-ups, shots,
// blasts, and the levels read by New Game, a door or the lives rule) goes into one step "play",
// which ends when the next command begins.
//
// An open step is a step only while the board differs from the level it began at: a bullet
// over empty cells to the edge or a walk there and back leaves the level as it was, and Undo
// goes on naming, and taking back, the step before; the Redo side stays.
class LevelHistory : public QObject
{
    Q_OBJECT
public:
    static constexpr int StepLimit = 500;
    // The border pieces show the whole picture squeezed into 41 pixels at most: a picture the
    // history keeps is reduced to fit this square, which still shows as the original did on
    // screens of three device pixels a pixel.
    static constexpr int PictureSide = 128;

    enum class Kind {
        Edit,  // the maker's own work: the board now holds a level no file has
        Carry, // New, Load, play: the board holds unsaved work after it if it did before
        Quiet, // no step at all: what changes becomes part of the level the history stands at
    };

    explicit LevelHistory(Board &board, QObject *parent = nullptr);

    // Forgets every step: the board as it is now is where the history starts, nothing unsaved.
    void reset();

    // A command of the maker's: every change of the board until end() is one step, recorded
    // only if the board then differs from where it started. Whatever step was open ends first.
    // Returns the step's number, for end(int).
    int begin(Kind kind, const QString &label);
    void rename(const QString &label); // of the open step
    void end();
    // Ends the step only if it is still the one begin() numbered; another may have ended it.
    void end(int step);
    bool isOpen(int step) const { return m_open && m_openNumber == step; }
    // How many cells the open step has changed.
    int changedCells() const;

    bool canUndo() const;
    bool canRedo() const;
    // What Undo and Redo would take back or bring back: "paint 1 cell", "New", "play", ...
    QString undoText() const;
    QString redoText() const;
    void undo();
    void redo();

    // The level the history stands at is the one in a file: it was saved or loaded.
    void markSaved();
    // The board holds the maker's work that no file has: painting since the last save, load
    // or start. Play alone adds none.
    bool hasUnsavedEdits() const;

    int undoSteps() const { return int(m_done); }
    int redoSteps() const { return int(m_steps.size() - m_done); }

signals:
    // canUndo, canRedo or their texts may have changed.
    void changed();
    // A level is about to be put back on the board; a shot in flight would go on over it.
    void aboutToRestore();

private:
    struct Level
    {
        std::array<TileImage, Board::Cells> cells{};
        QString borderPath;
        QImage borderPicture; // as kept: reduced when larger than PictureSide
        qint64 shownPicture = 0; // cacheKey() of the board's picture this level was taken from
        bool unsaved = false;

        bool sameAs(const Level &other) const;
    };
    struct Step
    {
        QString label;
        Level after;
    };

    Level capture();
    QImage kept(const QImage &picture);
    Level &current();
    const Level &current() const;
    void restore(Level &level);
    // n in 1..288 for a cell, 0 for the border path or picture.
    void boardChanged(int n);
    // Where the board differs from the level the history stands at, for cell n or (n = 0)
    // the border; measureAll() for all of it.
    void measure(int n);
    void measureAll();
    bool openStepShows() const;

    Board &m_board;
    Level m_start; // the level before the oldest step
    std::deque<Step> m_steps;
    size_t m_done = 0; // steps before this one are done, the rest undone (the Redo side)

    bool m_open = false;
    // While a step is open: which cells, and whether the border, differ from current().
    std::bitset<Board::Cells> m_cellsDiffer;
    bool m_borderDiffers = false;
    Kind m_openKind = Kind::Carry;
    QString m_openLabel;
    int m_openNumber = 0;
    int m_numbered = 0;
    bool m_restoring = false;

    // The last picture reduced, so that a picture is reduced once however many levels keep it.
    qint64 m_reducedFrom = 0;
    QImage m_reduced;
};

} // namespace glimbo
