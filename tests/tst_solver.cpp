// glimbo-check --solve: small levels whose shortest ways and reasons are known by hand, the
// routes played back through the game's rules, and the lines and options of the program.
#include "headlessplay.h"
#include "levelfile.h"
#include "packcheck.h"
#include "solver.h"
#include "solvercases.h"
#include "testsupport.h"

#include <QBuffer>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QTextStream>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace glimbo;
using namespace glimbo::test;

namespace {

// QBuffer wants a pointer to bytes it may change, so it works on a copy. The level is read in full
// before both go out of scope.
LevelRead readLevel(const QByteArray &bytes)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return ReadLevel(buffer);
}

// Joins the texts of the parts as the checker prints them and leaves out the verdict that each
// part carries as its first half.
QString partsText(const check::Solution &s)
{
    QStringList texts;
    for (const auto &part : check::SolutionParts(s))
        texts << part.second;
    return texts.join(QStringLiteral("; "));
}

// Gives the actions as a route is written: "R" three times is "R R R", with no space at the end.
QString repeated(const char *action, int times)
{
    return QStringList(times, QLatin1String(action)).join(QLatin1Char(' '));
}

// What one run of the checker gave back. The status starts at -1, which none of the tables
// expects.
struct Output
{
    int status = -1;
    QString out;
    QString err;
};

// Runs the checker inside the test, with the program's name as first argument as on a command
// line. The folder differs from run to run, so its path becomes <dir> in the output; the error
// text keeps it.
Output runChecker(const QStringList &arguments, const ProgramFolder &dir)
{
    Output result;
    QTextStream o(&result.out), e(&result.err);
    result.status = check::Run(QStringList{QStringLiteral("glimbo-check")} + arguments, o, e);
    result.out.replace(dir.path(), QStringLiteral("<dir>"));
    return result;
}

} // namespace

class TestSolver : public QObject
{
    Q_OBJECT
private slots:
    void levels_data();
    void levels();
    void generatedLevelsKeepTheirAnswers();
    void plainCasesAreDecidedAtOnce_data();
    void plainCasesAreDecidedAtOnce();
    void aLimitThatCutsTheChoiceShortSaysSo();
    void theMemoryOfTheMachineIsALimit();
    void runningOutOfMemoryIsNoCrash();
    void aSmallLimitLeavesItUndecided();
    void thePackWithSolve_data();
    void thePackWithSolve();
    void theOptions_data();
    void theOptions();
};

