#pragma once

#include "soundeffects.h"

#include <QObject>

#include <functional>

class QTimer;

namespace glimbo {

class Board;
class StatusCounters;

// How long a flight waits between steps: a 1 ms timer would take a grenade across the board
// in a blink; at 16 ms, about a frame of the screen, the player sees it run along the cells.
inline constexpr int FlightTickMs = 16;

// Bullets and grenades: one of each may be in flight, moving a cell per tick of its timer.
// They share the origin and direction of the latest launch.
class Flights : public QObject
{
    Q_OBJECT
public:
    // pause blocks the event thread while a blast or remains image is on show.
    Flights(Board &board, StatusCounters &counters, SoundEffects &sounds, QTimer &timerBullet,
            QTimer &timerGrenade, std::function<void(int ms)> pause, QObject *parent = nullptr);

    void FireBullet(int cell);
    void ThrowGrenade(int cell);
    void bulletTick();
    void grenadeTick();
    bool BulletHitCell(int cell);
    bool GrenadeHitCell(int cell);

    bool bulletFlying() const;
    bool grenadeFlying() const;

    // The latest launch: its cell and direction; and how far each flight has come.
    int shotOrigin() const { return m_shotOrigin; }
    int shotDir() const { return m_shotDir; }
    int bulletStep() const { return m_bulletStep; }
    int grenadeStep() const { return m_grenadeStep; }
    // A position put back (a game played by program, a test's board): the direction the next
    // shot or throw from a cell without a figure keeps. d in 0..3.
    void restoreShotDir(int d) { m_shotDir = d; }

private:
    int directionOfCell(int cell) const;
    // Where a flight stands after step steps along the line of the latest launch; a later
    // launch can put that off the board.
    int cellAt(int step) const;
    // Shared by both flights: either the next cell to enter, or Board::OffTheBoard when the
    // flight ends here.
    int nextCellOrEnd(int step) const;
    // sound is the clip of a flight that ends where nothing stopped it (the edge), Clip::None
    // where the hit that stopped it has sounded already: each event sounds once.
    void endFlight(QTimer &timer, int step, Clip sound);
    void hitPause();

    Board &m_board;
    StatusCounters &m_counters;
    SoundEffects &m_sounds;
    QTimer &m_timerBullet;
    QTimer &m_timerGrenade;
    std::function<void(int)> m_pause;
    int m_shotOrigin = 0;
    int m_shotDir = 0;
    int m_bulletStep = 0;
    int m_grenadeStep = 0;
};

} // namespace glimbo
