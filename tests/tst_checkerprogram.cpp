// glimbo-check, the pack checker: the way to a door through the walls the grenades on the way
// open, and the program itself as a level maker runs it.
#include "packcheck.h"
#include "testsupport.h"

#include <QProcess>
#include <QTest>

#include <array>

using namespace glimbo;
using namespace glimbo::test;

// One test calls FindDoorWay directly on small drawn boards; the other starts the built program as
// a child process and compares its exit code and both output streams. Each takes its rows from the
// _data slot of the same name.
class TestCheckerProgram : public QObject
{
    Q_OBJECT
private slots:
    void grenadesOnTheWay_data();
    void grenadesOnTheWay();
    void theProgram_data();
    void theProgram();
};

void TestCheckerProgram::grenadesOnTheWay_data()
{
    // Boards of one corridor in a wall: the rest of the board is wall.
    QTest::addColumn<QString>("corridor");
    QTest::addColumn<int>("kind");
    // Walls are counted on the way found even when it stays closed, and grenades only where they
    // can be reached: "Pg#.#D" gives 2 and 1, "P#gD" gives 1 and 0.
    QTest::addColumn<int>("walls");
    QTest::addColumn<int>("grenades");
    QTest::newRow("a walk") << "P..D" << int(check::DoorWay::OnFoot) << 0 << 0;
    QTest::newRow("a wall, a grenade") << "Pg#D" << int(check::DoorWay::ThroughWalls) << 1 << 1;
    QTest::newRow("the second grenade lies behind the first wall")
        << "Pg#g#D" << int(check::DoorWay::ThroughWalls) << 2 << 2;
    QTest::newRow("two walls, one grenade") << "Pg#.#D" << int(check::DoorWay::WalledIn) << 2 << 1;
    QTest::newRow("a grenade behind the wall it would open")
        << "P#gD" << int(check::DoorWay::WalledIn) << 1 << 0;
    QTest::newRow("traps are walked over") << "PttD" << int(check::DoorWay::OnFoot) << 0 << 0;
    // The nearer door is behind two walls with one grenade on the way; the farther behind two
    // with a grenade before each. A grenade spent on the nearer way is lost to the farther.
    QTest::newRow("the farther door, where the grenades lie")
        << "D##Pg#g#D" << int(check::DoorWay::ThroughWalls) << 2 << 2;
    // To the right, the grenade beside the player opens the single wall, hence 1 and 1. The left
    // door has two walls before it, so an answer of 2 walls would mean the costlier way was taken.
    QTest::newRow("the grenade behind the nearer wall opens the farther way")
        << "D#g#Pg#.D" << int(check::DoorWay::ThroughWalls) << 1 << 1;
}

void TestCheckerProgram::grenadesOnTheWay()
{
    QFETCH(QString, corridor);
    QFETCH(int, kind);
    std::array<TileCode, Board::Cells> tiles;
    // The loop below writes only as many cells as the corridor has letters; without the fill the
    // others would hold indeterminate values.
    tiles.fill(TileCode::Wall);
    int start = 0;
    for (int i = 0; i < corridor.size(); ++i) {
        const char c = corridor[i].toLatin1();
        tiles[i] = c == 'P'   ? TileCode::Player
            : c == '.'        ? TileCode::Empty
            : c == 'g'        ? TileCode::Grenade
            : c == 't'        ? TileCode::Trap
            : c == 'D'        ? TileCode::Door
                              : TileCode::Wall;
        // FindDoorWay takes the player's cell counted from 1, while the array counts from 0: in
        // "D##Pg#g#D" the P is at index 3, so start is 4.
        if (c == 'P')
            start = i + 1;
    }
    const check::DoorWay way = check::FindDoorWay(tiles, start);
    QCOMPARE(int(way.kind), kind);
    QTEST(way.walls, "walls");
    QTEST(way.grenades, "grenades");
}

