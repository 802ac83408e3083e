#pragma once

#include <QObject>

#include <functional>

// Known to Qt by name in a namespace of its own, as the tile enums are (see tileimage.h).
namespace glimbo::Keys {
Q_NAMESPACE

// The keys the board's cells act on, by the numbers the game has always given them.
enum class Key { Shift = 16, Ctrl = 17, Left = 37, Up = 38, Right = 39, Down = 40 };
Q_ENUM_NS(Key)

} // namespace glimbo::Keys

namespace glimbo {

using Keys::Key;

enum class Gain : quint8;
class Board;
class Flights;
class PlayState;
class SoundEffects;
class StatusCounters;

// The player's keys: the four moves, what stepping into a cell does, the shot and the throw,
// and the focus keeping of Timer1.
class PlayerMoves
{
public:
    PlayerMoves(Board &board, StatusCounters &counters, PlayState &state, SoundEffects &sounds,
                Flights &flights, std::function<void()> nextLevel);

    // n is the cell that has the keyboard focus.
    void keyDown(int n, Key key);

    void MoveLeft(int n);
    void MoveRight(int n);
    void MoveUp(int n);
    void MoveDown(int n);
    bool EnterCell(int t);

    // One tick of Timer1: the keyboard focus goes back to the player's cell.
    void focusTick();

private:
    void move(int n, int dir);
    // A pick-up the tile table describes: what it gives, and how much.
    void pickUp(Gain gain, int amount);

    Board &m_board;
    StatusCounters &m_counters;
    PlayState &m_state;
    SoundEffects &m_sounds;
    Flights &m_flights;
    std::function<void()> m_nextLevel;
};

} // namespace glimbo
