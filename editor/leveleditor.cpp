#include "leveleditor.h"

#include "board.h"

namespace glimbo {

LevelEditor::LevelEditor(Board &board, QObject *parent) : QObject(parent), m_board(board) {}

void LevelEditor::selectTile(TileCode code)
{
    m_selectedTile = code;
    emit selectedTileChanged(code);
}

void LevelEditor::PaintCell(int n)
{
    if (!Board::onBoard(n))
        return;
    switch (const TileCode t = m_selectedTile) {
    case TileCode::None:
        break;
    case TileCode::Player:
        m_board.SetCellImage(n, m_board.Pic1());
        break;
    case TileCode::Door:
        // Doors on the frame face the edge they sit in; the corners take their column's door.
        if (n >= Board::Cells - Board::Columns + 1)
            m_board.SetCellImage(n, DoorPic(Dir::Down));
        if (n <= Board::Columns)
            m_board.SetCellImage(n, DoorPic(Dir::Up));
        if (n % Board::Columns == 0)
            m_board.SetCellImage(n, DoorPic(Dir::Right));
        if ((n - 1) % Board::Columns == 0)
            m_board.SetCellImage(n, DoorPic(Dir::Left));
        if (m_board.CellImage(n) == TileImage::None)
            m_board.SetCellImage(n, TileImage::PaletteDoor);
        break;
    default:
        m_board.SetCellImage(n, PaletteImage(t));
        break;
    }
    focusPic1Cell();
}

void LevelEditor::focusPic1Cell()
{
    for (int n = 1; n <= Board::Cells; ++n) {
        if (m_board.showsPic1(n)) {
            m_board.FocusCell(n);
            return;
        }
    }
}

void LevelEditor::newLevel()
{
    for (int n = 1; n <= Board::Cells; ++n)
        m_board.SetCellImage(n, TileImage::None);
    m_board.SetCellImage(1, MovePic(Dir::Right));
    m_board.SetFacing(Dir::Right);
    selectTile(TileCode::Wall);
    m_board.setBorderPath(QString());
    m_board.setBorderPicture(QImage());
}

} // namespace glimbo
