#pragma once

#include "board.h"

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace glimbo::check {

// Cells as bits, cell n at bit n.
using CellBits = std::array<quint64, 5>;
inline bool hasCell(const CellBits &bits, int n) { return (bits[size_t(n) >> 6] >> (n & 63)) & 1; }
inline void addCell(CellBits &bits, int n) { bits[size_t(n) >> 6] |= quint64(1) << (n & 63); }

// How many actions at the least take a figure from each cell into a door, over the board as it
// is: a step into any cell but a wall costs one; a wall costs two, the throw that blows it away
// and the step, and one of the grenades the player holds or can still pick up; a door is
// entered, never crossed. No action does more than one of these, so the count never
// overestimates, and an action changes it by one at the most (a consistent bound for A*). A
// way through more walls than there are grenades is none: Unreachable.
//
// And how many skulls at the least lie on a way from each cell to a door, a wall counted as
// one more where grenades can open it: a skull stepped onto costs health, one blown away costs
// a grenade, so that a position that can't pay that many with its health, lives and grenades
// can't reach a door alive.
class DoorBound
{
public:
    static constexpr quint8 Unreachable = 255;
    using Distances = std::array<quint8, Board::Cells + 1>; // by cell, 1..288
    struct Ways
    {
        Distances steps; // actions
        Distances costs; // skulls and walls
        CellBits onFoot; // the cells from which a way to a door goes round every wall
    };

    // The ways for a board of these walls, skulls and doors, with `grenades` in hand and lying
    // there. Remembered for the boards seen last, which most positions share.
    const Ways &ways(const CellBits &walls, int wallCount, const CellBits &traps,
                     const CellBits &doors, int grenades);

    // The memory the remembered boards take.
    qint64 bytes() const;

private:
    struct Walls
    {
        CellBits wall{}, trap{}, door{};
        int grenades = 0;
        bool operator==(const Walls &) const = default;
    };
    struct Hash
    {
        size_t operator()(const Walls &w) const;
    };
    void computeSteps(const Walls &w, Distances &out, CellBits &onFoot) const;
    void computeCosts(const Walls &w, Distances &out) const;

    std::unordered_map<Walls, Ways, Hash> m_seen;
};

} // namespace glimbo::check
