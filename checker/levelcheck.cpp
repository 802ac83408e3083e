// One level as a pack of the game starts it: whether it loads, its player, the way to a door
// with the grenades lying on it, and where its border picture is found.
#include "packcheck.h"

#include "checkline.h"
#include "gamerules.h"
#include "levelfile.h"
#include "packnames.h"
#include "solver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <algorithm>
#include <array>
#include <bitset>
#include <deque>
#include <unordered_set>
#include <optional>
#include <vector>

namespace glimbo::check {

namespace {

using LevelTiles = std::array<TileCode, Board::Cells>; // cell n at [n - 1]

// The tiles as the plain check sees them, by what the tile table says they do: a door is
// entered, a wall stops the figure till a grenade blows it away, a blocking tile no grenade
// blows away is never passed, and a pick-up of grenades gives some to throw.
bool isDoor(TileCode tile) { return TileOf(tile).entering == Entering::Door; }
bool blocks(TileCode tile) { return TileOf(tile).entering == Entering::Blocked; }
bool isWall(TileCode tile) { return blocks(tile) && TileOf(tile).grenade == GrenadeHit::BlowsAway; }
int grenadesIn(TileCode tile)
{
    const Tile &t = TileOf(tile);
    return t.entering == Entering::PickUp && t.gain == Gain::Grenades ? t.amount : 0;
}

// The sets of walls blown away the plain check tries at the most before it leaves the way to a
// door to --solve: a level has a few dozen walls by the player's ways, and tens of thousands of
// orders to blow them away in take a few milliseconds.
constexpr size_t MostWallSets = 50'000;

// The fewest walls on a way from any of the sources to a door (a door is entered, never
// crossed), and the way itself from its source to the cell before the door; -1 for none.
int fewestWalls(const LevelTiles &tiles, const std::vector<int> &sources,
                std::vector<int> *way = nullptr)
{
    // By cell, 1..288; 0 is none.
    std::array<int, Board::Cells + 1> walls;
    std::array<int, Board::Cells + 1> from{};
    walls.fill(-1);
    std::deque<int> queue;
    for (const int s : sources) {
        walls[s] = 0;
        queue.push_back(s);
    }
    std::array<bool, Board::Cells + 1> done{};
    while (!queue.empty()) {
        const int cell = queue.front();
        queue.pop_front();
        if (done[cell])
            continue;
        done[cell] = true;
        for (int d = 0; d < 4; ++d) {
            const int next = Board::neighbour(cell, d);
            if (next == Board::OffTheBoard)
                continue;
            if (isDoor(tiles[next - 1])) {
                if (way) {
                    way->clear();
                    for (int at = cell; at != 0; at = from[at])
                        way->insert(way->begin(), at);
                }
                // 0-1 search: the first door met is behind the fewest walls.
                return walls[cell];
            }
            if (blocks(tiles[next - 1]) && !isWall(tiles[next - 1]))
                continue;
            const int cost = walls[cell] + (isWall(tiles[next - 1]) ? 1 : 0);
            if (walls[next] >= 0 && walls[next] <= cost)
                continue;
            walls[next] = cost;
            from[next] = cell;
            if (cost == walls[cell])
                queue.push_front(next);
            else
                queue.push_back(next);
        }
    }
    return -1;
}

// The border picture: where the game finds it, and whether it travels with the pack.
void checkBorder(Line &line, const QString &stored, const QString &levelFolder)
{
    if (stored.isEmpty()) {
        line.add(Verdict::Ok, QStringLiteral("no border picture"));
        return;
    }
    const BorderLookup border = FindBorderPicture(stored, levelFolder);
    const QString name = BorderFileName(stored);
    if (!border.found) {
        line.add(Verdict::Failed,
                 QStringLiteral("border picture missing: %1 is no picture here, and no %2 is "
                                "beside the level")
                     .arg(quoted(stored), name.isEmpty() ? QStringLiteral("file of its name")
                                                         : quoted(name)));
        return;
    }
    const QString where = QDir::toNativeSeparators(QFileInfo(border.file).absoluteFilePath());
    if (border.file != stored) {
        line.add(Verdict::Ok,
                 QStringLiteral("border picture found beside the level: %1").arg(where));
        return;
    }
    if (QFileInfo(border.file).canonicalPath() == QFileInfo(levelFolder).canonicalFilePath()) {
        line.add(Verdict::Ok, QStringLiteral("border picture %1").arg(where));
        return;
    }
    QImage copy;
    if (!name.isEmpty() && LoadBorderPicture(levelFolder + QLatin1Char('/') + name, copy)) {
        line.add(Verdict::Ok, QStringLiteral("border picture %1, and a copy beside the level")
                                  .arg(where));
        return;
    }
    line.add(Verdict::Warning,
             QStringLiteral("border picture %1, outside the level's folder: it stays behind "
                            "when the pack is shared, unless a copy goes beside the level")
                 .arg(where));
}

void checkDoor(Line &line, const std::array<TileCode, Board::Cells> &tiles, int start)
{
    const DoorWay way = FindDoorWay(tiles, start);
    switch (way.kind) {
    case DoorWay::NoDoor:
        line.add(Verdict::Failed, QStringLiteral("no door"));
        return;
    case DoorWay::OnFoot:
        line.add(Verdict::Ok, QStringLiteral("a door in reach"));
        return;
    case DoorWay::ThroughWalls:
        line.add(Verdict::Warning,
                 way.walls == 1
                     ? QStringLiteral("a door only through 1 wall, which a grenade in reach "
                                      "can open")
                     : QStringLiteral("a door only through %1 walls, which the grenades in "
                                      "reach can open")
                           .arg(way.walls));
        return;
    case DoorWay::Undecided:
        line.add(Verdict::Warning,
                 QStringLiteral("a door perhaps only through walls: too many ways through them "
                                "to tell without --solve"));
        return;
    case DoorWay::WalledIn:
        line.add(Verdict::Failed,
                 way.grenades == 0
                     ? QStringLiteral("no door in reach: %1 in the way, and no grenade")
                           .arg(plural(way.walls, "wall", "walls"))
                     : QStringLiteral("no door in reach: %1 in the way, and %2 to open them")
                           .arg(plural(way.walls, "wall", "walls"),
                                way.grenades == 1 ? QStringLiteral("only 1 grenade")
                                                  : QStringLiteral("only %1 grenades")
                                                        .arg(way.grenades)));
        return;
    }
}

// The board as a level of a pack starts: it was reset just before, so a cell whose line holds
// no code is empty, but for the start cell, which shows the player.
struct StartBoard
{
    LevelTiles tiles;
    int start = 0; // the player's cell, 0 for none
};

StartBoard startBoard(const LevelRead &read)
{
    StartBoard board;
    for (int n = 1; n <= Board::Cells; ++n) {
        const TileCode code = read.codes[n - 1];
        board.tiles[n - 1] = code != TileCode::None ? code
            : n == Rules::StartCell ? TileCode::Player
                                    : TileCode::Empty;
        if (code == TileCode::Player)
            board.start = n; // the last of them gets the keyboard focus, and walks
    }
    return board;
}

// Whether the game loads the level, as far as its lines go: false for a file that ends among
// the cells, where nothing more is worth saying.
bool checkLoads(Line &line, const LevelRead &read, const StartBoard &board)
{
    if (read.cellLines < Board::Cells) {
        line.add(Verdict::Failed,
                 QStringLiteral("does not load: the file ends after %1 of the %2 lines of cells")
                     .arg(read.cellLines)
                     .arg(Board::Cells));
        return false;
    }
    if (!read.borderLine)
        line.add(Verdict::Failed, QStringLiteral("does not load: the file ends before its "
                                                 "last line, the border picture's"));
    else if (board.start == 0)
        line.add(Verdict::Failed, QStringLiteral("does not load: no player"));
    else
        line.add(Verdict::Ok, QStringLiteral("loads"));
    return true;
}

void checkPlayers(Line &line, const StartBoard &board)
{
    const auto players = std::count(board.tiles.begin(), board.tiles.end(), TileCode::Player);
    if (players == 1)
        line.add(Verdict::Ok, QStringLiteral("1 player"));
    else
        line.add(Verdict::Failed,
                 QStringLiteral("%1 players: a level needs exactly one").arg(players));
}

// The level's name in its pack's list: level is its number there, 0 for a level by itself.
void checkName(Line &line, const std::optional<QString> &name, int level)
{
    if (level > 0 && !name)
        line.add(Verdict::Warning, QStringLiteral("no name in the list: it plays without one"));
    if (name && level <= MenuLevelEntries && MenuName(*name) != *name)
        line.add(Verdict::Warning,
                 QStringLiteral("the New Game menu shows the name as %1")
                     .arg(quoted(MenuName(*name))));
}

} // namespace

namespace {

using Blown = std::bitset<Board::Cells + 1>; // the walls blown away, by cell

// Everywhere the player walks to with those walls gone, picking up the grenades lying there.
struct Region
{
    std::vector<int> cells;
    std::array<bool, Board::Cells + 1> in{};
    bool door = false; // next to a door
    int picked = 0;    // grenades
    std::vector<int> besideWalls;
};

Region walkFrom(const LevelTiles &tiles, int start, const Blown &blown)
{
    Region r;
    r.cells.push_back(start);
    r.in[start] = true;
    for (size_t i = 0; i < r.cells.size(); ++i) {
        for (int d = 0; d < 4; ++d) {
            const int next = Board::neighbour(r.cells[i], d);
            if (next == Board::OffTheBoard || r.in[next])
                continue;
            const TileCode tile = tiles[next - 1];
            if (isWall(tile) && !blown[size_t(next)]) {
                r.besideWalls.push_back(next);
                continue;
            }
            if (isDoor(tile)) {
                r.door = true;
                continue;
            }
            if (blocks(tile) && !blown[size_t(next)])
                continue;
            r.picked += grenadesIn(tile);
            r.in[next] = true;
            r.cells.push_back(next);
        }
    }
    return r;
}

// Whether more walls stand between the region and a door than the grenades in hand and all
// those still lying beyond could open.
bool hopeless(const LevelTiles &tiles, const Blown &blown, const Region &r, int held)
{
    LevelTiles now = tiles;
    for (size_t c = 1; c <= Board::Cells; ++c) {
        if (blown[c] || r.in[c])
            now[c - 1] = TileCode::Empty;
    }
    int beyond = 0;
    for (const TileCode tile : now)
        beyond += grenadesIn(tile);
    const int needed = fewestWalls(now, r.cells);
    return needed < 0 || needed > held + beyond;
}

} // namespace

DoorWay FindDoorWay(const std::array<TileCode, Board::Cells> &tiles, int start)
{
    DoorWay way;
    if (std::none_of(tiles.begin(), tiles.end(), isDoor))
        return way;
    // Which walls are blown away, and in what order, decides which grenades the player gets
    // to (a grenade behind one wall may be what opens the next): every set of walls blown
    // away, fewest first, each wall one next to the cells the player walks to with those
    // gone, while grenades picked up there are left to throw.
    std::unordered_set<Blown> seen{Blown()};
    std::deque<Blown> queue{Blown()};
    int mostGrenades = 0;
    while (!queue.empty() && seen.size() <= MostWallSets) {
        const Blown blown = queue.front();
        queue.pop_front();
        const Region r = walkFrom(tiles, start, blown);
        mostGrenades = std::max(mostGrenades, r.picked);
        const int walls = int(blown.count());
        if (r.door) {
            way.kind = walls == 0 ? DoorWay::OnFoot : DoorWay::ThroughWalls;
            way.walls = walls;
            way.grenades = r.picked;
            return way;
        }
        if (r.picked - walls < 1 || hopeless(tiles, blown, r, r.picked - walls))
            continue;
        for (const int wall : r.besideWalls) {
            Blown more = blown;
            more.set(size_t(wall));
            if (seen.insert(more).second)
                queue.push_back(more);
        }
    }
    way.kind = queue.empty() ? DoorWay::WalledIn : DoorWay::Undecided;
    way.walls = fewestWalls(tiles, {start});
    way.grenades = mostGrenades;
    return way;
}

Report CheckLevel(const QString &path, const QString &label, const std::optional<QString> &name,
                  int level, std::optional<qint64> solve)
{
    Line line;
    const auto done = [&] { return Report{{line.text(label)}, line.verdict()}; };
    QFile file(path);
    if (level > 0 && !QFileInfo::exists(path)) {
        line.add(Verdict::Failed, QStringLiteral("missing: the list names it, but there is no "
                                                 "such file, so the pack ends before it"));
        return done();
    }
    if (const QString unopened = OpenAsTheGame(file); !unopened.isEmpty()) {
        line.add(Verdict::Failed, QStringLiteral("does not load: %1").arg(unopened));
        return done();
    }
    const LevelRead read = ReadLevel(file);
    const StartBoard board = startBoard(read);
    if (!checkLoads(line, read, board))
        return done();
    if (board.start > 0) {
        checkPlayers(line, board);
        checkDoor(line, board.tiles, board.start);
    }
    if (read.borderLine)
        checkBorder(line, QString::fromLocal8Bit(*read.borderLine),
                    QFileInfo(path).absolutePath());
    checkName(line, name, level);
    // Only a level that loads is played.
    if (solve && board.start > 0 && read.borderLine) {
        for (const auto &[verdict, text] : SolutionParts(Solve(read, *solve)))
            line.add(verdict, text);
    }
    return done();
}

} // namespace glimbo::check
