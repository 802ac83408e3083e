// The shortest way through a level: a search over the player's actions, each played by the
// game's own rules (HeadlessPlay), with the positions already seen merged.
#include "solver.h"

#include "checkline.h"

#include <QHashFunctions>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

namespace glimbo::check {

namespace {

constexpr Action Actions[ActionCount] = {Action::Left, Action::Right, Action::Up,
                                         Action::Down, Action::Ctrl,  Action::Shift};

void putNumber(std::vector<quint8> &out, quint32 v)
{
    while (v >= 0x80) {
        out.push_back(quint8(v | 0x80));
        v >>= 7;
    }
    out.push_back(quint8(v));
}

size_t takeNumber(const quint8 *&p)
{
    size_t v = 0;
    for (int shift = 0;; shift += 7) {
        const quint8 b = *p++;
        v |= size_t(b & 0x7f) << shift;
        if (!(b & 0x80))
            return v;
    }
}

// Counters can go below zero; small numbers of either sign take one byte.
quint32 zigzag(qint32 v) { return (quint32(v) << 1) ^ quint32(v >> 31); }
qint32 unzigzag(quint32 v) { return qint32(v >> 1) ^ -qint32(v & 1); }

// Positions as bytes, short enough that millions fit: the counters, then only the cells that
// differ from the level's start. Without life, health and lives are left out: the search that
// plays on after the last life has no use for them.
class Codec
{
public:
    Codec(const PlayPosition &start, bool withLife) : m_start(start), m_withLife(withLife) {}

    void encode(const PlayPosition &p, std::vector<quint8> &out) const
    {
        out.clear();
        putNumber(out, quint32(p.focus));
        out.push_back(quint8(p.pic1));
        out.push_back(quint8((p.shotDir + 1) << 1 | (p.pistol ? 1 : 0)));
        if (m_withLife) {
            putNumber(out, zigzag(p.health));
            putNumber(out, zigzag(p.lives));
        }
        putNumber(out, zigzag(p.ammo));
        putNumber(out, zigzag(p.grenades));
        putNumber(out, zigzag(p.magic));
        int last = 0;
        forEachDifference(m_start.cells, p.cells, [&](int i) {
            putNumber(out, quint32(i + 1 - last));
            out.push_back(quint8(p.cells[i]));
            last = i + 1;
        });
    }

    PlayPosition decode(const quint8 *p, const quint8 *end) const
    {
        PlayPosition pos = m_start;
        pos.focus = int(takeNumber(p));
        pos.pic1 = TileImage(*p++);
        pos.shotDir = (*p >> 1) - 1;
        pos.pistol = *p++ & 1;
        if (m_withLife) {
            pos.health = unzigzag(quint32(takeNumber(p)));
            pos.lives = unzigzag(quint32(takeNumber(p)));
        }
        pos.ammo = unzigzag(quint32(takeNumber(p)));
        pos.grenades = unzigzag(quint32(takeNumber(p)));
        pos.magic = unzigzag(quint32(takeNumber(p)));
        int at = 0;
        while (p < end) {
            at += int(takeNumber(p));
            pos.cells[at - 1] = TileImage(*p++);
        }
        return pos;
    }

private:
    PlayPosition m_start;
    bool m_withLife;
};

// Every state the search has seen, each once, with the action that first reached it and from
// where: a hash table over their bytes, which are kept in chunks that never move, each after
// its length. About 20 bytes a state besides its own.
class StateStore
{
public:
    static constexpr quint32 NoParent = 0x1fffffff;
    // The parent's number shares a word with the action.
    static constexpr qint64 MostStates = NoParent;

    qint64 size() const { return qint64(m_at.size()); }

    // The state of these bytes: its number, and whether it is new.
    std::pair<quint32, bool> add(const std::vector<quint8> &bytes, quint32 parent, Action a,
                                 quint32 depth)
    {
        if (2 * (size() + 1) > qint64(m_slots.size()))
            grow();
        const size_t mask = m_slots.size() - 1;
        for (size_t i = hashOf(bytes.data(), bytes.size()) & mask;; i = (i + 1) & mask) {
            const quint32 slot = m_slots[i];
            if (slot == 0) {
                const quint32 n = quint32(m_at.size());
                m_slots[i] = n + 1;
                keep(bytes);
                m_from.push_back(parent << 3 | quint32(a));
                m_depth.push_back(depth);
                return {n, true};
            }
            const auto [at, length] = record(slot - 1);
            if (length == bytes.size() && std::equal(bytes.begin(), bytes.end(), at))
                return {slot - 1, false};
        }
    }

    // The bytes of state n.
    std::pair<const quint8 *, size_t> record(quint32 n) const
    {
        const quint64 at = m_at[n];
        const quint8 *p = m_chunks[at >> ChunkBits].get() + (at & (ChunkSize - 1));
        const size_t length = takeNumber(p);
        return {p, length};
    }
    quint32 parent(quint32 n) const { return m_from[n] >> 3; }
    Action action(quint32 n) const { return Action(m_from[n] & 7); }
    // The actions from the start to state n.
    quint32 depth(quint32 n) const { return m_depth[n]; }
    // State n reached by a shorter way.
    void reach(quint32 n, quint32 parent, Action a, quint32 depth)
    {
        m_from[n] = parent << 3 | quint32(a);
        m_depth[n] = depth;
    }

