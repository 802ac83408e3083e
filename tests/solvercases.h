#pragma once

#include "solver.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace glimbo::test {

// Levels for the solver made by program, the same on every machine: small boards of the kinds
// that make a search work (rooms, skull fields, corridors, grenade mazes, open boards, two
// figures), each small enough that a plain search decides it.
struct SolverCase
{
    int number = 0;
    QString kind;
    QStringList rows; // as drawnLevel draws them, the rest of the board wall
};

QList<SolverCase> SolverCases(int count);

// The level file of a case.
QByteArray CaseLevel(const SolverCase &c);

// What a solver answered, as the answers file keeps it, a line a case: "won LENGTH LIVES
// HEALTH", "lost REASON" or "undecided".
QString AnswerOf(const check::Solution &s);

} // namespace glimbo::test
