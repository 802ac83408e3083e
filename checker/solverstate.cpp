#include "solverstate.h"

#include "gamerules.h"

#include <QHashFunctions>

#include <algorithm>

namespace glimbo::check {

namespace {

void putNumber(std::vector<quint8> &out, quint32 v)
{
    while (v >= 0x80) {
        out.push_back(quint8(v | 0x80));
        v >>= 7;
    }
    out.push_back(quint8(v));
}

quint32 takeNumber(const quint8 *&p)
{
    quint32 v = 0;
    for (int shift = 0;; shift += 7) {
        const quint8 b = *p++;
        v |= quint32(b & 0x7f) << shift;
        if (!(b & 0x80))
            return v;
    }
}

// What can still matter on a board, from what lies on it and what the player holds.
struct Matters
{
    bool grenades; // a grenade can still fly: stops at anything, and blows it away
    bool bullets;  // a bullet can still be fired
    bool health;   // health can still change: a skull is left, or it is below full
    bool lives;    // lives and health count at all
    int index() const { return int(grenades) | int(bullets) << 1 | int(health) << 2 | int(lives) << 3; }
    static Matters of(int index)
    {
        return {bool(index & 1), bool(index & 2), bool(index & 4), bool(index & 8)};
    }
};

Matters mattersOf(const PlayPosition &p, const BoardScan &scan, bool undying)
{
    Matters m;
    m.grenades = p.grenades > 0 || scan.grenades > 0;
    m.bullets = (p.pistol || scan.pistols > 0) && (p.ammo > 0 || scan.ammo > 0);
    m.lives = !undying;
    m.health = m.lives && (scan.traps > 0 || p.health < Rules::FullHealth);
    return m;
}

// Whether a thing on the board can still make a difference when a figure steps onto it, by
// what the tile table says it does. Only a thing that merely lies there (a bullet blasts it, a
// grenade blows it away) can be made alike: Remains where a grenade can fly, else empty.
bool stepMatters(TileImage img, const Matters &m)
{
    const Tile &tile = TileOf(TileKindOf(img));
    if (tile.bullet != BulletHit::Blasts || tile.grenade != GrenadeHit::BlowsAway)
        return true; // the figure, the floor, walls, doors
    switch (tile.entering) {
    case Entering::PickUp:
        switch (tile.gain) {
        case Gain::Ammo:
        case Gain::Pistol: return m.bullets;
        case Gain::Health: return m.health;
        case Gain::Lives: return m.lives;
        case Gain::Grenades: return true; // picked up: one more to throw
        case Gain::Magic: // nothing reads the magic
        case Gain::None: return false;
        }
        return true;
    case Entering::Trap: return m.lives;
    case Entering::Blocked:
    case Entering::Door: return true;
    case Entering::Walk: return false; // remains, blasts, the palette door
    }
    return true;
}

// The image a key shows for what lies in a cell.
TileImage asKey(TileImage img, const Matters &m)
{
    if (img == TileImage::None || stepMatters(img, m))
        return img;
    return m.grenades ? TileImage::Remains : TileImage::None;
}

} // namespace

StateCodec::StateCodec(const PlayPosition &start, bool undying)
    : m_start(start), m_startLives(start.lives), m_undying(undying)
{
    for (int k = 0; k < 16; ++k) {
        const Matters m = Matters::of(k);
        for (int i = 0; i < Board::Cells; ++i)
            m_startAs[size_t(k)][size_t(i)] = asKey(start.cells[size_t(i)], m);
    }
}

void StateCodec::encode(const PlayPosition &p, const BoardScan &scan, std::vector<quint8> &key,
                        Means &means) const
{
    const Matters m = mattersOf(p, scan, m_undying);
    key.clear();
    putNumber(key, quint32(p.focus));
    // The latest shot's direction is read only by a shot or throw from a cell with no figure.
    key.push_back(quint8(m.bullets || m.grenades ? p.shotDir + 1 : 0));
    // The cells as the key shows them: the start's, but where the position differs from it.
    std::array<TileImage, Board::Cells> shown = m_startAs[size_t(m.index())];
    forEachDifference(m_start.cells, p.cells,
                      [&](int i) { shown[size_t(i)] = asKey(p.cells[size_t(i)], m); });
    int last = 0;
    forEachDifference(m_start.cells, shown, [&](int i) {
        putNumber(key, quint32(i + 1 - last));
        key.push_back(quint8(shown[size_t(i)]));
        last = i + 1;
    });
    means.grenades = quint16(std::clamp(p.grenades, 0, 0xffff));
    means.pistol = m.bullets && p.pistol;
    means.ammo = m.bullets ? quint16(std::clamp(p.ammo, 0, 0xffff)) : 0;
    means.lives = m.lives ? qint16(std::clamp(p.lives, -0x7fff, 0x7fff)) : 0;
    means.health = m.lives ? qint8(std::clamp(p.health, -127, 127)) : 0;
}

PlayPosition StateCodec::decode(const quint8 *key, const quint8 *end, const Means &means) const
{
    PlayPosition pos = m_start;
    const quint8 *p = key;
    pos.focus = int(takeNumber(p));
    pos.shotDir = int(*p++) - 1;
    int at = 0;
    while (p < end) {
        at += int(takeNumber(p));
        pos.cells[at - 1] = TileImage(*p++);
    }
    // Where a value was left out, any value plays alike; these are the start's.
    pos.pic1 = MovePic(Rules::StartFacing);
    pos.magic = 0;
    pos.grenades = means.grenades;
    pos.pistol = means.pistol;
    pos.ammo = means.ammo;
    pos.lives = m_undying ? m_startLives : means.lives;
    pos.health = m_undying ? Rules::FullHealth : means.health;
    return pos;
}

void BoardScan::mark(int n, int by, CellBits &bits)
{
    if (by > 0)
        addCell(bits, n);
    else
        bits[size_t(n) >> 6] &= ~(quint64(1) << (n & 63));
}

void BoardScan::count(int n, TileImage img, int by)
{
    const auto mark = [n, by](CellBits &bits) { BoardScan::mark(n, by, bits); };
    const TileKind kind = TileKindOf(img);
    if (kind == TileKind::Player) {
        mark(players);
        return;
    }
    // By what the tile table says the tile does.
    const Tile &tile = TileOf(kind);
    switch (tile.entering) {
    case Entering::Blocked:
        mark(walls);
        wallCount += by;
        break;
    case Entering::Door: mark(doors); break;
    case Entering::Trap:
        mark(trapCells);
        traps += by;
        break;
    case Entering::PickUp: countPickUp(n, tile, by); break;
    case Entering::Walk: break;
    }
}

void BoardScan::countPickUp(int n, const Tile &tile, int by)
{
    switch (tile.gain) {
    case Gain::Grenades: grenades += by * tile.amount; break;
    case Gain::Pistol: pistols += by; break;
    case Gain::Ammo: ammo += by; break;
    case Gain::Lives:
        mark(n, by, heartCells);
        hearts += by;
        break;
    case Gain::Health: mark(n, by, burgers); break;
    case Gain::Magic:
    case Gain::None: break;
    }
}

BoardScan ScanBoard(const std::array<TileImage, Board::Cells> &cells)
{
    BoardScan scan;
    for (int n = 1; n <= Board::Cells; ++n)
        scan.change(n, TileImage::None, cells[size_t(n - 1)]);
    return scan;
}

std::pair<quint32, bool> KeyStore::add(const std::vector<quint8> &bytes)
{
    if (2 * (size_t(size()) + 1) > m_slots.size())
        grow();
    const size_t mask = m_slots.size() - 1;
    for (size_t i = qHashBits(bytes.data(), bytes.size()) & mask;; i = (i + 1) & mask) {
        const quint32 slot = m_slots[i];
        if (slot == 0) {
            const quint32 n = size();
            m_slots[i] = n + 1;
            quint8 length[5];
            quint8 *lengthEnd = length;
            for (quint32 v = quint32(bytes.size()); lengthEnd == length || v != 0; v >>= 7)
                *lengthEnd++ = quint8(v >= 0x80 ? (v & 0x7f) | 0x80 : v);
            const size_t need = size_t(lengthEnd - length) + bytes.size();
            if (m_chunks.empty() || m_used + need > ChunkSize) {
                m_chunks.push_back(std::make_unique<quint8[]>(ChunkSize));
                m_used = 0;
            }
            quint8 *to = m_chunks.back().get() + m_used;
            to = std::copy(length, lengthEnd, to);
            std::copy(bytes.begin(), bytes.end(), to);
            m_at.push_back(quint64(m_chunks.size() - 1) << ChunkBits | m_used);
            m_used += need;
            return {n, true};
        }
        const auto [at, end] = bytesOf(slot - 1);
        if (size_t(end - at) == bytes.size() && std::equal(bytes.begin(), bytes.end(), at))
            return {slot - 1, false};
    }
}

std::pair<const quint8 *, const quint8 *> KeyStore::bytesOf(quint32 key) const
{
    const quint64 at = m_at[key];
    const quint8 *p = m_chunks[at >> ChunkBits].get() + (at & (ChunkSize - 1));
    const quint32 length = takeNumber(p);
    return {p, p + length};
}

void KeyStore::grow()
{
    std::vector<quint32> table(std::max<size_t>(1024, 2 * m_slots.size()), 0);
    const size_t mask = table.size() - 1;
    for (quint32 n = 0; n < size(); ++n) {
        const auto [at, end] = bytesOf(n);
        size_t i = qHashBits(at, size_t(end - at)) & mask;
        while (table[i] != 0)
            i = (i + 1) & mask;
        table[i] = n + 1;
    }
    m_slots.swap(table);
}

qint64 KeyStore::bytes() const
{
    return qint64(m_chunks.size() * ChunkSize + m_chunks.capacity() * sizeof(m_chunks[0])
                  + m_at.capacity() * sizeof(m_at[0]) + m_slots.capacity() * 4);
}

} // namespace glimbo::check
