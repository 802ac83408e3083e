#pragma once

#include "headlessplay.h"
#include "packcheck.h"

#include <QList>
#include <QStringList>

#include <array>

namespace glimbo::check {

// Enough for every level of the shipped pack many times over (none keeps more than 67,000),
// and a bound on what a hostile level can make the search take: about 80 MB and two seconds
// (Solution::bytes says what it took).
inline constexpr qint64 DefaultStateLimit = 1'000'000;
// The most --limit takes: the search numbers its states in 29 bits.
inline constexpr qint64 MostStateLimit = 500'000'000;

// Whether a level can be won, as the game's own rules play it, and the shortest way.
struct Solution
{
    enum Outcome { Won, CannotBeWon, NotDecided };
    enum Reason {
        NoReason,
        DoesNotLoad,
        NoDoor,
        PlayerWalledIn,     // the player never gets a step away from the start
        DoorWalledIn,       // walls that take more grenades than there are
        LastLife,           // every way to a door costs the last life
        WalledInOrLastLife, // one of the two; the search without deaths ran out of states
    };
    Outcome outcome = NotDecided;
    Reason reason = NoReason;

    // Won: the shortest route, its last action the step into a door.
    QList<Action> route;
    // Won: what the route steps onto, by kind (items picked up, traps), the bullets it fires
    // and the grenades it throws, and the health and lives left at the door.
    std::array<int, int(TileKind::Trap) + 1> steppedOn{};
    int shots = 0;
    int throws = 0;
    int health = 0;
    int lives = 0;

    // DoorWalledIn: the fewest walls between the player and a door, and the grenades there are.
    DoorWay way;

    qint64 states = 0; // the states the search kept
    qint64 bytes = 0;  // the memory they took at the most
};

// Plays the level from its start through every sequence of actions, shortest first, until a
// step into a door; positions that decide the same future are merged. At most stateLimit
// states are kept: past them the answer is NotDecided. Needs a QCoreApplication.
Solution Solve(const LevelRead &level, qint64 stateLimit = DefaultStateLimit);

// The solution as the parts of a checker's line, each with what it means for the level.
QList<std::pair<Verdict, QString>> SolutionParts(const Solution &s);

} // namespace glimbo::check
