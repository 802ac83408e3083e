#pragma once

#include "headlessplay.h"
#include "solver.h"

#include <QList>

namespace glimbo::check {

// The most states a search can number: they are numbered in 32 bits.
inline constexpr qint64 MostSearchStates = 0xfffffff0;

// One search through a level: A* from its start over the six actions (solversearch.cpp).
struct SearchResult
{
    enum End { Door, Exhausted, StateLimit, MemoryLimit, Stopped, DoesNotLoad } end = Exhausted;
    QList<Action> route;
    bool choiceCutShort = false; // a door was found, and the limit came first
    bool lastLifeSeen = false;   // some action cost the last life
    bool playerMoved = false;    // some position has the keys go to another cell than at first
    bool walledIn = false;       // no way from the start, through the grenades there are
    bool diesOnFoot = false;     // a way on foot from the start, through more skulls than lives
    PlayPosition start;
    qint64 states = 0;
    qint64 expanded = 0;
    qint64 bytes = 0;
};

// Plays the level, shortest routes first. undying: as if the lives never ran out, health and
// lives left out, the first door found ends it. The machine's memory running out is taken for
// its limit.
SearchResult SearchLevel(const LevelRead &level, bool undying, const SolveLimits &limits);

} // namespace glimbo::check
