// Whether a level can be won, and why not: the searches, and what they found told.
#include "solver.h"

#include "solverroute.h"
#include "solversearch.h"

#include <QFile>

#include <algorithm>

namespace glimbo::check {

namespace {

// Gives FindDoorWay and the door test the board in their form: cell n at index n - 1, an image
// without a tile code taken as Empty.
std::array<TileCode, Board::Cells> codesOf(const PlayPosition &p)
{
    std::array<TileCode, Board::Cells> codes;
    for (int i = 0; i < Board::Cells; ++i) {
        const TileCode code = TileCodeOf(p.cells[i]);
        codes[i] = code == TileCode::None ? TileCode::Empty : code;
    }
    return codes;
}

// Takes only the three ends that cut a search short; the default branch is StateLimit. A byte
// limit of 0 is resolved to the machine's budget as the search resolves it, so the number told is
// the one that applied.
void notDecided(Solution &s, SearchResult::End end, const SolveLimits &limits)
{
    s.outcome = Solution::NotDecided;
    switch (end) {
    case SearchResult::MemoryLimit:
        s.reason = Solution::MemoryLimit;
        s.limit = limits.bytes > 0 ? limits.bytes : MachineMemoryBudget();
        break;
    case SearchResult::Stopped: s.reason = Solution::Stopped; break;
    default:
        s.reason = Solution::StateLimit;
        s.limit = limits.states;
        break;
    }
}

} // namespace

qint64 MachineMemoryBudget()
{
    // A static local is set once, so later calls get the same budget whatever memory is free by
    // then.
    static const qint64 budget = [] {
        QFile meminfo(QStringLiteral("/proc/meminfo"));
        qint64 available = 0, total = 0;
        if (meminfo.open(QIODevice::ReadOnly | QIODevice::Text)) {
            for (const QByteArray &line : meminfo.readAll().split('\n')) {
                // "MemAvailable:   8000000 kB" splits into three parts; 8000000 * 1024 gives
                // 8192000000 bytes, of which half, 4096000000, becomes the budget.
                const QList<QByteArray> parts = line.simplified().split(' ');
                if (parts.size() >= 2 && parts[0] == "MemAvailable:")
                    available = parts[1].toLongLong() * 1024;
                else if (parts.size() >= 2 && parts[0] == "MemTotal:")
                    total = parts[1].toLongLong() * 1024;
            }
        }
        const qint64 have = available > 0 ? available : total;
        // Where the system says nothing, what a small machine has.
        return have > 0 ? have / 2 : qint64(512) * 1024 * 1024;
    }();
    return budget;
}

qint64 MostStateLimit()
{
    // A budget of 4096000000 bytes at 128 a state gives 32000000 states, unless the search can
    // number fewer.
    return std::min(MachineMemoryBudget() / BytesPerState, MostSearchStates);
}

Solution Solve(const LevelRead &level, const SolveLimits &limits)
{
    Solution s;
    const SearchResult found = SearchLevel(level, false, limits);
    s.states = found.states;
    s.expanded = found.expanded;
    s.bytes = found.bytes;
    switch (found.end) {
    case SearchResult::DoesNotLoad:
        s.outcome = Solution::CannotBeWon;
        s.reason = Solution::DoesNotLoad;
        return s;
    case SearchResult::StateLimit:
    case SearchResult::MemoryLimit:
    case SearchResult::Stopped:
        notDecided(s, found.end, limits);
        return s;
    case SearchResult::Door:
        s.outcome = Solution::Won;
        s.route = found.route;
        s.choiceCutShort = found.choiceCutShort;
        if (s.choiceCutShort)
            s.limit = limits.states;
        // Needs s.route filled in, as it plays that route again.
        DescribeRoute(level, s);
        return s;
    case SearchResult::Exhausted:
        break;
    }

    s.outcome = Solution::CannotBeWon;
    const auto codes = codesOf(found.start);
    // Must come before the test of playerMoved: without a door the search ends before any action,
    // so playerMoved is still false and would blame the walls round the player.
    if (std::none_of(codes.begin(), codes.end(),
                     [](TileCode c) { return TileOf(c).entering == Entering::Door; })) {
        s.reason = Solution::NoDoor;
        return s;
    }
    if (!found.playerMoved) {
        s.reason = Solution::PlayerWalledIn;
        return s;
    }
    s.way = FindDoorWay(codes, found.start.focus);
    // Either no way opens even with every grenade, or no position was given up for want of lives,
    // so the lives can't be the reason.
    if (found.walledIn || !found.lastLifeSeen) {
        s.reason = Solution::DoorWalledIn;
        return s;
    }
    // That way goes round every wall, so only the lives are missing and no second search is
    // needed.
    if (found.diesOnFoot) {
        s.reason = Solution::LastLife;
        return s;
    }
    // Walls or the lives: played again as if the lives never ran out, a door in reach then
    // means that the lives are what is missing.
    const SearchResult undying = SearchLevel(level, true, limits);
    // The searches run one after the other, each under the full limits: kept states and bytes are
    // the larger of the two, expanded states add up.
    s.states = std::max(s.states, undying.states);
    s.expanded += undying.expanded;
    s.bytes = std::max(s.bytes, undying.bytes);
    // The first search ran to its end without a door, so the level stays CannotBeWon even where
    // this one is cut short; only the reason is then left open.
    s.reason = undying.end == SearchResult::Door        ? Solution::LastLife
        : undying.end == SearchResult::Exhausted        ? Solution::DoorWalledIn
                                                  : Solution::WalledInOrLastLife;
    return s;
}

} // namespace glimbo::check
