#include "flights.h"

#include "board.h"
#include "soundeffects.h"
#include "statuscounters.h"

#include <QTimer>

namespace glimbo {

Flights::Flights(Board &board, StatusCounters &counters, SoundEffects &sounds, QTimer &timerBullet,
                 QTimer &timerGrenade, std::function<void(int)> pause, QObject *parent)
    : QObject(parent), m_board(board), m_counters(counters), m_sounds(sounds),
      m_timerBullet(timerBullet), m_timerGrenade(timerGrenade), m_pause(std::move(pause))
{
    connect(&m_timerBullet, &QTimer::timeout, this, &Flights::bulletTick);
    connect(&m_timerGrenade, &QTimer::timeout, this, &Flights::grenadeTick);
}

bool Flights::bulletFlying() const { return m_timerBullet.isActive(); }
bool Flights::grenadeFlying() const { return m_timerGrenade.isActive(); }

int Flights::directionOfCell(int cell) const
{
    const int d = Board::onBoard(cell) ? MoveDirectionOf(m_board.CellImage(cell)) : -1;
    return d >= 0 ? d : m_shotDir;
}

void Flights::FireBullet(int cell)
{
    m_shotOrigin = cell;
    m_shotDir = directionOfCell(cell);
    m_bulletStep = 0;
    m_timerBullet.start();
}

void Flights::ThrowGrenade(int cell)
{
    m_shotOrigin = cell;
    m_shotDir = directionOfCell(cell);
    m_grenadeStep = 0;
    m_timerGrenade.start();
}

int Flights::cellAt(int step) const
{
    return m_shotOrigin + step * Board::stepOf(m_shotDir);
}

int Flights::nextCellOrEnd(int step) const
{
    // A later launch can move a flight onto a line where it stands off the board; it ends
    // there as it would at the edge.
    return Board::neighbour(cellAt(step), m_shotDir);
}

void Flights::endFlight(QTimer &timer, int step, Clip sound)
{
    timer.stop();
    const int current = cellAt(step);
    // A flight blocked at its first step ends in the shooter's cell. That cell faces the way
    // of the last step taken, not always Pic1's way (a refused step turns only Pic1), and
    // the figure must stay on the board whichever way it faces.
    if (Board::onBoard(current) && m_board.kindAt(current) != TileKind::Player)
        m_board.SetCellImage(current, TileImage::None);
    // A clip started now would cut off the hit's own clip a moment after it began.
    if (sound != Clip::None)
        m_sounds.PlaySoundEffect(sound);
}

void Flights::bulletTick()
{
    const int next = nextCellOrEnd(m_bulletStep);
    if (next == Board::OffTheBoard) {
        endFlight(m_timerBullet, m_bulletStep, m_sounds.soundSlots().sndBulletStop);
        return;
    }
    if (!BulletHitCell(next)) {
        endFlight(m_timerBullet, m_bulletStep, Clip::None);
        return;
    }
    // The hit may have restarted the level or moved the flight; the move follows the
    // variables as they are now.
    const int current = cellAt(m_bulletStep);
    const int target = current + Board::stepOf(m_shotDir);
    if (Board::onBoard(target))
        m_board.SetCellImage(target, BulletPic(m_shotDir));
    if (m_bulletStep > 0 && Board::onBoard(current))
        m_board.SetCellImage(current, TileImage::None);
    ++m_bulletStep;
}

void Flights::grenadeTick()
{
    const int next = nextCellOrEnd(m_grenadeStep);
    if (next == Board::OffTheBoard) {
        endFlight(m_timerGrenade, m_grenadeStep, m_sounds.soundSlots().sndBlast);
        return;
    }
    if (!GrenadeHitCell(next)) {
        endFlight(m_timerGrenade, m_grenadeStep, Clip::None);
        return;
    }
    const int current = cellAt(m_grenadeStep);
    if (Board::onBoard(next))
        m_board.SetCellImage(next, TileImage::Grenade);
    if (m_grenadeStep > 0 && Board::onBoard(current))
        m_board.SetCellImage(current, TileImage::None);
    ++m_grenadeStep;
}

void Flights::hitPause()
{
    if (m_pause)
        m_pause(100);
}

bool Flights::BulletHitCell(int cell)
{
    // What the tile table says a bullet does to the tile.
    switch (TileOf(m_board.kindAt(cell)).bullet) {
    case BulletHit::Kills:
        m_board.SetCellImage(cell, TileImage::Remains);
        m_counters.loseLife();
        m_sounds.PlaySoundEffect(m_sounds.soundSlots().sndPlayerHit);
        hitPause();
        return true;
    case BulletHit::Stops:
        m_sounds.PlaySoundEffect(m_sounds.soundSlots().sndBulletStop);
        return false;
    case BulletHit::Passes:
        return true;
    case BulletHit::Blasts:
        m_board.SetCellImage(cell, TileImage::Blast);
        m_sounds.PlaySoundEffect(m_sounds.soundSlots().sndBlast);
        hitPause();
        return true;
    }
    return true;
}

bool Flights::GrenadeHitCell(int cell)
{
    // What the tile table says a grenade does to the tile.
    switch (TileOf(m_board.kindAt(cell)).grenade) {
    case GrenadeHit::Kills:
        m_board.SetCellImage(cell, TileImage::Remains);
        m_counters.loseLife();
        break;
    case GrenadeHit::Stops:
        m_sounds.PlaySoundEffect(m_sounds.soundSlots().sndBlast);
        return false;
    case GrenadeHit::Passes:
        return true;
    case GrenadeHit::BlowsAway: // walls, items and images of no kind
        m_board.SetCellImage(cell, TileImage::Blast);
        break;
    }
    m_sounds.PlaySoundEffect(m_sounds.soundSlots().sndBlast);
    hitPause();
    m_board.SetCellImage(cell, TileImage::None);
    return false;
}

} // namespace glimbo
