/*
 * Scatters seven kinds of object over randomly drawn cells. Each call takes a fresh draw sequence
 * from m_source, and each pass draws seven cells before placing anything.
 */
#include "randomobjects.h"

#include "board.h"

#include <QDateTime>

#include <array>
#include <memory>
#include <random>

namespace glimbo {

RandomObjects::RandomObjects(Board &board, DrawSource source)
    : m_board(board), m_source(source ? std::move(source) : DrawSource(&clockSeededDraw))
{
}

RandomObjects::Draw RandomObjects::clockSeededDraw()
{
    // Copies of the returned function share this engine and so continue one sequence instead of
    // each repeating it.
    auto engine = std::make_shared<std::mt19937>(
        static_cast<std::mt19937::result_type>(QDateTime::currentMSecsSinceEpoch()));
    return [engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); };
}

void RandomObjects::PlaceRandomObjects(int passes)
{
    static constexpr std::array<TileImage, 7> kinds = {
        TileImage::Magic, TileImage::Grenade, TileImage::Life, TileImage::Health,
        TileImage::Trap,  TileImage::Ammo,    TileImage::Pistol,
    };
    const Draw draw = m_source();
    for (int pass = 1; pass <= passes; ++pass) {
        std::array<int, 7> cells{};
        for (int &cell : cells) {
            const double r = draw();
            // With 288 cells, 0.0 gives cell 1 and 0.5 gives 145; the clamp brings a draw of 1.0
            // back from 289.
            cell = std::clamp(int(r * Board::Cells) + 1, 1, Board::Cells);
        }
        for (size_t i = 0; i < kinds.size(); ++i) {
            // Taken cells are skipped without a new draw, so a pass may place fewer than seven. If
            // two draws hit one empty cell, the earlier kind gets it.
            if (m_board.CellImage(cells[i]) == TileImage::None)
                m_board.SetCellImage(cells[i], kinds[i]);
        }
    }
}

} // namespace glimbo
