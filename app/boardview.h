#pragma once

#include "playermoves.h"

#include <QWidget>

#include <array>
#include <bitset>
#include <optional>

namespace glimbo {

class Board;
class BoardCell;
class BorderPiece;

// Shows the board: 288 cells that overlap into one-pixel grid lines, over a ring of 68 border
// pieces that stretch the border picture. It covers the board's area of the main window and
// places its children at the main window's coordinates less its own origin.
class BoardView : public QWidget
{
    Q_OBJECT
public:
    // The view's own top-left corner in the main window, in pixels.
    static constexpr QPoint Origin{8, 32};

    BoardView(const Board &board, QWidget *parent = nullptr);

    BoardCell *cell(int n) const { return m_cells[n]; } // n in 1..288
    BorderPiece *borderPiece(int k) const { return m_pieces[k]; } // k in 0..67

    // Cell and border rectangles in the main window's pixels.
    static QRect cellRect(int n);
    static QRect borderRect(int k);

    // Paints the cells changed since the last paint, now: the event thread is about to pause
    // and the player must see the blast or remains meanwhile.
    void flushPending();

    // Gives cell n the keyboard focus: what the board's FocusCell does in this window. False
    // where the cell can't take it (disabled, as in edit mode).
    bool focusCell(int n);

    // A stand-alone cell of the same kind, for the hidden template cell.
    BoardCell *makeTemplateCell(QWidget *parent);

signals:
    void cellKeyDown(int n, glimbo::Keys::Key key);
    void cellMouseDown(int n);
    void cellMouseUp(int n);
    void cellClicked(int n);

private:
    friend class BoardCell;
    void cellChanged(int n);

    const Board &m_board;
    std::array<BoardCell *, 289> m_cells{};
    std::array<BorderPiece *, 68> m_pieces{};
    std::bitset<289> m_dirty;
};

class BoardCell : public QWidget
{
    Q_OBJECT
public:
    BoardCell(BoardView *view, const Board &board, int index, QWidget *parent);
    int index() const { return m_index; }
    // Set once painted, so a test can tell what was drawn.
    int paintCount() const { return m_paints; }

protected:
    void paintEvent(QPaintEvent *) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    BoardView *m_view;
    const Board &m_board;
    int m_index;
    int m_paints = 0;
};

class BorderPiece : public QWidget
{
    Q_OBJECT
public:
    BorderPiece(const Board &board, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    const Board &m_board;
    QPixmap m_scaled;
    qint64 m_scaledFrom = 0;
};

// The board's key for one of Qt's keys; none for a key the board has no use for.
std::optional<Key> boardKey(int qtKey);

} // namespace glimbo
