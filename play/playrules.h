#pragma once

#include "board.h"
#include "flights.h"
#include "playermoves.h"
#include "playstate.h"
#include "soundeffects.h"
#include "statuscounters.h"

#include <QTimer>

#include <functional>

namespace glimbo {

// What the rules of play call out to, and what they need from outside.
struct PlayHooks
{
    std::function<void()> livesGone; // the last life went: the game starts the level again
    std::function<void()> nextLevel; // a step into a door
    // Blocks while a blast or the remains are on show (100 ms). None: no pause.
    std::function<void(int ms)> pause;
    SoundOutput *sound = nullptr; // none: silence
};

// The board and every rule of play that acts on it, built and wired to one another in one
// place: the game builds one with its seams, glimbo-check's played levels one with silence
// and no pause. The two flight timers are its own: the flights move a cell at their ticks.
class PlayRules
{
public:
    explicit PlayRules(PlayHooks hooks);
    PlayRules(const PlayRules &) = delete;
    PlayRules &operator=(const PlayRules &) = delete;

    Board &board() { return m_board; }
    const Board &board() const { return m_board; }
    StatusCounters &counters() { return m_counters; }
    const StatusCounters &counters() const { return m_counters; }
    PlayState &state() { return m_state; }
    const PlayState &state() const { return m_state; }
    SoundEffects &sounds() { return m_sounds; }
    Flights &flights() { return m_flights; }
    PlayerMoves &moves() { return m_moves; }
    QTimer &timerBullet() { return TimerBullet; }
    QTimer &timerGrenade() { return TimerGrenade; }
    const QTimer &timerBullet() const { return TimerBullet; }
    const QTimer &timerGrenade() const { return TimerGrenade; }

private:
    PlayHooks m_hooks;
    SilentOutput m_silence;
    // Built before the parts that answer them, and so gone after them.
    QTimer TimerBullet;  // moves a bullet
    QTimer TimerGrenade; // moves a grenade
    // In the order they are built: each part is built after what it holds on to.
    Board m_board;
    StatusCounters m_counters;
    PlayState m_state;
    SoundEffects m_sounds;
    Flights m_flights;
    PlayerMoves m_moves;
};

} // namespace glimbo
