#include "leveleditor.h"

#include "board.h"

namespace glimbo {

LevelEditor::LevelEditor(Board &board, QObject *parent) : QObject(parent), m_board(board) {}

void LevelEditor::selectTile(int code)
{
    if (code < 0 || code > 13)
        return;
    m_selectedTile = code;
    emit selectedTileChanged(code);
}

void LevelEditor::PaintCell(int n)
{
    if (!Board::onBoard(n))
        return;
    const int t = m_selectedTile;
    if (t == 1) {
        m_board.SetCellImage(n, m_board.Pic1());
    } else if (t == 12) {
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
    } else if (t >= 2 && t <= 13) {
        m_board.SetCellImage(n, PaletteImage(t));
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
    selectTile(3);
    m_board.setBorderPath(QString());
    m_board.setBorderPicture(QImage());
}

} // namespace glimbo
