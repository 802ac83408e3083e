#pragma once

#include "tiletable.h"

#include <QObject>

namespace glimbo {

class Board;

// The editor's palette choice and painting. Painting works in either mode: a click on a cell
// paints it whenever a tile is selected.
class LevelEditor : public QObject
{
    Q_OBJECT
public:
    explicit LevelEditor(Board &board, QObject *parent = nullptr);

    // The palette picture last clicked, None for none.
    TileCode selectedTile() const { return m_selectedTile; }
    void selectTile(TileCode code); // a click on palette picture Pic<code>

    // n in 1..288; runs on mouse down, mouse up and click of a cell.
    void PaintCell(int n);

    // The "New" command: an empty level with the player in cell 1.
    void newLevel();

signals:
    void selectedTileChanged(glimbo::Tiles::TileCode code);

private:
    void focusPic1Cell();

    Board &m_board;
    TileCode m_selectedTile = TileCode::None;
};

} // namespace glimbo
