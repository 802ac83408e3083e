/*
 * Lays out the board's cells and border pieces as child widgets at fixed rectangles, paints them
 * from the board, and turns keys and mouse buttons on a cell into the view's signals. A change in
 * the board marks the cell in m_dirty and asks for an ordinary update; flushPending paints the
 * marked cells at once, and a cell's own paint clears its mark. Cells count from 1; index 0 is a
 * template cell that paints no tile and signals nothing.
 */
#include "boardview.h"

#include "board.h"
#include "playermoves.h"
#include "tileart.h"
#include "windowlook.h"

#include <QKeyEvent>
#include <QPainter>

namespace glimbo {

using look::px;

std::optional<Key> boardKey(int qtKey)
{
    for (const KeyRow &k : KeyTable) {
        if (k.qtKey == qtKey)
            return k.key;
    }
    return std::nullopt;
}

QRect BoardView::cellRect(int n)
{
    const int c = Board::columnOf(n), r = Board::rowOf(n);
    // The top-right cell reaches further down than the others.
    const int height = n == Board::Columns ? px(615) : px(495);
    // The pitch of 480 is 15 less than the width, so neighbours share the strip that holds the
    // grid line. Column 2, row 1 starts at 1200, 1080.
    return QRect(px(240 + 480 * c), px(600 + 480 * r), px(495), height);
}

// Numbers run left to right along the top (0-17) and the bottom (34-51), and downwards along the
// right (18-33) and the left (52-67). For k = 20 the top is 1080 + 480 = 1560, level with the
// cells of row 2.
QRect BoardView::borderRect(int k)
{
    if (k == 0)
        return QRect(px(120), px(480), px(615), px(135));
    if (k <= 17)
        return QRect(px(720 + 480 * (k - 1)), px(480), px(495), px(135));
    if (k == 18)
        return QRect(px(8880), px(480), px(135), px(615));
    if (k <= 32)
        return QRect(px(8880), px(1080 + 480 * (k - 19)), px(135), px(495));
    if (k == 33)
        return QRect(px(8760), px(7800), px(255), px(495));
    if (k <= 50)
        return QRect(px(240 + 480 * (k - 34)), px(8280), px(495), px(135));
    if (k == 51)
        return QRect(px(8400), px(8280), px(615), px(135));
    if (k <= 66)
        return QRect(px(120), px(600 + 480 * (k - 52)), px(135), px(495));
    return QRect(px(120), px(7800), px(135), px(615));
}

BoardView::BoardView(const Board &board, QWidget *parent) : QWidget(parent), m_board(board)
{
    // This QRect constructor takes the last pixel inside as its corner, hence the - 1. The far
    // edges are those of the right and bottom pieces: 8880 + 135 and 8280 + 135.
    setGeometry(QRect(Origin, QPoint(px(9015) - 1, px(8415) - 1)));
    // Pieces first: they lie beneath the cells where they overlap.
    for (int k = 0; k < Board::BorderPieces; ++k) {
        m_pieces[k] = new BorderPiece(board, this);
        m_pieces[k]->setObjectName(QStringLiteral("Image1_%1").arg(k));
        m_pieces[k]->setGeometry(borderRect(k).translated(-Origin));
    }
    for (int n = 1; n <= Board::Cells; ++n) {
        m_cells[n] = new BoardCell(this, board, n, this);
        m_cells[n]->setObjectName(QStringLiteral("Picture1_%1").arg(n));
        m_cells[n]->setGeometry(cellRect(n).translated(-Origin));
    }
    connect(&board, &Board::cellChanged, this, &BoardView::cellChanged);
    connect(&board, &Board::borderPictureChanged, this, [this] {
        for (BorderPiece *p : m_pieces)
            p->update();
    });
}

bool BoardView::focusCell(int n)
{
    BoardCell *c = m_cells[n];
    // Slot 0 of m_cells stays null, so n = 0 gives false here.
    if (!c || !c->isEnabled())
        return false;
    c->setFocus(Qt::OtherFocusReason);
    return true;
}

BoardCell *BoardView::makeTemplateCell(QWidget *parent)
{
    auto *cell = new BoardCell(this, m_board, 0, parent);
    cell->setObjectName(QStringLiteral("Picture1_0"));
    return cell;
}

void BoardView::cellChanged(int n)
{
    m_dirty.set(n);
    m_cells[n]->update();
}

void BoardView::flushPending()
{
    // repaint runs paintEvent before it returns, and that clears the cell's bit; the reset after
    // the loop also drops the marks of cells that did not paint, such as hidden ones.
    for (int n = 1; n <= Board::Cells; ++n) {
        if (m_dirty.test(n))
            m_cells[n]->repaint();
    }
    m_dirty.reset();
}

BoardCell::BoardCell(BoardView *view, const Board &board, int index, QWidget *parent)
    : QWidget(parent), m_view(view), m_board(board), m_index(index)
{
    // The focus is the game's to give: it marks the player's cell.
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BoardCell::paintEvent(QPaintEvent *)
{
    ++m_paints;
    if (m_index > 0)
        m_view->m_dirty.reset(m_index);
    QPainter p(this);
    // WA_OpaquePaintEvent stops Qt from clearing the background, so this fill must cover the whole
    // cell.
    p.fillRect(rect(), palette().color(QPalette::Base));
    if (m_index > 0) {
        const QPixmap pm = TileArt::pixmap(m_board.CellImage(m_index), devicePixelRatioF());
        if (!pm.isNull()) {
            p.setClipRect(rect().adjusted(1, 1, -1, -1));
            p.drawPixmap(1, 1, pm);
            p.setClipping(false);
        }
    }
    p.setPen(palette().color(QPalette::WindowText));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void BoardCell::keyPressEvent(QKeyEvent *event)
{
    const std::optional<Key> key = boardKey(event->key());
    if (!key || m_index == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    emit m_view->cellKeyDown(m_index, *key);
}

void BoardCell::mousePressEvent(QMouseEvent *)
{
    if (m_index > 0)
        emit m_view->cellMouseDown(m_index);
}

void BoardCell::mouseReleaseEvent(QMouseEvent *event)
{
    // Qt sends the release to the cell that took the press, wherever the pointer is by then, so
    // cellMouseUp can come without cellClicked.
    if (m_index == 0)
        return;
    emit m_view->cellMouseUp(m_index);
    // A click is a press and release over the same cell.
    if (rect().contains(event->position().toPoint()))
        emit m_view->cellClicked(m_index);
}

BorderPiece::BorderPiece(const Board &board, QWidget *parent) : QWidget(parent), m_board(board) {}

void BorderPiece::paintEvent(QPaintEvent *)
{
    const QImage &picture = m_board.borderPicture();
    if (picture.isNull())
        return;
    const qreal dpr = devicePixelRatioF();
    const QSize device = (QSizeF(size()) * dpr).toSize();
    // Smooth scaling is slow, so the result is kept until the picture, the widget's size or the
    // screen's pixel ratio changes the key or the device size.
    if (m_scaled.isNull() || m_scaledFrom != picture.cacheKey() || m_scaled.size() != device) {
        m_scaled = QPixmap::fromImage(
            picture.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        m_scaled.setDevicePixelRatio(dpr);
        m_scaledFrom = picture.cacheKey();
    }
    QPainter p(this);
    p.drawPixmap(0, 0, m_scaled);
}

} // namespace glimbo
