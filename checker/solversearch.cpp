// The search of glimbo-check --solve: A* over the player's actions, each played by the game's
// own rules (HeadlessPlay), with the positions already seen merged or dropped.
#include "solversearch.h"

#include "gamerules.h"
#include "solverbound.h"
#include "solverstate.h"

#include <algorithm>
#include <array>
#include <bit>
#include <new>
#include <optional>
#include <vector>

namespace glimbo::check {

namespace {

// The actions in the order the key table numbers them.
constexpr std::array<Action, ActionCount> Actions = [] {
    std::array<Action, ActionCount> actions{};
    for (int a = 0; a < ActionCount; ++a)
        actions[size_t(a)] = Action(a);
    return actions;
}();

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
// The search counts a route's actions in 16 bits.
constexpr int MostDepth = 0xffff;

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
    // The skulls a health of h gets past, the last of them at the cost of a life: as many as
    // take the health to 0 or below. A bound counts on the least any trap of the tile table
    // takes and the most any pick-up gives.
    static constexpr int skullsFor(int health)
    {
        return (health + LeastTrapDamage() - 1) / LeastTrapDamage();
    }
    // The most skulls and walls a position can still get past: each grenade one; a skull
    // stepped onto while health stays above 0; a full life's worth (four), at the cost of that
    // life, but for the last; as many for every heart, and what a burger's health pays for
    // (one at the most) for every burger. Where a bullet can be fired, a row of skulls goes
    // with one shot: no count holds.
    static quint32 affordable(const PlayPosition &p, const Means &m, const BoardScan &scan)
    {
        if ((p.pistol || scan.pistols > 0) && (p.ammo > 0 || scan.ammo > 0))
            return DoorBound::Unreachable;
        constexpr int perLife = skullsFor(Rules::FullHealth);
        constexpr int perBurger = skullsFor(MostPickUp(Gain::Health));
        const int inThisLife = skullsFor(m.health) - 1;
        const qint64 burgers = std::popcount(scan.burgers[0]) + std::popcount(scan.burgers[1])
            + std::popcount(scan.burgers[2]) + std::popcount(scan.burgers[3])
            + std::popcount(scan.burgers[4]);
        const qint64 all = qint64(p.grenades) + scan.grenades + inThisLife
            + perLife * (m.lives - 1) + perLife * MostPickUp(Gain::Lives) * scan.hearts
            + perBurger * burgers;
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
            || lives - 1 > bestLives || (lives - 1 == bestLives && bestHealth < Rules::FullHealth);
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
    const int lives = m.lives + MostPickUp(Gain::Lives) * onTheWay(scan.heartCells);
    return Hope{lives, std::min(Rules::FullHealth,
                                m.health + MostPickUp(Gain::Health) * onTheWay(scan.burgers))};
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

// The search itself, a state at a time. A* with a bound that never overestimates and never
// drops by more than an action's cost, so that a state is taken up at its shortest depth and
// the first step into a door is on a shortest route.
class AStar
{
public:
    AStar(const LevelRead &level, bool undying, const SolveLimits &limits)
        : m_level(level), m_undying(undying), m_limits(limits), m_play(undying),
          m_budget(limits.bytes > 0 ? limits.bytes : MachineMemoryBudget()),
          m_stateLimit(std::min(limits.states, MostSearchStates))
    {
    }
    SearchResult run();

private:
    using End = SearchResult::End;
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

    // The start, taken up unless the level ends the search there.
    std::optional<End> begin();
    void tellWhetherThePlayerMoves();
    // Plays every action from state n; an end when the search is to end.
    std::optional<End> expand(quint32 n);
    std::optional<End> tryAction(quint32 n, Action a, const PlayPosition &position,
                                 const BoardScan &positionScan, quint32 depth);
    std::optional<quint32> add(const std::vector<quint8> &key, const Means &m, quint32 parent,
                               Action a, quint32 depth);
    bool couldBeatBest(const PlayPosition &p, const Means &m, const BoardScan &scan,
                       quint32 depth);
    qint64 used() const
    {
        return m_keys.bytes() + qint64(m_nodes.capacity() * sizeof(Node))
            + qint64(m_newestOfKey.capacity() * 4) + m_open.bytes() + m_bound.bytes();
    }
    SearchResult finish(End end);
    SearchResult bestRoute(bool cutShort);

    const LevelRead &m_level;
    const bool m_undying;
    const SolveLimits &m_limits;
    HeadlessPlay m_play;
    const qint64 m_budget;
    const qint64 m_stateLimit;
    SearchResult m_result;
    std::optional<StateCodec> m_codec; // once the start is known
    Bound m_bound;
    KeyStore m_keys;
    std::vector<Node> m_nodes;
    std::vector<quint32> m_newestOfKey; // by key: its latest node
    Frontier m_open;
    std::vector<quint8> m_bytes;
    std::optional<Door> m_best;
};

SearchResult AStar::finish(End end)
{
    m_result.end = end;
    m_result.states = std::min<qint64>(qint64(m_nodes.size()), m_limits.states);
    m_result.bytes = used();
    return m_result;
}

SearchResult AStar::bestRoute(bool cutShort)
{
    m_result.route = {m_best->a};
    for (quint32 at = m_best->from; m_nodes[at].parent != NoParent; at = m_nodes[at].parent)
        m_result.route.prepend(Action(m_nodes[at].action));
    m_result.choiceCutShort = cutShort;
    return finish(End::Door);
}

// Whether a state could still end at a door as soon as the best, and with more.
bool AStar::couldBeatBest(const PlayPosition &p, const Means &m, const BoardScan &scan,
                          quint32 depth)
{
    if (!m_best || m_undying)
        return true;
    const int actions = int(m_best->length) - int(depth);
    return hopeOf(p, m, scan, m_bound.doors(p, scan), actions).beats(m_best->lives, m_best->health);
}

// Adds the state unless one of its key holds as much, reached as soon; drops those it holds
// more than. Its number, none when it is not wanted.
std::optional<quint32> AStar::add(const std::vector<quint8> &key, const Means &m, quint32 parent,
                                  Action a, quint32 depth)
{
    const auto [k, newKey] = m_keys.add(key);
    if (newKey)
        m_newestOfKey.push_back(NoParent);
    for (quint32 other = m_newestOfKey[k]; other != NoParent; other = m_nodes[other].nextOfKey) {
        Node &o = m_nodes[other];
        if (o.dropped)
            continue;
        if (o.depth <= depth && o.means.atLeast(m))
            return std::nullopt;
        if (depth <= o.depth && m.atLeast(o.means))
            o.dropped = true;
    }
    const quint32 n = quint32(m_nodes.size());
    m_nodes.push_back(Node{k, parent, m_newestOfKey[k], quint16(depth), quint8(a), false, m});
    m_newestOfKey[k] = n;
    return n;
}

// No way through the grenades there are: nothing to search. Whether the player can get away
// from the start at all is told by a step, or a throw at the wall and a step.
void AStar::tellWhetherThePlayerMoves()
{
    const PlayPosition &start = m_result.start;
    const auto movedBy = [&](const PlayPosition &from, Action a) {
        m_play.setPosition(from);
        return m_play.act(a) == HeadlessPlay::Result::Played && m_play.position().focus != start.focus;
    };
    for (const Action a : Actions)
        m_result.playerMoved = movedBy(start, a) || m_result.playerMoved;
    m_play.setPosition(start);
    m_play.act(Action::Shift);
    const PlayPosition thrown = m_play.position();
    for (const Action step : {Action::Left, Action::Right, Action::Up, Action::Down})
        m_result.playerMoved = movedBy(thrown, step) || m_result.playerMoved;
}

std::optional<SearchResult::End> AStar::begin()
{
    if (m_play.start(m_level) != LevelLoad::Ok)
        return End::DoesNotLoad;
    const PlayPosition start = m_play.position();
    m_result.start = start;
    // A door is there for good: no bullet, grenade or step takes one away, nor makes one.
    if (std::none_of(start.cells.begin(), start.cells.end(),
                     [](TileImage i) { return TileOf(TileKindOf(i)).entering == Entering::Door; }))
        return End::Exhausted;
    m_codec.emplace(start, m_undying);
    Means means;
    const BoardScan startScan = ScanBoard(start.cells);
    m_codec->encode(start, startScan, m_bytes, means);
    const quint32 h0 = m_bound.of(start, means, startScan, m_undying);
    if (h0 == DoorBound::Unreachable && m_bound.lastDied()) {
        // A way there is, but none the lives get through. Where it goes round the walls, that
        // is all; else the search as if they never ran out tells.
        m_result.lastLifeSeen = m_result.playerMoved = true;
        m_result.diesOnFoot = m_bound.diesOnFoot();
        return End::Exhausted;
    }
    if (h0 == DoorBound::Unreachable) {
        m_result.walledIn = true;
        tellWhetherThePlayerMoves();
        return End::Exhausted;
    }
    add(m_bytes, means, NoParent, Action::Left, 0);
    m_open.push(0, h0);
    return std::nullopt;
}

std::optional<SearchResult::End> AStar::tryAction(quint32 n, Action a,
                                                  const PlayPosition &position,
                                                  const BoardScan &positionScan, quint32 depth)
{
    m_play.setPosition(position);
    const HeadlessPlay::Result done = m_play.act(a);
    if (done == HeadlessPlay::Result::Door) {
        const PlayPosition last = m_play.position();
        if (!m_best || last.lives > m_best->lives
            || (last.lives == m_best->lives && last.health > m_best->health))
            m_best = Door{n, a, depth, last.lives, last.health};
        return m_undying ? std::optional(End::Door) : std::nullopt;
    }
    if (done == HeadlessPlay::Result::LastLife) {
        m_result.lastLifeSeen = true;
        return std::nullopt;
    }
    const PlayPosition after = m_play.position();
    m_result.playerMoved = m_result.playerMoved || after.focus != m_result.start.focus;
    BoardScan scan = positionScan;
    forEachDifference(position.cells, after.cells, [&](int i) {
        scan.change(i + 1, position.cells[size_t(i)], after.cells[size_t(i)]);
    });
    Means m;
    m_codec->encode(after, scan, m_bytes, m);
    const quint32 h = m_bound.of(after, m, scan, m_undying);
    m_result.lastLifeSeen = m_result.lastLifeSeen || m_bound.lastDied();
    if (h == DoorBound::Unreachable || (m_best && depth + h > m_best->length)
        || !couldBeatBest(after, m, scan, depth))
        return std::nullopt;
    const std::optional<quint32> added = add(m_bytes, m, n, a, depth);
    if (!added)
        return std::nullopt;
    if (qint64(m_nodes.size()) > m_stateLimit)
        return End::StateLimit;
    if ((m_nodes.size() & 0x3ff) == 0 && used() > m_budget)
        return End::MemoryLimit;
    m_open.push(*added, depth + h);
    return std::nullopt;
}

std::optional<SearchResult::End> AStar::expand(quint32 n)
{
    if (m_limits.stop && m_limits.stop->load(std::memory_order_relaxed))
        return End::Stopped;
    const Means here = m_nodes[n].means;
    const auto [at, end] = m_keys.bytesOf(m_nodes[n].key);
    const PlayPosition position = m_codec->decode(at, end, here);
    const BoardScan positionScan = ScanBoard(position.cells);
    const quint32 depth = quint32(m_nodes[n].depth) + 1;
    if (!couldBeatBest(position, here, positionScan, m_nodes[n].depth) || depth > MostDepth)
        return std::nullopt;
    ++m_result.expanded;
    for (const Action a : Actions) {
        if (const std::optional<End> ended = tryAction(n, a, position, positionScan, depth))
            return ended;
    }
    return std::nullopt;
}

SearchResult AStar::run()
{
    if (const std::optional<End> ended = begin())
        return finish(*ended);
    while (const auto next = m_open.pop()) {
        const auto [n, f] = *next;
        if (m_best && f > m_best->length)
            break;
        if (m_nodes[n].dropped)
            continue;
        const std::optional<End> ended = expand(n);
        if (!ended)
            continue;
        // A door found stands, with the limit that cut the choice among ways as short said.
        if (*ended == End::Door)
            return bestRoute(false);
        if (m_best && (*ended == End::StateLimit || *ended == End::MemoryLimit))
            return bestRoute(true);
        return finish(*ended);
    }
    return m_best ? bestRoute(false) : finish(End::Exhausted);
}

} // namespace

SearchResult SearchLevel(const LevelRead &level, bool undying, const SolveLimits &limits)
{
    try {
        return AStar(level, undying, limits).run();
    } catch (const std::bad_alloc &) {
        SearchResult s;
        s.end = SearchResult::MemoryLimit;
        return s;
    }
}

} // namespace glimbo::check
