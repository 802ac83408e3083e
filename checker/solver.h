#pragma once

#include "headlessplay.h"
#include "packcheck.h"

#include <QList>
#include <QStringList>

#include <array>
#include <atomic>

namespace glimbo::check {

// Enough for every level of the shipped pack many times over (none keeps more than a few
// thousand), and a bound on what a hostile level can make the search take: some 70 MB and a
// second (Solution::bytes says what it took).
inline constexpr qint64 DefaultStateLimit = 1'000'000;
// What a state costs at the most, its share of the positions' bytes and tables included: the
// yardstick for how many states a machine's memory holds.
inline constexpr qint64 BytesPerState = 128;

// The memory a search may take on this machine: half of what the system says is available
// now, read once.
qint64 MachineMemoryBudget();
// The most states --limit takes: as many as the machine's memory holds, and no more than the
// search can number.
qint64 MostStateLimit();

// What a search may take before it gives up.
struct SolveLimits
{
    qint64 states = DefaultStateLimit;
    qint64 bytes = 0; // 0: MachineMemoryBudget()
    // Set from another thread: the search ends as soon as it sees it, undecided.
    const std::atomic<bool> *stop = nullptr;
};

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
        // NotDecided:
        StateLimit,   // the states the limit allows were all kept
        MemoryLimit,  // the memory of the machine would not hold more
        Stopped,      // asked to stop
    };
    Outcome outcome = NotDecided;
    Reason reason = NoReason;

    // Won: the shortest route, its last action the step into a door.
    QList<Action> route;
    // Won: the limit came before every way as short was compared, so that another of them may
    // keep more lives or health.
    bool choiceCutShort = false;
    // Won: what the route steps onto, by kind (items picked up, traps), the bullets it fires
    // and the grenades it throws, and the health and lives left at the door.
    std::array<int, TileCount> steppedOn{};
    int shots = 0;
    int throws = 0;
    int health = 0;
    int lives = 0;

    // DoorWalledIn: the fewest walls between the player and a door, and the grenades there are.
    DoorWay way;

    qint64 states = 0;   // the states the search kept
    qint64 expanded = 0; // the states it played every action from
    qint64 bytes = 0;    // the memory they took at the most
    qint64 limit = 0;    // StateLimit: the states it was allowed; MemoryLimit: the bytes
};

// Plays the level from its start through every sequence of actions, shortest first, until a
// step into a door; positions that decide the same future are merged, and a position no better
// than one reached as soon is dropped. Past the limits the answer is NotDecided. Needs a
// QCoreApplication, or a QThread of its own.
Solution Solve(const LevelRead &level, const SolveLimits &limits);
inline Solution Solve(const LevelRead &level, qint64 stateLimit = DefaultStateLimit)
{
    SolveLimits limits;
    limits.states = stateLimit;
    return Solve(level, limits);
}

// The solution as the parts of a checker's line, each with what it means for the level.
QList<std::pair<Verdict, QString>> SolutionParts(const Solution &s);

} // namespace glimbo::check
