// The solver of glimbo-check --solve on every level of a pack: the time each takes, the states
// it keeps, how many of them it makes a second, and the memory they take.
//
//   solvebench PACK_FOLDER [ROUNDS]
//   solvebench --cases COUNT ANSWERS_FILE
//
// PACK_FOLDER holds Level1.lev, Level2.lev, ...; each level is solved ROUNDS times (default 5)
// and the median time is kept, since the machine is seldom quiet. With --cases, the levels
// tests/solvercases.cpp makes are solved once each and the answers written to ANSWERS_FILE,
// the file tst_solver holds every later solver to.
#include "levelfile.h"
#include "solvercases.h"
#include "solver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QBuffer>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace glimbo;

namespace {

// The states a generated case may keep: each is small, and one that needs more is left out
// of the comparison as undecided.
constexpr qint64 CaseLimit = 400'000;

int solveCases(int count, const QString &answersFile)
{
    QFile out(answersFile);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        std::fprintf(stderr, "solvebench: %s can't be written\n", qPrintable(answersFile));
        return 1;
    }
    qint64 states = 0;
    int won = 0, lost = 0, undecided = 0;
    QElapsedTimer clock;
    clock.start();
    for (const test::SolverCase &c : test::SolverCases(count)) {
        QByteArray bytes = test::CaseLevel(c);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        const check::Solution s = check::Solve(ReadLevel(buffer), CaseLimit);
        states += s.states;
        (s.outcome == check::Solution::Won ? won
         : s.outcome == check::Solution::CannotBeWon ? lost
                                                     : undecided)++;
        out.write(QStringLiteral("%1 %2 %3\n").arg(c.number).arg(c.kind, test::AnswerOf(s)).toUtf8());
    }
    std::printf("%d cases: %d won, %d lost, %d undecided; %lld states kept, %.2f s\n", count, won,
                lost, undecided, states, double(clock.nsecsElapsed()) / 1e9);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == QLatin1String("--cases"))
        return solveCases(args[2].toInt(), args[3]);
    // One case as a level file, for glimbo-check or the game.
    if (args.size() == 4 && args[1] == QLatin1String("--write-case")) {
        QFile out(args[3]);
        return out.open(QIODevice::WriteOnly)
                && out.write(test::CaseLevel(test::SolverCases(args[2].toInt()).last())) > 0
            ? 0
            : 1;
    }
    // One case, drawn, with the solver's line for it: for a look at what a case makes it do.
    if (args.size() == 4 && args[1] == QLatin1String("--case")) {
        const test::SolverCase c = test::SolverCases(args[2].toInt()).last();
        for (const QString &row : c.rows.first(6))
            std::printf("%s\n", qPrintable(row));
        QByteArray bytes = test::CaseLevel(c);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QElapsedTimer clock;
        clock.start();
        const check::Solution s = check::Solve(ReadLevel(buffer), args[3].toLongLong());
        QStringList parts;
        for (const auto &part : check::SolutionParts(s))
            parts << part.second;
        std::printf("%s\n%lld expanded, %lld kept, %.3f s\n", qPrintable(parts.join(QStringLiteral("; "))),
                    s.expanded, s.states, double(clock.nsecsElapsed()) / 1e9);
        return 0;
    }
    if (args.size() < 2 || args.size() > 3) {
        std::fprintf(stderr, "usage: solvebench PACK_FOLDER [ROUNDS]\n");
        return 2;
    }
    const int rounds = args.size() == 3 ? std::max(1, args[2].toInt()) : 5;

    std::printf("%-8s %8s %10s %10s %10s %12s %10s\n", "level", "actions", "expanded", "kept",
                "time", "kept/s", "memory");
    qint64 allStates = 0, allExpanded = 0;
    double allSeconds = 0;
    int levels = 0;
    for (int k = 1;; ++k) {
        QFile file(args[1] + QStringLiteral("/Level%1.lev").arg(k));
        if (!file.open(QIODevice::ReadOnly))
            break;
        const LevelRead level = ReadLevel(file);
        std::vector<double> seconds;
        check::Solution s;
        for (int r = 0; r < rounds; ++r) {
            QElapsedTimer clock;
            clock.start();
            s = check::Solve(level);
            seconds.push_back(double(clock.nsecsElapsed()) / 1e9);
        }
        std::sort(seconds.begin(), seconds.end());
        const double median = seconds[seconds.size() / 2];
        const QByteArray actions = s.outcome == check::Solution::Won
            ? QByteArray::number(s.route.size())
            : QByteArray(s.outcome == check::Solution::CannotBeWon ? "lost" : "undecided");
        std::printf("Level%-3d %8s %10lld %10lld %8.4f s %12.0f %7.1f MB\n", k,
                    actions.constData(), s.expanded, s.states, median,
                    double(s.states) / median, double(s.bytes) / 1e6);
        allStates += s.states;
        allExpanded += s.expanded;
        allSeconds += median;
        ++levels;
    }
    if (levels == 0) {
        std::fprintf(stderr, "solvebench: no Level1.lev in %s\n", qPrintable(args[1]));
        return 1;
    }
    std::printf("%-8s %8s %10lld %10lld %8.4f s %12.0f\n", "all", "", allExpanded, allStates,
                allSeconds, double(allStates) / allSeconds);
    return 0;
}