void TestSolver::levels_data()
{
    // Rows from the top-left cell on, the rest of the board wall; the answer as the checker
    // writes it, "?" for a route of which there is more than one as short.
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("answer");

    const QString t11(11, QLatin1Char('t')), t12(12, QLatin1Char('t'));
    QTest::newRow("a door next to the player")
        << QStringList{"", "#PD"} << "won in 1 action: R; at the door health 100, 3 lives";
    QTest::newRow("a wall that needs a grenade")
        << QStringList{"", "#Pg#D"}
        << "won in 4 actions: R Shift R R; picks up 1 grenade; throws 1 grenade; at the door "
           "health 100, 3 lives";
    QTest::newRow("a wall that needs two grenades, with one there")
        << QStringList{"", "#Pg##D"}
        << "cannot be won: the door is walled in: 2 walls in the way, and only 1 grenade";
    QTest::newRow("bullets open no wall")
        << QStringList{"", "#Ppa#D"}
        << "cannot be won: the door is walled in: 1 wall in the way, and no grenade";
    // 100, 70, 40, 10, and the fourth trap a life: three lives last eleven traps.
    QTest::newRow("eleven traps on the only way")
        << QStringList{"", "#P" + t11 + "D"}
        << "won in 12 actions: " + repeated("R", 12)
               + "; steps on 11 traps; at the door health 10, 1 life";
    QTest::newRow("twelve traps cost the last life")
        << QStringList{"", "#P" + t12 + "D"}
        << "cannot be won: every way to a door costs the last life";
    QTest::newRow("a heart on the way makes twelve winnable")
        << QStringList{"", "#Pl" + t12 + "D"}
        << "won in 14 actions: " + repeated("R", 14)
               + "; picks up 1 life; steps on 12 traps; at the door health 100, 1 life";
    QTest::newRow("burgers taken at full health are worth nothing")
        << QStringList{"", "#Phhh" + t12 + "D"}
        << "cannot be won: every way to a door costs the last life";
    QTest::newRow("burgers taken after a trap are worth their 30")
        << QStringList{"", "#Pthhh" + t11 + "D"}
        << "won in 16 actions: " + repeated("R", 16)
               + "; picks up 3 health; steps on 12 traps; at the door health 10, 1 life";
    // The burgers first is the shorter way to the same board, but with 30 health less: the
    // search must keep the longer way that took the trap first.
    QTest::newRow("the longer way to the same board keeps more health")
        << QStringList{"", "#P..t." + t11 + "D", "#hhh"}
        << "won in 24 actions: ?; picks up 3 health; steps on 12 traps; at the door health "
           "10, 1 life";
    QTest::newRow("a line of skulls a bullet clears up to a wall")
        << QStringList{"", "#Ppa" + t12 + ".#", "################D#"}
        << "won in 17 actions: R R Ctrl " + repeated("R", 13)
               + " D; picks up 1 pistol, 1 ammo; fires 1 bullet; at the door health 100, 3 "
                 "lives";
    QTest::newRow("a shot at the door: doors stop bullets and stay")
        << QStringList{"", "#Ppa" + t12 + "D"}
        << "won in 16 actions: R R Ctrl " + repeated("R", 13)
               + "; picks up 1 pistol, 1 ammo; fires 1 bullet; at the door health 100, 3 lives";
    // The way up is walled; a refused Up turns only the facing image, and a throw then flies
    // the way the player's own cell faces: the player must step into its cell from below.
    QTest::newRow("a turn refused at a wall, then a throw the cell's way")
        << QStringList{"##D", "", "#gP", "##."}
        << "won in 7 actions: L R D U Shift U U; picks up 1 grenade; throws 1 grenade; at the "
           "door health 100, 3 lives";
    // Thrown from the grenade's cell it would blow the magic away and leave the wall.
    QTest::newRow("a grenade stops at the first thing on its way")
        << QStringList{"", "#Pgm#D"}
        << "won in 5 actions: R R Shift R R; picks up 1 grenade, 1 magic; throws 1 grenade; at "
           "the door health 100, 3 lives";
    // The plain check's walk once spent the grenade toward the nearer door and failed this.
    QTest::newRow("two walls each way, a grenade before each wall of the farther")
        << QStringList{"", "D##Pg#g#D"}
        << "won in 7 actions: R Shift R R Shift R R; picks up 2 grenades; throws 2 grenades; at "
           "the door health 100, 3 lives";
    // The keys go to the first figure on the board: the one in the corner steps down onto the
    // ammo, and the other, now first, walks to the door. What was stepped onto is the ammo.
    QTest::newRow("two figures, the first stepping onto ammo")
        << QStringList{"", "#P#P.D", "#a#"}
        << "won in 3 actions: D R R; picks up 1 ammo; at the door health 100, 3 lives";
    QTest::newRow("a player walled in") << QStringList{"", "#P#.D"}
                                        << "cannot be won: the player is walled in";
    QTest::newRow("no door") << QStringList{"", "#P..m"} << "cannot be won: no door";
}

// Solves the drawn level, compares the whole answer, and then plays the route through the game's
// rules. An error shared by the search and its text would still show in the second half.
void TestSolver::levels()
{
    QFETCH(QStringList, rows);
    QFETCH(QString, answer);
    const LevelRead level = readLevel(drawnLevel(rows, QLatin1Char('#')));
    const check::Solution s = check::Solve(level);
    QString got = partsText(s);
    // Matches from a colon to the next semicolon, which is the list of actions. Where several
    // routes are equally short only the list is blanked; their number and the rest of the text are
    // still compared.
    static const QRegularExpression anyList(QStringLiteral(": [^;]*;"));
    if (answer.contains(QLatin1String(": ?;")))
        got.replace(anyList, QStringLiteral(": ?;"));
    QCOMPARE(got, answer);
    QVERIFY(s.states < 10000); // small levels, small searches

    // A route found is one the game plays: every action but the last is played, and the last
    // steps into a door, with the health and lives said.
    if (s.outcome != check::Solution::Won)
        return;
    check::HeadlessPlay play;
    QCOMPARE(play.start(level), LevelLoad::Ok);
    // The last action is left out, as its result is Door and not Played. With a route of one
    // action the loop does not run at all.
    for (qsizetype i = 0; i + 1 < s.route.size(); ++i)
        QCOMPARE(play.act(s.route[i]), check::HeadlessPlay::Result::Played);
    QCOMPARE(play.act(s.route.last()), check::HeadlessPlay::Result::Door);
    // The counters are floating-point, the solution's numbers whole, so they are rounded before
    // the comparison.
    QCOMPARE(qRound(play.counters().health()), s.health);
    QCOMPARE(qRound(play.counters().lives()), s.lives);
}

