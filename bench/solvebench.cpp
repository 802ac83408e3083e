// The solver of glimbo-check --solve on every level of a pack: the time each takes, the states
// it keeps, how many of them it makes a second, and the memory they take.
//
//   solvebench PACK_FOLDER [ROUNDS]
//
// PACK_FOLDER holds Level1.lev, Level2.lev, ...; each level is solved ROUNDS times (default 5)
// and the median time is kept, since the machine is seldom quiet.
#include "levelfile.h"
#include "solver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace glimbo;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2 || args.size() > 3) {
        std::fprintf(stderr, "usage: solvebench PACK_FOLDER [ROUNDS]\n");
        return 2;
    }
    const int rounds = args.size() == 3 ? std::max(1, args[2].toInt()) : 5;

    std::printf("%-8s %8s %10s %10s %12s %10s\n", "level", "actions", "states", "time",
                "states/s", "memory");
    qint64 allStates = 0;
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
        std::printf("Level%-3d %8s %10lld %8.3f s %12.0f %7.1f MB\n", k, actions.constData(),
                    s.states, median, double(s.states) / median, double(s.bytes) / 1e6);
        allStates += s.states;
        allSeconds += median;
        ++levels;
    }
    if (levels == 0) {
        std::fprintf(stderr, "solvebench: no Level1.lev in %s\n", qPrintable(args[1]));
        return 1;
    }
    std::printf("%-8s %8s %10lld %8.3f s %12.0f\n", "all", "", allStates, allSeconds,
                double(allStates) / allSeconds);
    return 0;
}