void TestCheckerProgram::theProgram_data()
{
    QTest::addColumn<QStringList>("arguments");
    // The exit status is 0 when all is well, 1 when a file checked has failed, and 2 when the
    // arguments can't be used.
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::newRow("help") << QStringList{"--help"} << 0
                          << "Usage: %check [options] FILE...\n"
                             "Checks the game packs and level files of Glimbo like Game"
                          << "";
    QTest::newRow("version") << QStringList{"--version"} << 0
                             << "glimbo-check " GLIMBO_VERSION "\n" << "";
    QTest::newRow("no file") << QStringList{} << 2 << ""
                             << "glimbo-check: name a pack's list file (.pak) or a level file "
                                "(.lev)\nTry 'glimbo-check --help' for more information.\n";
    // The empty output column matters here: the pack named after the bad option must not be
    // reported on.
    QTest::newRow("an unknown option") << QStringList{"--fix", "<dir>/Good.pak"} << 2 << ""
                                       << "glimbo-check: Unknown option 'fix'.\n";
    QTest::newRow("neither a pack nor a level") << QStringList{"<dir>/notes.txt"} << 2 << ""
                                                << "glimbo-check: <dir>/notes.txt is neither";
    QTest::newRow("a good pack") << QStringList{"<dir>/Good.pak"} << 0
                                 << "Good.pak: a pack as shared, its levels in <dir>/good\n"
                                    "Level1.lev \"Hall\": ok: loads; 1 player; a door in reach; "
                                    "no border picture\n"
                                    "Good.pak: ok: 1 level\n"
                                 << "";
    QTest::newRow("a broken level") << QStringList{"<dir>/Bad.lev"} << 1
                                    << "<dir>/Bad.lev: FAILED: does not load: no player; no "
                                       "border picture\n"
                                    << "";
    // The good pack is still reported in full, and one failed file is enough to make the status 1.
    QTest::newRow("a good pack and a broken level")
        << QStringList{"<dir>/Good.pak", "<dir>/Bad.lev"} << 1
        << "Good.pak: a pack as shared, its levels in <dir>/good\n"
           "Level1.lev \"Hall\": ok: loads; 1 player; a door in reach; no border picture\n"
           "Good.pak: ok: 1 level\n"
           "<dir>/Bad.lev: FAILED: does not load: no player; no border picture\n"
        << "";
}

void TestCheckerProgram::theProgram()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, out);
    QFETCH(QString, err);
    ProgramFolder dir;
    // The list holds one name, so the pack has one level: "Hall" is the title reported for
    // Level1.lev.
    dir.write(QStringLiteral("good/Good.pak"), "Hall\r\n");
    dir.write(QStringLiteral("good/Level1.lev"), goodLevel());
    dir.write(QStringLiteral("Bad.lev"), drawnLevel({"", ".....D"}));
    for (QString &a : arguments)
        a.replace(QLatin1String("<dir>/Good.pak"), dir.file(QStringLiteral("good/Good.pak")))
            .replace(QLatin1String("<dir>"), dir.path());

    QProcess checker;
    // No display: the checker needs none.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A platform chosen for the test run goes too, or it could hide that the checker needs a
    // display.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QLatin1String(name));
    checker.setProcessEnvironment(env);
    checker.start(QStringLiteral(GLIMBO_CHECK), arguments);
    // This is false also when the program can't be started, or still runs after 30 seconds.
    QVERIFY(checker.waitForFinished(30000));
    QCOMPARE(checker.exitStatus(), QProcess::NormalExit);
    QTEST(checker.exitCode(), "status");
    // Turns the paths of this run back into the table's marks, since the temporary folder and the
    // program's place differ between runs and machines.
    auto marked = [&dir](const QByteArray &bytes) {
        return QString::fromUtf8(bytes)
            .replace(QStringLiteral(GLIMBO_CHECK), QStringLiteral("%check"))
            .replace(dir.path(), QStringLiteral("<dir>"));
    };
    const QString gotOut = marked(checker.readAllStandardOutput());
    const QString gotErr = marked(checker.readAllStandardError());
    // Help and errors are compared as far as the table spells them out.
    QVERIFY2(out.isEmpty() ? gotOut.isEmpty() : gotOut.startsWith(out), qPrintable(gotOut));
    // Any text starts with an empty string, so an empty column needs its own test: it demands that
    // nothing was written.
    QVERIFY2(err.isEmpty() ? gotErr.isEmpty() : gotErr.startsWith(err), qPrintable(gotErr));
}

// The test itself runs on a QCoreApplication, so it needs no display either.
QTEST_GUILESS_MAIN(TestCheckerProgram)
#include "tst_checkerprogram.moc"
