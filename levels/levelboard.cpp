#include "levelboard.h"

#include "board.h"
#include "gamelog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace glimbo {

namespace {

// A door read from a file faces the edge of its column; everywhere else, the top and bottom
// rows too, it is the top door.
TileImage doorFor(int n)
{
    const int edge = Board::edgeOf(n);
    return DoorPic(edge == Dir::Left || edge == Dir::Right ? edge : Dir::Up);
}

// A level without its border is still played; only the log says where the picture was looked for.
void tellBorder(const BorderLookup &border, const QString &path, const QString &levelFolder)
{
    if (border.found) {
        if (border.file != path)
            qCDebug(lcLevels).noquote() << "The border picture is read from beside the level:"
                                        << QDir::toNativeSeparators(border.file);
        return;
    }
    const QString beside = levelFolder.isEmpty()
        ? QString()
        : QStringLiteral(", nor %1 beside the level")
              .arg(QDir::toNativeSeparators(QDir(levelFolder).filePath(BorderFileName(path))));
    qCWarning(lcLevels).noquote()
        << QStringLiteral("The border picture %1 can't be read%2: the border stays as it was")
               .arg(QDir::toNativeSeparators(path), beside);
}

} // namespace

LevelLoad LevelBoard::load(const QString &path)
{
    QFile file(path);
    // Only regular files: a FIFO or a device would block the game.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return LevelLoad::CannotOpen;
    return apply(ReadLevel(file), QFileInfo(path).absolutePath());
}

LevelLoad LevelBoard::apply(const LevelRead &level, const QString &levelFolder)
{
    int player = 0;
    for (int n = 1; n <= level.cellLines; ++n) {
        switch (const TileCode code = level.codes[n - 1]) {
        case TileCode::None:
            break;
        case TileCode::Player:
            m_board.SetCellImage(n, m_board.Pic1());
            player = n;
            break;
        case TileCode::Door:
            m_board.SetCellImage(n, doorFor(n));
            break;
        default:
            m_board.SetCellImage(n, PaletteImage(code));
            break;
        }
    }
    if (level.cellLines < Board::Cells)
        return LevelLoad::MissingCells;
    if (!level.borderLine)
        return LevelLoad::MissingBorder;

    const QString path = QString::fromLocal8Bit(*level.borderLine);
    m_loadedPathBytes = *level.borderLine;
    m_board.setBorderPath(path);
    // Shares the board's string: the board keeps the one it has when a level names the same
    // path again, and a string of our own would be a second copy of the same text.
    m_loadedPath = m_board.borderPath();
    // The field keeps the path as the file has it, so that saving writes it back unchanged.
    const BorderLookup border = FindBorderPicture(path, levelFolder);
    if (border.found)
        m_board.setBorderPicture(border.picture);
    tellBorder(border, path, levelFolder);

    if (player == 0 || !m_board.FocusCell(player))
        return LevelLoad::NoPlayer;
    return LevelLoad::Ok;
}

std::array<TileCode, Board::Cells> LevelBoard::codes() const
{
    std::array<TileCode, Board::Cells> codes{};
    for (int n = 1; n <= Board::Cells; ++n) {
        const TileCode code = TileCodeOf(m_board.CellImage(n));
        // A bullet in flight has no code of its own; it leaves an empty cell behind it.
        codes[n - 1] = code == TileCode::None ? TileCode::Empty : code;
    }
    return codes;
}

QByteArray LevelBoard::levelBytes() const
{
    const QString &path = m_board.borderPath();
    const QByteArray border = path == m_loadedPath && !m_loadedPathBytes.isNull()
        ? m_loadedPathBytes
        : path.toLocal8Bit();
    return LevelBytes(codes(), border);
}

} // namespace glimbo