    qint64 bytes() const
    {
        return qint64(m_chunks.size() * ChunkSize + m_chunks.capacity() * sizeof(m_chunks[0])
                      + m_at.capacity() * sizeof(m_at[0]) + m_from.capacity() * 4
                      + m_depth.capacity() * 4 + m_slots.capacity() * 4);
    }

private:
    static constexpr int ChunkBits = 20;
    static constexpr size_t ChunkSize = size_t(1) << ChunkBits;

    static size_t hashOf(const quint8 *p, size_t length) { return qHashBits(p, length); }

    void keep(const std::vector<quint8> &bytes)
    {
        quint8 length[5];
        quint8 *end = length;
        for (quint32 v = quint32(bytes.size()); end == length || v != 0; v >>= 7)
            *end++ = quint8(v >= 0x80 ? (v & 0x7f) | 0x80 : v);
        const size_t need = size_t(end - length) + bytes.size();
        if (m_chunks.empty() || m_used + need > ChunkSize) {
            m_chunks.push_back(std::make_unique<quint8[]>(ChunkSize));
            m_used = 0;
        }
        quint8 *to = m_chunks.back().get() + m_used;
        to = std::copy(length, end, to);
        std::copy(bytes.begin(), bytes.end(), to);
        m_at.push_back(quint64(m_chunks.size() - 1) << ChunkBits | m_used);
        m_used += need;
    }

    void grow()
    {
        std::vector<quint32> table(std::max<size_t>(1024, 2 * m_slots.size()), 0);
        const size_t mask = table.size() - 1;
        for (quint32 n = 0; n < m_at.size(); ++n) {
            const auto [at, length] = record(n);
            size_t i = hashOf(at, length) & mask;
            while (table[i] != 0)
                i = (i + 1) & mask;
            table[i] = n + 1;
        }
        m_slots.swap(table);
    }

