#pragma once

#include "board.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class QTextStream;

namespace glimbo::check {

// How a level or a pack fares. A warning is worth a look; a failure keeps it from playing as
// its maker meant.
enum class Verdict { Ok, Warning, Failed };

// What the check printed and the worst it found.
struct Report
{
    QStringList lines;
    Verdict verdict = Verdict::Ok;
};

// How the player gets from the start to a door, on the board a level shows when it starts.
struct DoorWay
{
    enum Kind {
        NoDoor,
        OnFoot,       // walking, round the walls
        ThroughWalls, // only by blasting walls with the grenades picked up on the way
        WalledIn,     // walls in the way, and too few grenades to open them
        Undecided,    // too many orders of blowing walls away to try
    };
    Kind kind = NoDoor;
    int walls = 0;    // ThroughWalls: the walls blasted; WalledIn: the fewest on any way
    int grenades = 0; // the grenades the player can pick up
};

// tiles: the cells 1..288 at [0..287]; start in 1..288, the player's cell.
DoorWay FindDoorWay(const std::array<TileCode, Board::Cells> &tiles, int start);

// One level file, as the game reads it. name: its name in the pack's list, none for a level
// checked by itself; level: its number in the pack, 0 for a level by itself; solve: the limit
// on the states of --solve's search, none to leave the level unsolved. One line.
Report CheckLevel(const QString &path, const QString &label, const std::optional<QString> &name,
                  int level = 0, std::optional<qint64> solve = std::nullopt);

// A pack's list file with its levels: beside it as the pack is shared, or in the folder named
// after it as the pack is installed. One line per level, and what concerns the whole pack.
// packWarnings: warning lines of the caller's about the whole pack, put with the pack's own
// before the summary, which counts them.
Report CheckPack(const QString &listPath, std::optional<qint64> solve = std::nullopt,
                 const QStringList &packWarnings = {});

// A pack shared as one archive (.zip, .tar and the compressed tars): refused as the installer
// refuses it, or else the lines of CheckPack for the pack folder it holds.
Report CheckPackArchive(const QString &archivePath, std::optional<qint64> solve = std::nullopt);

// The program: its arguments (the first its name), its output streams; the exit status.
int Run(const QStringList &arguments, QTextStream &out, QTextStream &err);

} // namespace glimbo::check
