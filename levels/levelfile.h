#pragma once

#include "board.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <array>
#include <optional>

class QIODevice;

namespace glimbo {

// A level file as it was read: 288 lines of tile codes and the border picture path, each line
// ended by CR, CR LF or LF. Nothing here touches a board.
struct LevelRead
{
    // TileCode::None for a line that holds no tile code ("", "01", " 3", "14") and for lines
    // the file does not reach.
    std::array<TileCode, Board::Cells> codes{};
    int cellLines = 0; // how many of the lines 1..288 the file has
    // Line 289 as the file spells it; none when the file ends before it.
    std::optional<QByteArray> borderLine;
};

// Reads with bounds: a line longer than any level line is cut, so a file of one enormous line
// costs no more memory than a level.
LevelRead ReadLevel(QIODevice &device);

// The 289 lines of a level, each ended by CR LF.
QByteArray LevelBytes(const std::array<TileCode, Board::Cells> &codes, const QByteArray &borderLine);

// Writes through a temporary file, so a failed write leaves the old file whole.
bool SaveLevelFile(const QString &path, const QByteArray &levelBytes, QString *error = nullptr);

} // namespace glimbo

// Known to Qt by name in a namespace of its own, as the tile enums are (see tileimage.h).
namespace glimbo::LevelLoads {
Q_NAMESPACE

enum class LevelLoad {
    Ok,
    CannotOpen,    // nothing changed
    MissingCells,  // the file ended before line 288: the cells read so far are shown
    MissingBorder, // the file ended before line 289: all cells shown, border untouched
    NoPlayer,      // everything shown, but no cell holds the player
};
Q_ENUM_NS(LevelLoad)

} // namespace glimbo::LevelLoads

namespace glimbo {

using LevelLoads::LevelLoad;

// Why a level failed to load, in words for a message box.
QString describeLevelLoad(LevelLoad result);

// Loads a border picture. The empty path gives the empty picture. Only regular files are
// opened (a FIFO would block the game); anything Qt's image readers can't decode fails.
bool LoadBorderPicture(const QString &path, QImage &picture);

// The file name a border path ends in: what follows its last '/' or '\' (levels saved on
// Windows spell their paths with backslashes).
QString BorderFileName(const QString &path);

// A level's border picture, and the file it was read from.
struct BorderLookup
{
    bool found = false; // read, or the path is empty and the picture is the empty one
    QImage picture;
    QString file;       // the file read: the path as stored or its namesake beside the level
};

// A level stores its border as a path on its maker's machine, which names nothing once the
// pack has travelled. So where that path gives no picture, the file of the same name in the
// level file's own folder is read, which is where a pack keeps its pictures. A level read
// from no file has no folder ("") and only the path as stored.
BorderLookup FindBorderPicture(const QString &path, const QString &levelFolder);

// The longest line a level file has any use for: a border path, as long as paths get.
inline constexpr qsizetype LevelLineLimit = 64 * 1024;

} // namespace glimbo
