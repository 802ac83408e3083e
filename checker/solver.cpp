// The shortest way through a level: a search over the player's actions, each played by the
// game's own rules (HeadlessPlay), with the positions already seen merged or dropped.
#include "solver.h"

#include "checkline.h"
#include "solverbound.h"
#include "solverstate.h"

#include <QFile>

#include <algorithm>
#include <bit>
#include <new>
#include <optional>
#include <vector>

namespace glimbo::check {

namespace {

constexpr Action Actions[ActionCount] = {Action::Left, Action::Right, Action::Up,
                                         Action::Down, Action::Ctrl,  Action::Shift};

// A state: a position's key and means, and the way it was first reached.
struct Node
{
    quint32 key;
    quint32 parent;      // NoParent for the start
    quint32 nextOfKey;   // the node before it of the same key, NoParent for none
    quint16 depth;       // actions from the start
    quint8 action;
    bool dropped = false; // another of its key holds as much, reached as soon
    Means means;
};
static_assert(sizeof(Node) <= 28);
constexpr quint32 NoParent = 0xffffffff;
// The search numbers its states in 32 bits and counts their actions in 16.
constexpr qint64 MostStates = 0xfffffff0;
constexpr int MostDepth = 0xffff;

struct Search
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

// The doors' distances, for the figures of a position: the figure the keys go to, and any other
// the keys may go to once it is shot. Several players are the editor's doing: the keys then go
// to the first of them, and a bullet can hand them to another.
class Bound
{
public:
    // The fewest actions to a door, and whether the position can pay for the skulls on the
    // way: Unreachable where it can't.
    quint32 of(const PlayPosition &p, const Means &m, const BoardScan &scan, bool undying)
    {
        const DoorBound::Ways &w = ways(p, scan);
        quint32 steps = DoorBound::Unreachable, costs = DoorBound::Unreachable;
        for (size_t word = 0; word < scan.players.size(); ++word) {
            for (quint64 bits = scan.players[word]; bits != 0; bits &= bits - 1) {
                const size_t n = word * 64 + size_t(__builtin_ctzll(bits));
                steps = std::min<quint32>(steps, w.steps[n]);
                costs = std::min<quint32>(costs, w.costs[n]);
            }
        }
        m_lastDied = m_diesOnFoot = false;
        if (steps != DoorBound::Unreachable && !undying && costs > affordable(p, m, scan)) {
            m_lastDied = true;
            m_diesOnFoot = hasCell(w.onFoot, p.focus);
            return DoorBound::Unreachable;
        }
        return steps;
    }
    // Whether the last position of() was told could reach a door, but not alive; and whether
    // that way goes round every wall, so that only the lives are missing.
    bool lastDied() const { return m_lastDied; }
    bool diesOnFoot() const { return m_diesOnFoot; }
    const DoorBound::Distances &doors(const PlayPosition &p, const BoardScan &scan)
    {
        return ways(p, scan).steps;
    }
    qint64 bytes() const { return m_doors.bytes(); }

private:
    const DoorBound::Ways &ways(const PlayPosition &p, const BoardScan &scan)
    {
        return m_doors.ways(scan.walls, scan.wallCount, scan.trapCells, scan.doors,
                            p.grenades + scan.grenades);
    }
    // The most skulls and walls a position can still get past: each grenade one; a skull
    // stepped onto while health stays above 0; the fourth of a life, at the cost of that life,
    // but for the last; four for every heart, and one for every burger at the most. Where a
    // bullet can be fired, a row of skulls goes with one shot: no count holds.
    static quint32 affordable(const PlayPosition &p, const Means &m, const BoardScan &scan)
    {
        if ((p.pistol || scan.pistols > 0) && (p.ammo > 0 || scan.ammo > 0))
            return DoorBound::Unreachable;
        const int inThisLife = (m.health + 29) / 30 - 1;
        const qint64 all = qint64(p.grenades) + scan.grenades + inThisLife + 4 * (m.lives - 1)
            + 4 * scan.hearts + qint64(std::popcount(scan.burgers[0]) + std::popcount(scan.burgers[1])
                                        + std::popcount(scan.burgers[2]) + std::popcount(scan.burgers[3])
                                        + std::popcount(scan.burgers[4]));
        return quint32(std::clamp<qint64>(all, 0, DoorBound::Unreachable - 1));
    }
    DoorBound m_doors;
    bool m_lastDied = false;
    bool m_diesOnFoot = false;
};

// The most lives and health a position could still have at a door within `actions`: every
// heart and burger it could still step onto on the way taken, and the full health a lost life
// brings back with one life less.
struct Hope
{
    int lives, health;
    // Whether it could end better than (lives, health).
    bool beats(int bestLives, int bestHealth) const
    {
        return lives > bestLives || (lives == bestLives && health > bestHealth)
            || lives - 1 > bestLives || (lives - 1 == bestLives && bestHealth < 100);
    }
};

Hope hopeOf(const PlayPosition &p, const Means &m, const BoardScan &scan,
            const DoorBound::Distances &toDoor, int actions)
{
    const auto onTheWay = [&](const CellBits &cells) {
        int n = 0;
        for (size_t w = 0; w < cells.size(); ++w) {
            for (quint64 bits = cells[w]; bits != 0; bits &= bits - 1) {
                const int c = int(w * 64) + __builtin_ctzll(bits);
                const int there = std::abs(Board::columnOf(c) - Board::columnOf(p.focus))
                    + std::abs(Board::rowOf(c) - Board::rowOf(p.focus));
                n += there + toDoor[size_t(c)] <= actions;
            }
        }
        return n;
    };
    const int lives = m.lives + onTheWay(scan.heartCells);
    return Hope{lives, std::min(100, m.health + 10 * onTheWay(scan.burgers))};
}

// The states, with the queue: by the bound on the route's length, the latest first among equals
// (the deepest, the nearest to a door).
class Frontier
{
public:
    void push(quint32 n, quint32 f)
    {
        if (m_open.size() <= f)
            m_open.resize(f + 1);
        m_open[f].push_back(n);
        m_least = std::min<size_t>(m_least, f);
    }
    // The next state to take up, and its bound; none when all are taken up.
    std::optional<std::pair<quint32, quint32>> pop()
    {
        while (m_least < m_open.size() && m_open[m_least].empty()) {
            std::vector<quint32>().swap(m_open[m_least]);
            ++m_least;
        }
        if (m_least >= m_open.size())
            return std::nullopt;
        const quint32 n = m_open[m_least].back();
        m_open[m_least].pop_back();
        return std::pair{n, quint32(m_least)};
    }
    qint64 bytes() const
    {
        qint64 b = qint64(m_open.capacity() * sizeof(m_open[0]));
        for (const auto &v : m_open)
            b += qint64(v.capacity() * 4);
        return b;
    }

private:
    std::vector<std::vector<quint32>> m_open;
    size_t m_least = 0;
};

// Plays the level, shortest routes first (A* with a bound that never overestimates and never
// drops by more than an action's cost, so that a state is taken up at its shortest depth and
// the first step into a door is on a shortest route). undying: as if the lives never ran out,
// health and lives left out, the first door found ends it.
Search search(const LevelRead &level, bool undying, const SolveLimits &limits)
{
    Search result;
    HeadlessPlay play(undying);
    if (play.start(level) != LevelLoad::Ok) {
        result.end = Search::DoesNotLoad;
        return result;
    }
    const PlayPosition start = play.position();
    result.start = start;
    // A door is there for good: no bullet, grenade or step takes one away, nor makes one.
    if (std::none_of(start.cells.begin(), start.cells.end(),
                     [](TileImage i) { return TileKindOf(i) == TileKind::Door; }))
        return result;

    const StateCodec codec(start, undying);
    Bound bound;
    KeyStore keys;
    std::vector<Node> nodes;
    std::vector<quint32> newestOfKey; // by key: its latest node
    Frontier open;
    std::vector<quint8> bytes;
    const qint64 budget = limits.bytes > 0 ? limits.bytes : MachineMemoryBudget();
    const auto used = [&] {
        return keys.bytes() + qint64(nodes.capacity() * sizeof(Node))
            + qint64(newestOfKey.capacity() * 4) + open.bytes() + bound.bytes();
    };
    const auto finish = [&](Search::End end) {
        result.end = end;
        result.states = std::min<qint64>(qint64(nodes.size()), limits.states);
        result.bytes = used();
        return result;
    };

    // The step into a door found first is on a shortest route, but of the routes as short the
    // one that keeps the most lives, and then health, is the one to show: the search goes on
    // through the states that could still reach a door as soon, and keep more.
    struct Door
    {
        quint32 from;
        Action a;
        quint32 length;
        qint32 lives, health;
    };
    std::optional<Door> best;
    const auto bestRoute = [&](bool cutShort) {
        result.route = {best->a};
        for (quint32 at = best->from; nodes[at].parent != NoParent; at = nodes[at].parent)
            result.route.prepend(Action(nodes[at].action));
        result.choiceCutShort = cutShort;
        return finish(Search::Door);
    };
    // Whether a state could still end at a door as soon as the best, and with more.
    const auto couldBeatBest = [&](const PlayPosition &p, const Means &m, const BoardScan &scan,
                                   quint32 depth) {
        if (!best || undying)
            return true;
        const int actions = int(best->length) - int(depth);
        return hopeOf(p, m, scan, bound.doors(p, scan), actions).beats(best->lives, best->health);
    };
    // Adds the state unless one of its key holds as much, reached as soon; drops those it
    // holds more than. Its number, none when it is not wanted.
    const auto add = [&](const std::vector<quint8> &key, const Means &m, quint32 parent,
                         Action a, quint32 depth) -> std::optional<quint32> {
        const auto [k, newKey] = keys.add(key);
        if (newKey)
            newestOfKey.push_back(NoParent);
        for (quint32 other = newestOfKey[k]; other != NoParent; other = nodes[other].nextOfKey) {
            Node &o = nodes[other];
            if (o.dropped)
                continue;
            if (o.depth <= depth && o.means.atLeast(m))
                return std::nullopt;
            if (depth <= o.depth && m.atLeast(o.means))
                o.dropped = true;
        }
        const quint32 n = quint32(nodes.size());
        nodes.push_back(Node{k, parent, newestOfKey[k], quint16(depth), quint8(a), false, m});
        newestOfKey[k] = n;
        return n;
    };

    Means means;
    const BoardScan startScan = ScanBoard(start.cells);
    codec.encode(start, startScan, bytes, means);
    const quint32 h0 = bound.of(start, means, startScan, undying);
    if (h0 == DoorBound::Unreachable && bound.lastDied()) {
        // A way there is, but none the lives get through. Where it goes round the walls, that
        // is all; else the search as if they never ran out tells.
        result.lastLifeSeen = result.playerMoved = true;
        result.diesOnFoot = bound.diesOnFoot();
        return finish(Search::Exhausted);
    }
    if (h0 == DoorBound::Unreachable) {
        // No way through the grenades there are: nothing to search. Whether the player can
        // get away from the start at all is told by a step, or a throw at the wall and a step.
        result.walledIn = true;
        for (const Action a : Actions) {
            play.setPosition(start);
            if (play.act(a) == HeadlessPlay::Result::Played && play.position().focus != start.focus)
                result.playerMoved = true;
            if (a != Action::Shift)
                continue;
            const PlayPosition thrown = play.position();
            for (const Action step : {Action::Left, Action::Right, Action::Up, Action::Down}) {
                play.setPosition(thrown);
                if (play.act(step) == HeadlessPlay::Result::Played
                    && play.position().focus != start.focus)
                    result.playerMoved = true;
            }
        }
        return finish(Search::Exhausted);
    }
    add(bytes, means, NoParent, Action::Left, 0);
    open.push(0, h0);

    const qint64 stateLimit = std::min(limits.states, MostStates);
    while (const auto next = open.pop()) {
        const auto [n, f] = *next;
        if (best && f > best->length)
            break;
        if (nodes[n].dropped)
            continue;
        if (limits.stop && limits.stop->load(std::memory_order_relaxed))
            return finish(Search::Stopped);
        const quint32 key = nodes[n].key;
        const Means here = nodes[n].means;
        const auto [at, end] = keys.bytesOf(key);
        const PlayPosition position = codec.decode(at, end, here);
        const BoardScan positionScan = ScanBoard(position.cells);
        if (!couldBeatBest(position, here, positionScan, nodes[n].depth))
            continue;
        const quint32 depth = quint32(nodes[n].depth) + 1;
        if (depth > MostDepth)
            continue;
        ++result.expanded;
        for (const Action a : Actions) {
            play.setPosition(position);
            const HeadlessPlay::Result done = play.act(a);
            if (done == HeadlessPlay::Result::Door) {
                const PlayPosition last = play.position();
                if (!best || last.lives > best->lives
                    || (last.lives == best->lives && last.health > best->health))
                    best = Door{n, a, depth, last.lives, last.health};
                if (undying)
                    return bestRoute(false);
                continue;
            }
            if (done == HeadlessPlay::Result::LastLife) {
                result.lastLifeSeen = true;
                continue;
            }
            const PlayPosition after = play.position();
            result.playerMoved = result.playerMoved || after.focus != start.focus;
            BoardScan scan = positionScan;
            forEachDifference(position.cells, after.cells, [&](int i) {
                scan.change(i + 1, position.cells[size_t(i)], after.cells[size_t(i)]);
            });
            Means m;
            codec.encode(after, scan, bytes, m);
            const quint32 h = bound.of(after, m, scan, undying);
            result.lastLifeSeen = result.lastLifeSeen || bound.lastDied();
            if (h == DoorBound::Unreachable || (best && depth + h > best->length))
                continue;
            if (!couldBeatBest(after, m, scan, depth))
                continue;
            const std::optional<quint32> added = add(bytes, m, n, a, depth);
            if (!added)
                continue;
            if (qint64(nodes.size()) > stateLimit)
                return best ? bestRoute(true) : finish(Search::StateLimit);
            if ((nodes.size() & 0x3ff) == 0 && used() > budget)
                return best ? bestRoute(true) : finish(Search::MemoryLimit);
            open.push(*added, depth + h);
        }
    }
    return best ? bestRoute(false) : finish(Search::Exhausted);
}

// The search, with the machine's memory running out taken for its limit.
Search searchWithin(const LevelRead &level, bool undying, const SolveLimits &limits)
{
    try {
        return search(level, undying, limits);
    } catch (const std::bad_alloc &) {
        Search s;
        s.end = Search::MemoryLimit;
        return s;
    }
}

// Plays the route again to tell what it steps onto, fires and throws, and what is left. A step
// is onto the cell next to the figure the keys went to, whichever figure the keys go to next.
void describeRoute(const LevelRead &level, Solution &s)
{
    HeadlessPlay play;
    play.start(level);
    for (const Action a : std::as_const(s.route)) {
        const PlayPosition before = play.position();
        if (play.act(a) != HeadlessPlay::Result::Played)
            break;
        const PlayPosition after = play.position();
        const int dir = int(a) <= int(Action::Down) ? int(a) : -1;
        const int target = dir >= 0 ? Board::neighbour(before.focus, dir) : Board::OffTheBoard;
        if (target != Board::OffTheBoard && after.cells[size_t(before.focus - 1)] == TileImage::None
            && MoveDirectionOf(after.cells[size_t(target - 1)]) >= 0)
            ++s.steppedOn[int(TileKindOf(before.cells[size_t(target - 1)]))];
        s.shots += a == Action::Ctrl && after.ammo < before.ammo;
        s.throws += a == Action::Shift && after.grenades < before.grenades;
    }
    // The step into the door changes no counter.
    const PlayPosition atTheDoor = play.position();
    s.health = atTheDoor.health;
    s.lives = atTheDoor.lives;
}

std::array<TileCode, Board::Cells> codesOf(const PlayPosition &p)
{
    std::array<TileCode, Board::Cells> codes;
    for (int i = 0; i < Board::Cells; ++i) {
        const TileCode code = TileCodeOf(p.cells[i]);
        codes[i] = code == TileCode::None ? TileCode::Empty : code;
    }
    return codes;
}

void notDecided(Solution &s, Search::End end, const SolveLimits &limits)
{
    s.outcome = Solution::NotDecided;
    switch (end) {
    case Search::MemoryLimit:
        s.reason = Solution::MemoryLimit;
        s.limit = limits.bytes > 0 ? limits.bytes : MachineMemoryBudget();
        break;
    case Search::Stopped: s.reason = Solution::Stopped; break;
    default:
        s.reason = Solution::StateLimit;
        s.limit = limits.states;
        break;
    }
}

} // namespace

qint64 MachineMemoryBudget()
{
    static const qint64 budget = [] {
        QFile meminfo(QStringLiteral("/proc/meminfo"));
        qint64 available = 0, total = 0;
        if (meminfo.open(QIODevice::ReadOnly | QIODevice::Text)) {
            for (const QByteArray &line : meminfo.readAll().split('\n')) {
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
    return std::min(MachineMemoryBudget() / BytesPerState, MostStates);
}

Solution Solve(const LevelRead &level, const SolveLimits &limits)
{
    Solution s;
    const Search found = searchWithin(level, false, limits);
    s.states = found.states;
    s.expanded = found.expanded;
    s.bytes = found.bytes;
    switch (found.end) {
    case Search::DoesNotLoad:
        s.outcome = Solution::CannotBeWon;
        s.reason = Solution::DoesNotLoad;
        return s;
    case Search::StateLimit:
    case Search::MemoryLimit:
    case Search::Stopped:
        notDecided(s, found.end, limits);
        return s;
    case Search::Door:
        s.outcome = Solution::Won;
        s.route = found.route;
        s.choiceCutShort = found.choiceCutShort;
        if (s.choiceCutShort)
            s.limit = limits.states;
        describeRoute(level, s);
        return s;
    case Search::Exhausted:
        break;
    }

    s.outcome = Solution::CannotBeWon;
    const auto codes = codesOf(found.start);
    if (std::find(codes.begin(), codes.end(), TileCode::Door) == codes.end()) {
        s.reason = Solution::NoDoor;
        return s;
    }
    if (!found.playerMoved) {
        s.reason = Solution::PlayerWalledIn;
        return s;
    }
    s.way = FindDoorWay(codes, found.start.focus);
    if (found.walledIn || !found.lastLifeSeen) {
        s.reason = Solution::DoorWalledIn;
        return s;
    }
    if (found.diesOnFoot) {
        s.reason = Solution::LastLife;
        return s;
    }
    // Walls or the lives: played again as if the lives never ran out, a door in reach then
    // means that the lives are what is missing.
    const Search undying = searchWithin(level, true, limits);
    s.states = std::max(s.states, undying.states);
    s.expanded += undying.expanded;
    s.bytes = std::max(s.bytes, undying.bytes);
    s.reason = undying.end == Search::Door        ? Solution::LastLife
        : undying.end == Search::Exhausted        ? Solution::DoorWalledIn
                                                  : Solution::WalledInOrLastLife;
    return s;
}

QList<std::pair<Verdict, QString>> SolutionParts(const Solution &s)
{
    QList<std::pair<Verdict, QString>> parts;
    switch (s.outcome) {
    case Solution::NotDecided:
        parts.append({Verdict::Warning,
                      s.reason == Solution::MemoryLimit
                          ? QStringLiteral("not decided within the memory of this machine (%1 MB)")
                                .arg(s.limit / 1000000)
                      : s.reason == Solution::Stopped
                          ? QStringLiteral("not decided")
                          : QStringLiteral("not decided within the limit of %1 states, which "
                                           "took %2 MB")
                                .arg(s.states)
                                .arg(double(s.bytes) / 1e6, 0, 'f', 1)});
        return parts;
    case Solution::CannotBeWon: {
        QString why;
        switch (s.reason) {
        case Solution::NoReason:
        case Solution::StateLimit:
        case Solution::MemoryLimit:
        case Solution::Stopped: break;
        case Solution::DoesNotLoad: why = QStringLiteral("the level does not load"); break;
        case Solution::NoDoor: why = QStringLiteral("no door"); break;
        case Solution::PlayerWalledIn: why = QStringLiteral("the player is walled in"); break;
        case Solution::DoorWalledIn:
            why = s.way.kind != DoorWay::WalledIn
                ? QStringLiteral("the door is walled in, and the grenades there are can't open "
                                 "a way to it")
                : s.way.grenades == 0
                ? QStringLiteral("the door is walled in: %1 in the way, and no grenade")
                      .arg(plural(s.way.walls, "wall", "walls"))
                : QStringLiteral("the door is walled in: %1 in the way, and only %2")
                      .arg(plural(s.way.walls, "wall", "walls"),
                           plural(s.way.grenades, "grenade", "grenades"));
            break;
        case Solution::LastLife:
            why = QStringLiteral("every way to a door costs the last life");
            break;
        case Solution::WalledInOrLastLife:
            why = QStringLiteral("every way to a door is walled in or costs the last life");
            break;
        }
        parts.append({Verdict::Failed, QStringLiteral("cannot be won: %1").arg(why)});
        return parts;
    }
    case Solution::Won:
        break;
    }

    QStringList route;
    for (const Action a : s.route)
        route << QLatin1String(ActionName(a));
    parts.append({Verdict::Ok, QStringLiteral("won in %1: %2")
                                   .arg(plural(int(s.route.size()), "action", "actions"),
                                        route.join(QLatin1Char(' ')))});
    // The tiles by the names the guide's table gives them.
    struct Item
    {
        TileKind kind;
        const char *one, *many;
    };
    constexpr Item items[] = {{TileKind::Pistol, "pistol", "pistols"},
                              {TileKind::Ammo, "ammo", "ammo"},
                              {TileKind::Grenade, "grenade", "grenades"},
                              {TileKind::Health, "health", "health"},
                              {TileKind::Life, "life", "lives"},
                              {TileKind::Magic, "magic", "magic"}};
    QStringList taken;
    for (const Item &item : items) {
        if (const int n = s.steppedOn[int(item.kind)])
            taken << plural(n, item.one, item.many);
    }
    if (!taken.isEmpty())
        parts.append({Verdict::Ok,
                      QStringLiteral("picks up %1").arg(taken.join(QStringLiteral(", ")))});
    if (const int traps = s.steppedOn[int(TileKind::Trap)])
        parts.append({Verdict::Ok,
                      QStringLiteral("steps on %1").arg(plural(traps, "trap", "traps"))});
    QStringList used;
    if (s.shots > 0)
        used << QStringLiteral("fires %1").arg(plural(s.shots, "bullet", "bullets"));
    if (s.throws > 0)
        used << QStringLiteral("throws %1").arg(plural(s.throws, "grenade", "grenades"));
    if (!used.isEmpty())
        parts.append({Verdict::Ok, used.join(QStringLiteral(", "))});
    parts.append({Verdict::Ok, QStringLiteral("at the door health %1, %2")
                                   .arg(s.health)
                                   .arg(plural(s.lives, "life", "lives"))});
    if (s.choiceCutShort)
        parts.append({Verdict::Warning,
                      QStringLiteral("the limit of %1 states came before every way as short was "
                                     "compared: another may keep more lives or health")
                          .arg(s.limit)});
    return parts;
}

} // namespace glimbo::check
