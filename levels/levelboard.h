#pragma once

#include "levelfile.h"

class QIODevice;

namespace glimbo {

class Board;

// A level file's content shown on the board, and the board written back as a level file.
class LevelBoard
{
public:
    explicit LevelBoard(Board &board) : m_board(board) {}

    // Paints the cells whose lines hold a code, one by one as the file has them, and then the
    // border; a cell whose line holds no code keeps what it showed. Every player line shows
    // the current facing, and the last of them gets the keyboard focus. A border picture that
    // can't be read leaves the pieces as they were, and the level playable. levelFolder is
    // the level file's folder, where a border picture that isn't where the level says is
    // looked for (FindBorderPicture); "" for a level that comes from no file.
    LevelLoad apply(const LevelRead &level, const QString &levelFolder = {});
    LevelLoad load(QIODevice &device) { return apply(ReadLevel(device)); }
    LevelLoad load(const QString &path);

    // The board as a level file. The border path is written exactly as the last loaded file
    // spelled it, even where those bytes are no valid text.
    QByteArray levelBytes() const;
    std::array<TileCode, Board::Cells> codes() const;

private:
    Board &m_board;
    QString m_loadedPath;
    QByteArray m_loadedPathBytes;
};

} // namespace glimbo