    std::vector<std::unique_ptr<quint8[]>> m_chunks;
    size_t m_used = 0;            // of the last chunk
    std::vector<quint64> m_at;    // each state's record: its chunk, and where in it
    std::vector<quint32> m_from;  // each state's parent and action
    std::vector<quint32> m_depth; // each state's actions from the start
    std::vector<quint32> m_slots; // state number + 1; 0 for a free slot
};

static_assert(MostStateLimit < StateStore::MostStates);

struct Search
{
    enum End { Door, Exhausted, Limit, DoesNotLoad } end = Exhausted;
    QList<Action> route;
    bool lastLifeSeen = false; // some action cost the last life
    bool playerMoved = false;  // some state has the keys go to another cell than at the start
    PlayPosition start;
    qint64 states = 0;
    qint64 bytes = 0;
};

// Fewest actions first. With one player the keys' cell moves a cell an action at most, so the
// distance to the nearest door is a bound that never overestimates, and the states are taken
// up by the actions they have taken plus that bound (A*): the first step into a door found is
// on a shortest route. With several, the bullet that hits one hands the keys to another
// anywhere on the board, and every state counts as near (breadth first).
Search search(const LevelRead &level, bool playOnDead, qint64 limit)
{
    Search result;
    HeadlessPlay play(playOnDead);
    if (play.start(level) != LevelLoad::Ok) {
        result.end = Search::DoesNotLoad;
        return result;
    }
    const PlayPosition start = play.position();
    result.start = start;

    std::vector<int> doors;
    int players = 0;
    for (int n = 1; n <= Board::Cells; ++n) {
        const TileKind kind = TileKindOf(start.cells[n - 1]);
        players += kind == TileKind::Player;
        if (kind == TileKind::Door)
            doors.push_back(n);
    }
    // A door is there for good: no bullet, grenade or step takes one away, nor makes one.
    if (doors.empty())
        return result;
    std::array<quint32, Board::Cells + 1> toDoor{};
    if (players <= 1) {
        for (int n = 1; n <= Board::Cells; ++n) {
            int nearest = Board::Cells;
            for (const int d : doors)
                nearest = std::min(nearest, std::abs(Board::columnOf(n) - Board::columnOf(d))
                                                + std::abs(Board::rowOf(n) - Board::rowOf(d)));
            toDoor[n] = quint32(nearest);
        }
    }
    const auto bound = [&toDoor](const PlayPosition &p) {
        return Board::onBoard(p.focus) ? toDoor[p.focus] : 0;
    };

    const Codec codec(start, !playOnDead);
    StateStore store;
    std::vector<std::vector<quint32>> open; // by the bound on the route's length
    std::vector<quint8> bytes;
    qint64 openBytes = 0;
    const auto push = [&](quint32 n, quint32 f) {
        if (open.size() <= f)
            open.resize(f + 1);
        const size_t before = open[f].capacity();
        open[f].push_back(n);
        openBytes += qint64(open[f].capacity() - before) * 4;
    };
    const auto finish = [&](Search::End end) {
        result.end = end;
        result.states = std::min(store.size(), limit);
        result.bytes = store.bytes() + openBytes + qint64(open.capacity() * sizeof(open[0]));
        return result;
    };

    codec.encode(start, bytes);
    store.add(bytes, StateStore::NoParent, Action::Left, 0);
    push(0, bound(start));

    // The step into a door found first is on a shortest route, but of the routes as short the
    // one that keeps the most lives, and then health, is the one to show: so the search goes
    // on through the routes of that length before it ends.
    struct Door
    {
        quint32 from;
        Action a;
        quint32 length;
        qint32 lives, health;
    };
    std::optional<Door> best;
    const auto bestRoute = [&] {
        result.route = {best->a};
        for (quint32 at = best->from; store.parent(at) != StateStore::NoParent;
             at = store.parent(at))
            result.route.prepend(store.action(at));
        return finish(Search::Door);
    };
    for (size_t f = 0; f < open.size() && (!best || f <= best->length); ++f) {
        // Within one bound the latest first: it is the deepest, the nearest to a door.
        while (!open[f].empty()) {
            const quint32 n = open[f].back();
            open[f].pop_back();
            const auto [at, length] = store.record(n);
            const PlayPosition here = codec.decode(at, at + length);
            // Reached by a shorter way since it was put here: that way has put it nearer.
            if (store.depth(n) + bound(here) != f)
                continue;
            const quint32 depth = store.depth(n) + 1;
            if (best && depth > best->length)
                continue;
            for (const Action a : Actions) {
                play.setPosition(here);
                const HeadlessPlay::Result done = play.act(a);
                if (done == HeadlessPlay::Result::Door) {
                    const PlayPosition last = play.position();
                    if (!best || last.lives > best->lives
                        || (last.lives == best->lives && last.health > best->health))
                        best = Door{n, a, depth, last.lives, last.health};
                    if (playOnDead)
                        return bestRoute();
                    continue;
                }
                if (done == HeadlessPlay::Result::LastLife) {
                    result.lastLifeSeen = true;
                    continue;
                }
                const PlayPosition next = play.position();
                codec.encode(next, bytes);
                const auto [m, added] = store.add(bytes, n, a, depth);
                if (!added) {
                    // The bound is consistent, so a state is taken up by its shortest way, but
                    // it can be put in the queue by a longer one first: two ways can end in one
                    // state with a shot or throw more on one (a step onto a grenade, its throw
                    // at the item behind it and a bullet into the wall end where one bullet
                    // through both and the step end, one action sooner), and of equal bounds
                    // the deeper is taken up first. The shorter way takes its place before the
                    // state is taken up.
                    if (depth < store.depth(m)) {
                        store.reach(m, n, a, depth);
                        push(m, depth + bound(next));
                    }
                    continue;
                }
                result.playerMoved = result.playerMoved || next.focus != start.focus;
                if (store.size() > limit)
                    return best ? bestRoute() : finish(Search::Limit);
                push(m, depth + bound(next));
            }
        }
        std::vector<quint32>().swap(open[f]);
    }
    return best ? bestRoute() : finish(Search::Exhausted);
}

// Plays the route again to tell what it steps onto, fires and throws, and what is left.
void describeRoute(const LevelRead &level, Solution &s)
{
    HeadlessPlay play;
    play.start(level);
    for (const Action a : std::as_const(s.route)) {
        const PlayPosition before = play.position();
        if (play.act(a) != HeadlessPlay::Result::Played)
            break;
        const PlayPosition after = play.position();
        if (after.focus != before.focus && Board::onBoard(after.focus))
            ++s.steppedOn[int(TileKindOf(before.cells[after.focus - 1]))];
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

} // namespace

Solution Solve(const LevelRead &level, qint64 stateLimit)
{
    Solution s;
    const Search found = search(level, false, stateLimit);
    s.states = found.states;
    s.bytes = found.bytes;
    switch (found.end) {
    case Search::DoesNotLoad:
        s.outcome = Solution::CannotBeWon;
        s.reason = Solution::DoesNotLoad;
        return s;
    case Search::Limit:
        s.outcome = Solution::NotDecided;
        return s;
    case Search::Door:
        s.outcome = Solution::Won;
        s.route = found.route;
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
    if (!found.lastLifeSeen) {
        s.reason = Solution::DoorWalledIn;
        return s;
    }
    // Walls or the lives: played again as if the lives never ran out, a door in reach then
    // means that the lives are what is missing.
    const Search undying = search(level, true, stateLimit);
    s.states = std::max(s.states, undying.states);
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
                      QStringLiteral("not decided within the limit of %1 states, which "
                                     "took %2 MB")
                          .arg(s.states)
                          .arg(double(s.bytes) / 1e6, 0, 'f', 1)});
        return parts;
    case Solution::CannotBeWon: {
        QString why;
        switch (s.reason) {
        case Solution::NoReason: break;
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
    return parts;
}

} // namespace glimbo::check
