#pragma once

#include "headlessplay.h"
#include "solverbound.h"

#include <memory>
#include <vector>

namespace glimbo::check {

// What a position holds of the player's means: the search keeps it apart from the board, so
// that of two positions on one board the one with more of everything can stand for both.
struct Means
{
    quint16 ammo = 0;
    quint16 grenades = 0;
    qint16 lives = 0;
    qint8 health = 0;
    bool pistol = false;

    // More or as much of each, the lives and health taken together: more lives, or as many
    // and as much health. Every rule keeps that order between two positions of one board (a
    // trap costs the one with more health no more lives; a bullet without ammo only fails),
    // so the one that holds more does whatever the other does, as soon and as well.
    bool atLeast(const Means &o) const
    {
        return ammo >= o.ammo && grenades >= o.grenades && pistol >= o.pistol
            && (lives > o.lives || (lives == o.lives && health >= o.health));
    }
};

// What lies on a board, in one look over it.
struct BoardScan
{
    CellBits walls{}, doors{}, players{}, burgers{}, heartCells{}, trapCells{};
    int wallCount = 0;
    int grenades = 0; // lying there
    int hearts = 0;
    int pistols = 0, ammo = 0, traps = 0;

    // Cell n, which showed `from`, shows `to` now.
    void change(int n, TileImage from, TileImage to)
    {
        count(n, from, -1);
        count(n, to, 1);
    }

private:
    void count(int n, TileImage img, int by);
    void countPickUp(int n, const Tile &tile, int by);
    static void mark(int n, int by, CellBits &bits);
};
BoardScan ScanBoard(const std::array<TileImage, Board::Cells> &cells);

// A position as the search keeps it: what can still matter, and nothing else. What no rule
// can read again is left out or made alike:
// - the facing image, which every arrow sets before it is read, and the magic, which nothing
//   reads;
// - ammo and the pistol where no bullet can be fired again (no pistol, or no ammo, to be had);
// - the things on the board that only lie there once nothing they give can matter (magic,
//   remains, blasts, the palette door; ammo and pistols that can fire nothing; burgers at
//   full health with no skull left; and, for a search that plays on after the last life,
//   skulls and hearts): they are empty where no grenade is left to stop at them, and else
//   all one thing, which a grenade stops at as at any of them;
// - for that search, health and lives.
// Two positions of the same key have the same future, but for their means.
class StateCodec
{
public:
    StateCodec(const PlayPosition &start, bool undying);

    // The position's key and means; scan: its board's.
    void encode(const PlayPosition &p, const BoardScan &scan, std::vector<quint8> &key,
                Means &means) const;
    // A position that plays as the one encoded.
    PlayPosition decode(const quint8 *key, const quint8 *end, const Means &means) const;

private:
    // The start's cells as a key shows them, for each of the sixteen ways of what matters.
    std::array<std::array<TileImage, Board::Cells>, 16> m_startAs;
    PlayPosition m_start;
    int m_startLives;
    bool m_undying;
};

// The keys the search has seen, each once, in chunks that never move, with a hash table over
// them.
class KeyStore
{
public:
    // The key of these bytes: its number, and whether it is new.
    std::pair<quint32, bool> add(const std::vector<quint8> &bytes);
    std::pair<const quint8 *, const quint8 *> bytesOf(quint32 key) const;
    quint32 size() const { return quint32(m_at.size()); }
    qint64 bytes() const;

private:
    static constexpr int ChunkBits = 20;
    static constexpr size_t ChunkSize = size_t(1) << ChunkBits;
    void grow();

    std::vector<std::unique_ptr<quint8[]>> m_chunks;
    size_t m_used = 0;            // of the last chunk
    std::vector<quint64> m_at;    // each key's record: its chunk, and where in it
    std::vector<quint32> m_slots; // key number + 1; 0 for a free slot
};

} // namespace glimbo::check
