#pragma once

#include "boardgeometry.h"
#include "tiletable.h"

#include <QImage>
#include <QObject>
#include <QString>

#include <array>
#include <functional>

namespace glimbo {

// The 288 cells of the playing field. The board is the game state: every rule asks it which
// image a cell shows. It knows nothing of widgets; a view follows it through its signals.
// Where the cells lie (neighbours, edges) is BoardGeometry's, Board::neighbour(n, d) and so on.
class Board : public QObject, public BoardGeometry
{
    Q_OBJECT
public:
    static constexpr int BorderPieces = 68;

    explicit Board(QObject *parent = nullptr);

    // n in 1..288
    void SetCellImage(int n, TileImage img);
    TileImage CellImage(int n) const;
    TileKind kindAt(int n) const { return TileKindOf(CellImage(n)); }

    // Pic1, the player's facing image: always one of the four MovePic images.
    TileImage Pic1() const { return m_pic1; }
    void SetFacing(int d); // d in 0..3
    bool showsPic1(int n) const { return CellImage(n) == m_pic1; }

    // Gives the keyboard focus to cell n; fails for anything off the board (0 is the hidden
    // template cell) and when the view cannot focus the cell.
    bool FocusCell(int n);
    int focusedCell() const { return m_focused; }
    // The view installs this to move the real keyboard focus; it returns whether that worked.
    void setFocusHandler(std::function<bool(int)> handler) { m_focusHandler = std::move(handler); }

    // The lowest cell showing a player image, or 0 for none.
    int PlayerCell() const;

    // The border ring: one picture shown stretched by all 68 pieces, and the path it came from
    // (the editor's border picture field, written as the last line of a level file).
    const QImage &borderPicture() const { return m_border; }
    void setBorderPicture(const QImage &picture);
    const QString &borderPath() const { return m_borderPath; }
    void setBorderPath(const QString &path);

signals:
    void cellChanged(int n);
    void facingChanged();
    void borderPictureChanged();
    void borderPathChanged(const QString &path);

private:
    std::array<TileImage, Cells + 1> m_cells{}; // index 0 is the template cell, never used
    TileImage m_pic1 = MovePic(Rules::StartFacing);
    int m_focused = 0;
    std::function<bool(int)> m_focusHandler;
    QImage m_border;
    QString m_borderPath;
};

} // namespace glimbo
