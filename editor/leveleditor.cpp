/*
 * Paints the selected palette tile into the board's cells and sets up an empty level. Only the
 * selection is kept here; cells, border and focus belong to the board. Each paint on a valid cell
 * ends by looking for a cell to focus.
 */
#include "leveleditor.h"

#include "board.h"
#include "gamerules.h"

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
    // One click can run this three times, so repeats have to be harmless: a door painted inside
    // fills its cell, and the next run leaves it alone.
    switch (const TileCode t = m_selectedTile) {
    case TileCode::None:
        break;
    case TileCode::Player:
        m_board.SetCellImage(n, m_board.Pic1());
        break;
    case TileCode::Door:
        // Doors on the frame face the edge they sit in, the corners their column's; inside,
        // only an empty cell takes the palette's door.
        if (const int edge = Board::edgeOf(n); edge >= 0)
            m_board.SetCellImage(n, DoorPic(edge));
        else if (m_board.CellImage(n) == TileImage::None)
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
    // The lowest-numbered match takes the focus; without a match the focus is not touched.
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
    // Has to follow the clearing loop, which would empty this cell again.
    m_board.SetCellImage(Rules::StartCell, MovePic(Rules::StartFacing));
    m_board.SetFacing(Rules::StartFacing);
    selectTile(TileCode::Wall);
    m_board.setBorderPath(QString());
    m_board.setBorderPicture(QImage());
}

} // namespace glimbo
