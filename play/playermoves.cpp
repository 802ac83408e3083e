/*
 * Turns a key press in the focused cell into a step, a shot or a throw. A step goes from keyDown
 * through move, which turns the figure and asks EnterCell what the target tile does; the figure is
 * redrawn one cell on only if that returns true and no reset happened meanwhile. Writing a counter
 * can call back out and restart the level, so anything read before such a write may be stale after
 * it. Shots and throws are only started here; the flight timers carry them on.
 */
#include "playermoves.h"

#include "board.h"
#include "flights.h"
#include "gamerules.h"
#include "playstate.h"
#include "soundeffects.h"
#include "statuscounters.h"

#include <QCoreApplication>

namespace glimbo {

PlayerMoves::PlayerMoves(Board &board, StatusCounters &counters, PlayState &state,
                         SoundEffects &sounds, Flights &flights, std::function<void()> nextLevel)
    : m_board(board), m_counters(counters), m_state(state), m_sounds(sounds), m_flights(flights),
      m_nextLevel(std::move(nextLevel))
{
}

void PlayerMoves::keyDown(int n, Key key)
{
    if (m_state.inputBlocked())
        return;
    switch (key) {
    case Key::Left: MoveLeft(n); break;
    case Key::Right: MoveRight(n); break;
    case Key::Up: MoveUp(n); break;
    case Key::Down: MoveDown(n); break;
    // Ammo is tested before the pistol, so a player with neither reads about ammo. A press while a
    // bullet is still flying does nothing: no round is spent, no clip plays and the status line
    // stays.
    case Key::Ctrl:
        if (m_counters.ammo() == 0)
            m_state.setStatus(
                QCoreApplication::translate("glimbo::PlayerMoves", "You don't have ammo"));
        else if (!m_counters.hasPistol())
            m_state.setStatus(
                QCoreApplication::translate("glimbo::PlayerMoves", "You don't have a pistol"));
        else if (!m_flights.bulletFlying()) {
            m_sounds.PlaySoundEffect(m_sounds.soundSlots().sndShot);
            m_counters.setAmmo(m_counters.ammo() - 1);
            m_flights.FireBullet(n);
        }
        break;
    // A throw needs no pistol and has its own timer, so it can start while a bullet flies. No clip
    // plays here; the grenade sounds when its flight ends.
    case Key::Shift:
        if (m_counters.grenades() == 0)
            m_state.setStatus(
                QCoreApplication::translate("glimbo::PlayerMoves", "You don't have grenade"));
        else if (!m_flights.grenadeFlying()) {
            m_counters.setGrenades(m_counters.grenades() - 1);
            m_flights.ThrowGrenade(n);
        }
        break;
    }
}

void PlayerMoves::MoveLeft(int n) { move(n, Dir::Left); }
void PlayerMoves::MoveRight(int n) { move(n, Dir::Right); }
void PlayerMoves::MoveUp(int n) { move(n, Dir::Up); }
void PlayerMoves::MoveDown(int n) { move(n, Dir::Down); }

// A refused step turns Pic1 but leaves the image in cell n as it was. Flights reads the direction
// from that image, so the next shot still goes the way of the last step taken.
void PlayerMoves::move(int n, int dir)
{
    // A step off the edge, like one from a cell off the board, only turns the figure.
    m_board.SetFacing(dir);
    const int target = Board::neighbour(n, dir);
    if (target == Board::OffTheBoard)
        return;
    const quint64 resets = m_state.resetCount();
    if (!EnterCell(target))
        return;
    // A trap that took the last life has already restarted the level: the step belongs to the
    // old board, so it is dropped rather than leaving a second figure on the new one.
    if (m_state.resetCount() != resets)
        return;
    m_board.SetCellImage(n, TileImage::None);
    m_board.SetCellImage(target, m_board.Pic1());
    m_board.FocusCell(target);
}

// True means the figure may move in. The tile's image is not cleared here: move draws the figure
// over it, which is what takes a picked-up item off the board.
bool PlayerMoves::EnterCell(int t)
{
    // What the tile table says entering the tile does.
    const Tile &tile = TileOf(m_board.kindAt(t));
    switch (tile.entering) {
    case Entering::Blocked:
        return false;
    case Entering::Door:
        m_sounds.PlaySoundEffect(m_sounds.soundSlots().sndDoor);
        if (m_nextLevel)
            m_nextLevel();
        // False keeps move from drawing the figure at the old target on whatever board the hook
        // has left.
        return false;
    case Entering::PickUp:
        pickUp(tile.gain, tile.amount);
        return true;
    case Entering::Trap:
        // Told before the health is written: a life lost, or the last one and the level
        // started again, is told inside that write and must be what the player reads.
        m_state.setStatus(QCoreApplication::translate("glimbo::PlayerMoves",
                                                      "You lost %n health points", nullptr,
                                                      tile.amount));
        // A fall to 0 or below costs one life and refills the health inside this call: 10 points
        // less a trap of 30 writes -20, and the health then becomes FullHealth, with nothing
        // carried over.
        m_counters.setHealth(m_counters.health() - tile.amount);
        return true;
    case Entering::Walk:
        return true;
    }
    return true;
}

void PlayerMoves::pickUp(Gain gain, int amount)
{
    auto &c = m_counters;
    auto &st = m_state;
    const SoundSlots &snd = m_sounds.soundSlots();
    switch (gain) {
    case Gain::Ammo:
        c.setAmmo(c.ammo() + amount);
        // Must come before the append below, which adds to whatever the status line holds.
        st.setStatus(
            QCoreApplication::translate("glimbo::PlayerMoves", "You got %n ammo", nullptr, amount));
        m_sounds.PlaySoundEffect(snd.sndAmmo);
        if (!c.hasPistol())
            st.appendStatus(QCoreApplication::translate("glimbo::PlayerMoves",
                                                        ",but you must get a pistol to fire."));
        break;
    case Gain::Pistol:
        c.givePistol();
        st.setStatus(QCoreApplication::translate("glimbo::PlayerMoves", "You got a pistol"));
        m_sounds.PlaySoundEffect(snd.sndWeapon);
        if (c.text(StatusCounters::Ammo) == QLatin1String("0"))
            st.appendStatus(QCoreApplication::translate("glimbo::PlayerMoves",
                                                        ",but you don't have ammo to fire."));
        break;
    case Gain::Magic:
        c.setMagic(c.magic() + amount);
        m_sounds.PlaySoundEffect(snd.sndMagic);
        st.setStatus(QCoreApplication::translate("glimbo::PlayerMoves", "You got magical powers"));
        break;
    case Gain::Grenades:
        c.setGrenades(c.grenades() + amount);
        m_sounds.PlaySoundEffect(snd.sndWeapon);
        st.setStatus(QCoreApplication::translate("glimbo::PlayerMoves", "You got a grenade"));
        break;
    case Gain::Health:
        c.setHealth(c.health() + amount);
        st.setStatus(QCoreApplication::translate("glimbo::PlayerMoves", "You got %n health points",
                                                 nullptr, amount));
        m_sounds.PlaySoundEffect(snd.sndHealth);
        // The sum is written first and cut back after: from 5 below the maximum, a gain of 20
        // stands 15 above it for a moment, and counterChanged goes out twice.
        if (c.health() > Rules::FullHealth) {
            c.setHealth(Rules::FullHealth);
            st.setStatus(
                QCoreApplication::translate(
                    "glimbo::PlayerMoves",
                    "You didn't get full %n health points, because the max is %1", nullptr, amount)
                    .arg(Rules::FullHealth));
        }
        break;
    case Gain::Lives:
        c.setLives(c.lives() + amount);
        st.setStatus(QCoreApplication::translate("glimbo::PlayerMoves", "You got one live"));
        m_sounds.PlaySoundEffect(snd.sndLife);
        break;
    case Gain::None:
        break;
    }
}

void PlayerMoves::focusTick()
{
    if (m_state.inputBlocked())
        return;
    // Cells count from 1, so 0 means there is no figure to focus.
    if (const int n = m_board.PlayerCell())
        m_board.FocusCell(n);
}

} // namespace glimbo
