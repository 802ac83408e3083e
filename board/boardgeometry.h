#pragma once

#include "tiletable.h"

namespace glimbo {

// Where the cells lie: the one place the game, the editor, the level reader and the checker
// learn which cell is next to which and which lies on an edge. Cells are numbered 1..288 row
// by row from the top-left; a direction is a Dir, 0 left, 1 right, 2 up, 3 down, and the edge
// it leads off is the left, right, top or bottom edge.
struct BoardGeometry
{
    static constexpr int Columns = 18;
    static constexpr int Rows = 16;
    static constexpr int Cells = Columns * Rows;
    // What a neighbour's answer is past the edge: no cell, as 0 is none (the hidden template
    // cell of the view).
    static constexpr int OffTheBoard = 0;

    static constexpr bool onBoard(int n) { return n >= 1 && n <= Cells; }
    // n in 1..288
    static constexpr int columnOf(int n) { return (n - 1) % Columns; }
    static constexpr int rowOf(int n) { return (n - 1) / Columns; }

    // What a step in direction d adds to a cell's number, along a line that may leave the
    // board; d in 0..3.
    static constexpr int stepOf(int d)
    {
        constexpr int steps[4] = {-1, 1, -Columns, Columns};
        return steps[d & 3];
    }

    // Whether cell n lies on the edge that direction d leads off; d in 0..3.
    static constexpr bool onEdge(int n, int d)
    {
        if (!onBoard(n))
            return false;
        switch (d & 3) {
        case Dir::Left: return columnOf(n) == 0;
        case Dir::Right: return columnOf(n) == Columns - 1;
        case Dir::Up: return rowOf(n) == 0;
        default: return rowOf(n) == Rows - 1;
        }
    }

    // The cell next to n in direction d: OffTheBoard past the edge, and for an n that is no
    // cell of the board; d in 0..3.
    static constexpr int neighbour(int n, int d)
    {
        return onBoard(n) && !onEdge(n, d) ? n + stepOf(d) : OffTheBoard;
    }

    // The first edge cell n lies on, in the order of the directions (left, right, top,
    // bottom), or -1 for a cell inside the board: a corner is on its column's edge.
    static constexpr int edgeOf(int n)
    {
        for (int d = 0; d < 4; ++d) {
            if (onEdge(n, d))
                return d;
        }
        return -1;
    }
};

} // namespace glimbo
