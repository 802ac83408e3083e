#include "solverbound.h"

#include <algorithm>

namespace glimbo::check {

namespace {

// Boards remembered at the most before the memory is given back and the count starts again:
// some 3 MB.
constexpr size_t BoardsRemembered = 4096;

bool has(const CellBits &bits, int n)
{
    return hasCell(bits, n);
}

} // namespace

size_t DoorBound::Hash::operator()(const Walls &w) const
{
    quint64 h = quint64(w.grenades) * 0x9e3779b97f4a7c15ull;
    for (int i = 0; i < 5; ++i) {
        h ^= w.wall[i] + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
        h ^= w.door[i] * 0xff51afd7ed558ccdull + (h << 6) + (h >> 2);
        h ^= w.trap[i] * 0xc4ceb9fe1a85ec53ull + (h << 6) + (h >> 2);
    }
    return size_t(h);
}

const DoorBound::Ways &DoorBound::ways(const CellBits &walls, int wallCount, const CellBits &traps,
                                       const CellBits &doors, int grenades)
{
    // More grenades than walls open no more ways.
    const Walls w{walls, traps, doors, std::min(grenades, wallCount)};
    if (const auto it = m_seen.find(w); it != m_seen.end())
        return it->second;
    if (m_seen.size() >= BoardsRemembered)
        m_seen.clear();
    Ways &out = m_seen[w];
    computeSteps(w, out.steps, out.onFoot);
    computeCosts(w, out.costs);
    return out;
}

void DoorBound::computeCosts(const Walls &w, Distances &out) const
{
    // Backwards from the doors, cheapest first (0-1): entering a skull costs one, a wall one
    // where grenades there are and none can be passed where there are not.
    out.fill(Unreachable);
    std::vector<int> now, later;
    const auto reach = [&](int cell, int c) {
        if (out[size_t(cell)] <= c)
            return false;
        out[size_t(cell)] = quint8(c);
        return true;
    };
    for (int d = 1; d <= Board::Cells; ++d) {
        if (!has(w.door, d))
            continue;
        for (int dir = 0; dir < 4; ++dir) {
            const int from = Board::neighbour(d, dir);
            if (from != Board::OffTheBoard && !has(w.door, from) && reach(from, 0))
                now.push_back(from);
        }
    }
    for (int c = 0; !now.empty() && c < Unreachable - 1; ++c) {
        for (size_t i = 0; i < now.size(); ++i) {
            const int cell = now[i];
            if (out[size_t(cell)] != c)
                continue;
            if (has(w.wall, cell) && w.grenades == 0)
                continue;
            const int step = has(w.wall, cell) || has(w.trap, cell) ? 1 : 0;
            for (int dir = 0; dir < 4; ++dir) {
                const int from = Board::neighbour(cell, dir);
                if (from == Board::OffTheBoard || has(w.door, from) || !reach(from, c + step))
                    continue;
                (step == 0 ? now : later).push_back(from);
            }
        }
        now.swap(later);
        later.clear();
    }
}

void DoorBound::computeSteps(const Walls &w, Distances &out, CellBits &onFoot) const
{
    // Backwards from the doors, over (cell, walls blown away on the way), cheapest first; a
    // way's cost is at most two a cell, so buckets by cost hold them all.
    const int layers = w.grenades + 1;
    constexpr quint16 None = 0xffff;
    std::vector<quint16> cost(size_t(layers) * (Board::Cells + 1), None);
    std::vector<std::vector<std::pair<int, int>>> buckets(2 * Board::Cells + 4);
    const auto at = [](int cell, int used) { return size_t(used) * (Board::Cells + 1) + size_t(cell); };
    const auto reach = [&](int cell, int used, int c) {
        if (cost[at(cell, used)] <= c)
            return;
        cost[at(cell, used)] = quint16(c);
        buckets[size_t(c)].push_back({cell, used});
    };
    for (int d = 1; d <= Board::Cells; ++d) {
        if (!has(w.door, d))
            continue;
        for (int dir = 0; dir < 4; ++dir) {
            const int from = Board::neighbour(d, dir);
            if (from != Board::OffTheBoard && !has(w.door, from))
                reach(from, 0, 1);
        }
    }
    for (size_t c = 0; c < buckets.size(); ++c) {
        for (size_t i = 0; i < buckets[c].size(); ++i) {
            const auto [cell, used] = buckets[c][i];
            if (cost[at(cell, used)] != c)
                continue;
            // A figure in `from` that steps into `cell`: into a wall only once it is blown away.
            const bool wall = has(w.wall, cell);
            const int nextUsed = used + (wall ? 1 : 0);
            if (nextUsed >= layers)
                continue;
            for (int dir = 0; dir < 4; ++dir) {
                const int from = Board::neighbour(cell, dir);
                if (from != Board::OffTheBoard && !has(w.door, from))
                    reach(from, nextUsed, int(c) + (wall ? 2 : 1));
            }
        }
        std::vector<std::pair<int, int>>().swap(buckets[c]);
    }
    out.fill(Unreachable);
    onFoot.fill(0);
    for (int n = 1; n <= Board::Cells; ++n) {
        if (cost[at(n, 0)] != None)
            addCell(onFoot, n);
        for (int used = 0; used < layers; ++used) {
            const quint16 c = cost[at(n, used)];
            if (c != None)
                out[size_t(n)] = quint8(std::min<int>({out[size_t(n)], c, Unreachable - 1}));
        }
    }
}

qint64 DoorBound::bytes() const
{
    return qint64(m_seen.size() * (sizeof(Walls) + sizeof(Ways) + 32));
}

} // namespace glimbo::check