void TestSolver::generatedLevelsKeepTheirAnswers()
{
    // 3,000 levels made by program, and what the solver answered for each before it was made
    // leaner (bench/solvebench --cases): the same verdict, the same length, and of the ways as
    // short the same choice, by lives and then health. A case it left undecided then is not
    // held; an "either" reason may be told now which of the two it is.
    QFile file(QStringLiteral(GLIMBO_SOLVER_ANSWERS));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QHash<int, QString> answers;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        answers.insert(line.section(QLatin1Char(' '), 0, 0).toInt(), line.section(QLatin1Char(' '), 2));
    }
    const QList<test::SolverCase> cases = test::SolverCases(int(answers.size()));
    QCOMPARE(cases.size(), 3000);
#ifdef __SANITIZE_ADDRESS__
    const int stride = 7; // the instrumented build is some twenty times slower
#else
    const int stride = 1;
#endif
    int held = 0;
    QStringList wrong;
    for (qsizetype i = 0; i < cases.size(); i += stride) {
        const test::SolverCase &c = cases[i];
        const QString was = answers.value(c.number);
        if (was == QLatin1String("undecided"))
            continue;
        const QString now = test::AnswerOf(check::Solve(readLevel(test::CaseLevel(c))));
        const bool either = was == QLatin1String("lost walled-in-or-last-life")
            && (now == QLatin1String("lost door-walled-in") || now == QLatin1String("lost last-life"));
        if (now != was && !either)
            wrong << QStringLiteral("%1 (%2): was \"%3\", now \"%4\":\n%5")
                         .arg(c.number)
                         .arg(c.kind, was, now, c.rows.first(5).join(QLatin1Char('\n')));
        ++held;
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("%1 of %2 cases answered otherwise:\n%3")
                                             .arg(wrong.size())
                                             .arg(held)
                                             .arg(wrong.first(std::min<qsizetype>(5, wrong.size()))
                                                      .join(QLatin1Char('\n')))));
    QVERIFY(held >= 2000 / stride);
}

void TestSolver::plainCasesAreDecidedAtOnce_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("answer");
    QTest::newRow("a door walled in, no grenade anywhere")
        << QStringList{"", "#P..m.m.#D"}
        << "cannot be won: the door is walled in: 1 wall in the way, and no grenade";
    QTest::newRow("seven walls, six grenades")
        << QStringList{"", "#P.g.g.g#######D", "#.g.g.g.#"}
        << "cannot be won: the door is walled in: 7 walls in the way, and only 6 grenades";
    QTest::newRow("twelve skulls, three lives")
        << QStringList{"", "#P" + QString(12, QLatin1Char('t')) + "D"}
        << "cannot be won: every way to a door costs the last life";
    QTest::newRow("no door") << QStringList{"", "#P..m"} << "cannot be won: no door";
}

void TestSolver::plainCasesAreDecidedAtOnce()
{
    QFETCH(QStringList, rows);
    QFETCH(QString, answer);
    const check::Solution s = check::Solve(readLevel(drawnLevel(rows, QLatin1Char('#'))));
    QCOMPARE(partsText(s), answer);
    // Without a search: not one position played on from.
    QCOMPARE(s.expanded, 0);
}

void TestSolver::aLimitThatCutsTheChoiceShortSaysSo()
{
    // Two rows of five: every way of six actions but one steps onto a skull. Any limit that
    // stops the search before that one is found and the ways compared must say so.
    const LevelRead level = readLevel(drawnLevel({"#####D", "#.t...", "#P..t."}, QLatin1Char('#')));
    const check::Solution whole = check::Solve(level);
    QCOMPARE(whole.outcome, check::Solution::Won);
    QCOMPARE(whole.route.size(), 6);
    QCOMPARE(whole.health, 100);
    QVERIFY(!whole.choiceCutShort);
    int cutShort = 0;
    for (qint64 limit = 1; limit <= whole.states; ++limit) {
        const check::Solution s = check::Solve(level, limit);
        if (s.outcome != check::Solution::Won)
            continue;
        QCOMPARE(s.route.size(), 6);
        const QString text = partsText(s);
        if (s.health == 100 && !s.choiceCutShort)
            continue;
        QVERIFY2(s.choiceCutShort, qPrintable(QStringLiteral("limit %1: %2").arg(limit).arg(text)));
        QVERIFY2(text.endsWith(QStringLiteral("; the limit of %1 states came before every way as "
                                              "short was compared: another may keep more lives "
                                              "or health")
                                   .arg(limit)),
                 qPrintable(text));
        ++cutShort;
    }
    QVERIFY(cutShort > 0);
}

