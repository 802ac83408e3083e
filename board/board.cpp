/*
 * Stores what each cell shows and reports changes through signals, sent after the new value is in
 * place, so that a slot reading the board back already sees it.
 */
#include "board.h"

namespace glimbo {

Board::Board(QObject *parent) : QObject(parent) {}

void Board::SetCellImage(int n, TileImage img)
{
    Q_ASSERT(onBoard(n));
    if (!onBoard(n) || m_cells[n] == img)
        return;
    m_cells[n] = img;
    emit cellChanged(n);
}

TileImage Board::CellImage(int n) const
{
    Q_ASSERT(onBoard(n));
    return onBoard(n) ? m_cells[n] : TileImage::None;
}

void Board::SetFacing(int d)
{
    Q_ASSERT(d >= 0 && d < 4);
    // The mask keeps a bad d within the four images when asserts are compiled out: 5 gives 1,
    // MoveRight.
    const TileImage img = MovePic(d & 3);
    if (img == m_pic1)
        return;
    m_pic1 = img;
    emit facingChanged();
}

bool Board::FocusCell(int n)
{
    if (!onBoard(n))
        return false;
    // Without a handler the focus moves unasked; a refusal leaves m_focused as it was.
    if (m_focusHandler && !m_focusHandler(n))
        return false;
    m_focused = n;
    return true;
}

int Board::PlayerCell() const
{
    for (int n = 1; n <= Cells; ++n) {
        if (TileKindOf(m_cells[n]) == TileKind::Player)
            return n;
    }
    return 0;
}

void Board::setBorderPicture(const QImage &picture)
{
    m_border = picture;
    emit borderPictureChanged();
}

void Board::setBorderPath(const QString &path)
{
    if (path == m_borderPath)
        return;
    m_borderPath = path;
    emit borderPathChanged(path);
}

} // namespace glimbo
