#pragma once

#include <functional>

namespace glimbo {

class Board;

// Scatters items and traps over the empty cells. draw gives uniform numbers in [0, 1); the
// game's draws come from a generator seeded from the clock at every press.
class RandomObjects
{
public:
    using Draw = std::function<double()>;
    // Makes a fresh draw sequence for one press.
    using DrawSource = std::function<Draw()>;

    // The Random Objects button scatters this many rounds of the seven at a press.
    static constexpr int PassesPerPress = 3;

    explicit RandomObjects(Board &board, DrawSource source = {});

    void PlaceRandomObjects(int passes);

    static Draw clockSeededDraw();

private:
    Board &m_board;
    DrawSource m_source;
};

} // namespace glimbo