namespace {

// A field of skulls with burgers and hearts among them that takes more than 400,000 positions
// to decide: generated level 2714.
LevelRead bigSkullField()
{
    return readLevel(test::CaseLevel(test::SolverCases(2714).last()));
}

} // namespace

void TestSolver::theMemoryOfTheMachineIsALimit()
{
    check::SolveLimits limits;
    limits.states = 100'000'000;
    limits.bytes = 4'000'000;
    const check::Solution s = check::Solve(bigSkullField(), limits);
    QCOMPARE(s.outcome, check::Solution::NotDecided);
    QCOMPARE(s.reason, check::Solution::MemoryLimit);
    QCOMPARE(partsText(s), QStringLiteral("not decided within the memory of this machine (4 MB)"));
    QVERIFY2(s.bytes <= 2 * limits.bytes, qPrintable(QString::number(s.bytes)));
}

void TestSolver::runningOutOfMemoryIsNoCrash()
{
#ifdef __SANITIZE_ADDRESS__
    QSKIP("AddressSanitizer takes the address space for itself: no limit on it can be set");
#else
    // In a child whose address space ends some 16 MB past what it has, with the solver's own
    // budget far beyond: the allocation that fails is the answer, not the end of the program.
    const LevelRead level = bigSkullField();
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        QFile status(QStringLiteral("/proc/self/statm"));
        status.open(QIODevice::ReadOnly);
        const qint64 pages = status.readAll().split(' ').value(0).toLongLong();
        const rlim_t limit = rlim_t(pages * sysconf(_SC_PAGESIZE) + 16 * 1024 * 1024);
        const rlimit as{limit, limit};
        if (setrlimit(RLIMIT_AS, &as) != 0)
            _exit(3);
        check::SolveLimits limits;
        limits.states = 100'000'000;
        limits.bytes = qint64(1) << 40;
        const check::Solution s = check::Solve(level, limits);
        _exit(s.outcome == check::Solution::NotDecided && s.reason == check::Solution::MemoryLimit
                  ? 0
                  : 4);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY2(WIFEXITED(status), "the solver died of the memory running out");
    QCOMPARE(WEXITSTATUS(status), 0);
#endif
}

void TestSolver::aSmallLimitLeavesItUndecided()
{
    // The rest of the board is open, so there is far more to search than three states.
    const LevelRead level = readLevel(drawnLevel({"", "#P..............D"}, QLatin1Char('.')));
    const check::Solution few = check::Solve(level, 3);
    QCOMPARE(few.outcome, check::Solution::NotDecided);
    // The search stops at the limit itself, not one state later.
    QCOMPARE(few.states, 3);
    QVERIFY(few.bytes > 0);
    const auto parts = check::SolutionParts(few);
    QCOMPARE(parts.size(), 1);
    // Giving up is a warning and not a failure, since nothing has been shown about the level.
    QCOMPARE(parts[0].first, check::Verdict::Warning);
    // The memory used is not fixed, so only its form is matched, while the anchors hold the rest
    // of the line to the letter.
    static const QRegularExpression notDecided(QStringLiteral(
        "^not decided within the limit of 3 states, which took \\d+\\.\\d MB$"));
    QVERIFY2(notDecided
                 .match(parts[0].second)
                 .hasMatch(),
             qPrintable(parts[0].second));
    // The same level with room enough.
    QCOMPARE(check::Solve(level).outcome, check::Solution::Won);
}

