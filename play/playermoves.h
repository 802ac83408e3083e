#pragma once

#include <QObject>

#include <functional>
#include <iterator>

// Known to Qt by name in a namespace of its own, as the tile enums are (see tiletable.h).
namespace glimbo::Keys {
Q_NAMESPACE

// The keys the board's cells act on, by the numbers the game has always given them.
enum class Key { Shift = 16, Ctrl = 17, Left = 37, Up = 38, Right = 39, Down = 40 };
Q_ENUM_NS(Key)

// The keys as glimbo-check's routes write them and its search tries them, in this order.
enum class Action : quint8 { Left, Right, Up, Down, Ctrl, Shift };

} // namespace glimbo::Keys

namespace glimbo {

using Keys::Key;

// The player's keys, each described once, in the help window's order: the key the rules act
// on (keyDown below says what it does), the keyboard's key, how a route writes it, and the
// help window's line. The board view, the help window and the checker read this table;
// docs/developers.md ("Adding a key") says what else a new key needs.
struct KeyRow
{
    Keys::Action action;
    Key key;
    int qtKey;
    const char *route;
    const char *help;
};
// The help lines are translated where the help window shows them; the key names in them are
// the keyboard's and stay as they are in every language.
inline constexpr KeyRow KeyTable[] = {
    {Keys::Action::Up, Key::Up, Qt::Key_Up, "U",
     QT_TRANSLATE_NOOP("glimbo::HelpWindow", "Up Key: move up")},
    {Keys::Action::Down, Key::Down, Qt::Key_Down, "D",
     QT_TRANSLATE_NOOP("glimbo::HelpWindow", "Down Key: move down")},
    {Keys::Action::Left, Key::Left, Qt::Key_Left, "L",
     QT_TRANSLATE_NOOP("glimbo::HelpWindow", "Left Key: move left")},
    {Keys::Action::Right, Key::Right, Qt::Key_Right, "R",
     QT_TRANSLATE_NOOP("glimbo::HelpWindow", "Right Key: move right")},
    //: Ctrl is the key's name: keep it
    {Keys::Action::Ctrl, Key::Ctrl, Qt::Key_Control, "Ctrl",
     QT_TRANSLATE_NOOP("glimbo::HelpWindow", "Ctrl Key: shoot bullet")},
    //: Shift is the key's name: keep it
    {Keys::Action::Shift, Key::Shift, Qt::Key_Shift, "Shift",
     QT_TRANSLATE_NOOP("glimbo::HelpWindow", "Shift Key: shoot grenade")},
};
inline constexpr int KeyCount = int(std::size(KeyTable));

// The row of an action: every action 0..KeyCount - 1 has one.
constexpr const KeyRow &KeyOf(Keys::Action action)
{
    for (const KeyRow &k : KeyTable) {
        if (k.action == action)
            return k;
    }
    return KeyTable[0];
}
static_assert(
    [] {
        for (int a = 0; a < KeyCount; ++a) {
            if (int(KeyOf(Keys::Action(a)).action) != a)
                return false;
        }
        return true;
    }(),
    "each action of the key table has one row");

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
