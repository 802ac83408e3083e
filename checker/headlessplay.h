#pragma once

#include "board.h"
#include "levelboard.h"
#include "playrules.h"

#include <array>
#include <cstring>

namespace glimbo::check {

// What the player can do between two looks at the board: a key of the key table
// (play/playermoves.h), the four arrows, Ctrl and Shift.
using Action = Keys::Action;
inline constexpr int ActionCount = KeyCount;

// How a route writes an action: "L", "R", "U", "D", "Ctrl", "Shift".
const char *ActionName(Action a);

// Everything that decides what the next actions do: the cells, the facing image, the cell the
// keys go to, the counters and the pistol. The status line and the level's name decide
// nothing and are left out.
struct PlayPosition
{
    std::array<TileImage, Board::Cells> cells{}; // cell n at [n - 1]
    TileImage pic1 = MovePic(Rules::StartFacing);
    int focus = 0;       // the cell the next key goes to
    // The latest shot's direction: a shot or throw from a cell that shows no player image
    // keeps it. -1 where the cell the keys go to shows a player, whose image decides instead.
    int shotDir = -1;
    bool pistol = false;
    qint32 health = 0, ammo = 0, lives = 0, grenades = 0, magic = 0;
};

// Calls f(i) for each i where the cells differ, in order. Most positions differ in a few
// cells, so the rest is skipped eight at a time.
template<typename F>
void forEachDifference(const std::array<TileImage, Board::Cells> &a,
                       const std::array<TileImage, Board::Cells> &b, F f)
{
    static_assert(sizeof(TileImage) == 1 && Board::Cells % 8 == 0);
    for (int w = 0; w < Board::Cells; w += 8) {
        quint64 x, y;
        std::memcpy(&x, a.data() + w, 8);
        std::memcpy(&y, b.data() + w, 8);
        if (x == y)
            continue;
        for (int i = w; i < w + 8; ++i) {
            if (a[i] != b[i])
                f(i);
        }
    }
}

// A game without a window, for playing levels by program: the game's own board and rules,
// wired as the game wires them, with silence for sound, no 100 ms pause at a hit, and flights
// run to their end before the next action. A door or the loss of the last life ends the play
// instead of loading a level. Needs a QCoreApplication, for the flights' timers.
class HeadlessPlay
{
public:
    // keepPlayingDead: the loss of the last life is noted but does not end the play, as if
    // the lives never ran out.
    explicit HeadlessPlay(bool keepPlayingDead = false);
    HeadlessPlay(const HeadlessPlay &) = delete;
    HeadlessPlay &operator=(const HeadlessPlay &) = delete;

    // The level as a pack starts it: the game reset, the level's cells painted over it, and
    // the focus where the focus timer puts it before the first key. The border picture plays
    // no part and is not read. Anything but Ok: the level does not load and cannot be played.
    LevelLoad start(const LevelRead &level);

    enum class Result {
        Played,   // the action is done; the board may or may not have changed
        Door,     // a step into a door: the level is won
        LastLife, // the last life went, and the game would start the level again
    };
    // One action as a player presses it, then the focus timer's tick before the next key.
    Result act(Action a);

    PlayPosition position() const;
    // Puts the game back to a position: after it, act() plays on from there.
    void setPosition(const PlayPosition &p);

    const Board &board() const { return m_rules.board(); }
    const StatusCounters &counters() const { return m_rules.counters(); }

private:
    // A flight runs one tick per call; none ever needs more than a board's length of them.
    void flyToTheEnd(QTimer &timer, void (Flights::*tick)());

    // The position as the board and the counters last told it through their signals: reading
    // and putting back a position then touches only what changed.
    PlayPosition m_shown;
    bool m_keepPlayingDead;
    bool m_door = false;
    bool m_lastLife = false;
    // The game's own rules, assembled as the game assembles them, with silence and no pause.
    PlayRules m_rules;
    Board &m_board;
    StatusCounters &m_counters;
    PlayState &m_state;
    SoundEffects &m_sounds;
    Flights &m_flights;
    PlayerMoves &m_moves;
    LevelBoard m_level;
};

} // namespace glimbo::check