void TestSolver::thePackWithSolve_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("out");
    QTest::addColumn<int>("status");
    const QString shared = QStringLiteral("P.pak: a pack as shared, its levels in <dir>\n");
    const QString far = QStringLiteral("Level3.lev \"Far\": ok: loads; 1 player; a door in reach; "
                                       "no border picture");
    QTest::newRow("without --solve the check is as it was")
        << QStringList{} << shared
               + "Level1.lev \"Near\": ok: loads; 1 player; a door in reach; no border picture\n"
                 "Level2.lev \"Spiked\": ok: loads; 1 player; a door in reach; no border "
                 "picture\n"
               + far + "\nP.pak: ok: 3 levels\n"
        << 0;
    QTest::newRow("a level that cannot be won fails")
        << QStringList{"--solve"} << shared
               + "Level1.lev \"Near\": ok: loads; 1 player; a door in reach; no border "
                 "picture; won in 1 action: R; at the door health 100, 3 lives\n"
                 "Level2.lev \"Spiked\": FAILED: loads; 1 player; a door in reach; no border "
                 "picture; cannot be won: every way to a door costs the last life\n"
               + far + "; won in 15 actions: " + repeated("R", 15)
               + "; at the door health 100, 3 lives\nP.pak: FAILED: 3 levels, 1 failed\n"
        << 1;
    // Twelve skulls on the only way are more than three lives pay for: that takes no search,
    // and no limit keeps it undecided.
    QTest::newRow("a level not decided within the limit is a warning")
        << QStringList{"--solve", "--limit", "3"} << shared
               + "Level1.lev \"Near\": ok: loads; 1 player; a door in reach; no border "
                 "picture; won in 1 action: R; at the door health 100, 3 lives\n"
                 "Level2.lev \"Spiked\": FAILED: loads; 1 player; a door in reach; no border "
                 "picture; cannot be won: every way to a door costs the last life\n"
                 "Level3.lev \"Far\": warning: loads; 1 player; a door in reach; no border "
                 "picture; not decided within the limit of 3 states, which took <MB>\n"
                 "P.pak: FAILED: 3 levels, 1 failed, 1 with warnings\n"
        << 1;
}

void TestSolver::thePackWithSolve()
{
    QFETCH(QStringList, arguments);
    ProgramFolder dir;
    dir.write(QStringLiteral("P.pak"), "Near\r\nSpiked\r\nFar\r\n");
    dir.write(QStringLiteral("Level1.lev"), drawnLevel({"", "..PD"}));
    dir.write(QStringLiteral("Level2.lev"),
              drawnLevel({"", "#P" + QString(12, QLatin1Char('t')) + "D"}, QLatin1Char('#')));
    dir.write(QStringLiteral("Level3.lev"), drawnLevel({"", "#P..............D"}, QLatin1Char('#')));
    Output result = runChecker(arguments + QStringList{dir.file(QStringLiteral("P.pak"))}, dir);
    static const QRegularExpression megabytes(QStringLiteral("\\d+\\.\\d MB"));
    result.out.replace(megabytes, QStringLiteral("<MB>"));
    QTEST(result.out, "out");
    QTEST(result.status, "status");
    QCOMPARE(result.err, QString());
}

void TestSolver::theOptions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("err");
    // As many states as the memory of the machine that runs the test holds.
    const QString most = QString::number(check::MostStateLimit());
    const QString range = QStringLiteral("glimbo-check: --limit takes a number of states from 1 to "
                                         "%1, as many as the memory of this machine holds\n")
                              .arg(most);
    QTest::newRow("a limit without --solve")
        << QStringList{"--limit", "10"} << 2 << "glimbo-check: --limit goes with --solve\n";
    QTest::newRow("a limit that is no number")
        << QStringList{"--solve", "--limit", "many"} << 2 << range;
    QTest::newRow("no states at all") << QStringList{"--solve", "--limit", "0"} << 2 << range;
    QTest::newRow("more states than the memory holds")
        << QStringList{"--solve", "--limit", QString::number(check::MostStateLimit() + 1)} << 2
        << range;
    QTest::newRow("the most it takes") << QStringList{"--solve", "--limit", most} << 0 << "";
    QVERIFY(check::MostStateLimit() * check::BytesPerState <= check::MachineMemoryBudget());
}

void TestSolver::theOptions()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, err);
    ProgramFolder dir;
    dir.write(QStringLiteral("Hall.lev"), goodLevel());
    const Output result = runChecker(arguments + QStringList{dir.file("Hall.lev")}, dir);
    QTEST(result.status, "status");
    // An expected error need only be the beginning of what is written. The empty case is asked for
    // separately, because every text starts with an empty string and any error would pass.
    QVERIFY2(err.isEmpty() ? result.err.isEmpty() : result.err.startsWith(err),
             qPrintable(result.err));
    if (err.isEmpty())
        QCOMPARE(result.out, QStringLiteral("<dir>/Hall.lev: ok: loads; 1 player; a door in "
                                            "reach; no border picture; won in 3 actions: R R R; "
                                            "at the door health 100, 3 lives\n"));
}

QTEST_GUILESS_MAIN(TestSolver)
#include "tst_solver.moc"
