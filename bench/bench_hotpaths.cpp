// The paths the game runs most often, timed one call per iteration: the focus timer, a flight
// tick, a level load, a save, a reset with its paint. And how much of the board a tick repaints.
#include "board.h"
#include "boardview.h"
#include "game.h"
#include "mainwindow.h"
#include "testsupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <array>
#include <memory>

using namespace glimbo;

namespace {

// The tile code of cell n in one of two levels that differ in every cell: the player in the
// first cell of the first and in the last cell of the second, the other cells cycling through
// the twelve other codes, shifted by one between the two levels.
int levelCode(int level, int n)
{
    if ((level == 0 && n == 1) || (level == 1 && n == Board::Cells))
        return 1;
    return 2 + (n + level) % 12;
}

QByteArray levelText(int level)
{
    QByteArray out;
    for (int n = 1; n <= Board::Cells; ++n)
        out += QByteArray::number(levelCode(level, n)) + "\r\n";
    return out + "\r\n";
}

// The row a flight crosses: the second row, from its first cell towards the right edge.
constexpr int RowStart = Board::Columns + 1;
// After this many steps the flight stands on the last cell but one, and the next tick would
// end it: the benchmarks start it again before that.
constexpr int LastMove = Board::Columns - 2;

// A game with no window: no sound reaches a device, and the pause between hit and move does
// nothing.
struct BenchGame
{
    test::ScriptedPrompter prompter;
    test::ScriptedDialogs dialogs;
    Game game{seams()};
    Board &board = GameParts::board(game);
    Flights &flights = GameParts::flights(game);
    LevelBoard &level = GameParts::level(game);

    BenchGame()
    {
        GameParts::sounds(game).setSlots();
        GameParts::state(game).ResetGame();
    }
    GameSeams seams()
    {
        GameSeams s;
        s.prompter = &prompter;
        s.fileDialogs = &dialogs;
        s.pause = [](int) {};
        return s;
    }
};

// What a shown main window repainted: the cells whose paint count moved since `before`.
QList<int> repaintedCells(const BoardView &view, const std::array<int, Board::Cells + 1> &before)
{
    QList<int> cells;
    for (int n = 1; n <= Board::Cells; ++n) {
        if (view.cell(n)->paintCount() != before[n])
            cells.append(n);
    }
    return cells;
}

std::array<int, Board::Cells + 1> paintCounts(const BoardView &view)
{
    std::array<int, Board::Cells + 1> counts{};
    for (int n = 1; n <= Board::Cells; ++n)
        counts[n] = view.cell(n)->paintCount();
    return counts;
}

QString cellList(const QList<int> &cells)
{
    QStringList names;
    for (int n : cells)
        names.append(QString::number(n));
    return names.isEmpty() ? QStringLiteral("none") : names.join(QLatin1Char(' '));
}

} // namespace

class BenchHotPaths : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void playerCell_data();
    void playerCell();
    void loadLevel_data();
    void loadLevel();
    void saveLevel();
    void resetGameAndPaint_data();
    void resetGameAndPaint();
    void bulletTick_data();
    void bulletTick();
    void grenadeTick();
    void focusTimerTick();

    void flightTickRepaintsOnlyWhatItChanges_data();
    void flightTickRepaintsOnlyWhatItChanges();

private:
    // Lets every pending paint of the shown window happen.
    void settle();

    QTemporaryDir m_dir;
    test::RecordingSound m_windowSound;
    std::unique_ptr<MainWindow> m_window;
};

void BenchHotPaths::initTestCase()
{
    QVERIFY(m_dir.isValid());
    for (int level = 0; level < 2; ++level) {
        QFile file(m_dir.filePath(QStringLiteral("Level%1.lev").arg(level + 1)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(levelText(level)) > 0);
    }

    WindowSeams seams;
    seams.programFolder = m_dir.path();
    seams.sound = &m_windowSound;
    seams.pause = [](int) {};
    m_window = std::make_unique<MainWindow>(seams);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    settle();
}

void BenchHotPaths::cleanupTestCase()
{
    m_window.reset();
}

void BenchHotPaths::settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

void BenchHotPaths::playerCell_data()
{
    QTest::addColumn<int>("player");
    // The scan stops at the player: these two read every cell.
    QTest::newRow("player in cell 288") << Board::Cells;
    QTest::newRow("no player") << 0;
}

void BenchHotPaths::playerCell()
{
    QFETCH(int, player);
    Board board;
    for (int n = 1; n <= Board::Cells; ++n)
        board.SetCellImage(n, PaletteImage(TileCode(levelCode(0, n) == 1 ? 3 : levelCode(0, n))));
    if (player)
        board.SetCellImage(player, board.Pic1());

    int found = -1;
    QBENCHMARK {
        found = board.PlayerCell();
    }
    QCOMPARE(found, player);
}

void BenchHotPaths::loadLevel_data()
{
    QTest::addColumn<bool>("alternate");
    // Reading the level that is already on the board changes no cell: that is the parsing alone.
    QTest::newRow("same level again") << false;
    QTest::newRow("every cell changes") << true;
}

void BenchHotPaths::loadLevel()
{
    QFETCH(bool, alternate);
    BenchGame game;
    const QString paths[2] = {m_dir.filePath(QStringLiteral("Level1.lev")),
                              m_dir.filePath(QStringLiteral("Level2.lev"))};
    // The board holds the first level before the clock starts; in the alternating row every
    // load then rewrites all 288 cells, since the two levels differ in each of them.
    QCOMPARE(game.level.load(paths[0]), LevelLoad::Ok);
    int next = alternate ? 1 : 0;
    LevelLoad result = LevelLoad::CannotOpen;
    QBENCHMARK {
        result = game.level.load(paths[next]);
        if (alternate)
            next ^= 1;
    }
    QCOMPARE(result, LevelLoad::Ok);
    const int last = alternate ? next ^ 1 : 0;
    for (int n = 1; n <= Board::Cells; ++n)
        QCOMPARE(int(TileCodeOf(game.board.CellImage(n))), levelCode(last, n));
}

void BenchHotPaths::saveLevel()
{
    BenchGame game;
    QCOMPARE(game.level.load(m_dir.filePath(QStringLiteral("Level2.lev"))),
             LevelLoad::Ok);
    const QString path = m_dir.filePath(QStringLiteral("Saved.lev"));
    bool saved = false;
    QBENCHMARK {
        saved = SaveLevelFile(path, game.level.levelBytes());
    }
    QVERIFY(saved);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), levelText(1));
}

void BenchHotPaths::resetGameAndPaint_data()
{
    QTest::addColumn<bool>("fill");
    // A reset of a board that is already clear paints nothing but what the counters show.
    QTest::newRow("board already clear") << false;
    // Each iteration first covers the board again (no paint in between), so the reset clears
    // 287 cells and the paint that follows redraws all of them.
    QTest::newRow("full board, refilled each time") << true;
}

void BenchHotPaths::resetGameAndPaint()
{
    QFETCH(bool, fill);
    MainWindow &w = *m_window;
    GameParts::state(w.game()).ResetGame();
    settle();
    const int paintsBefore = w.boardView()->cell(Board::Cells)->paintCount();
    QBENCHMARK {
        if (fill) {
            for (int n = 2; n <= Board::Cells; ++n)
                GameParts::board(w.game()).SetCellImage(n, TileImage::Wall);
        }
        GameParts::state(w.game()).ResetGame();
        QCoreApplication::processEvents();
    }
    QCOMPARE(w.game().board().CellImage(Board::Cells), TileImage::None);
    // The paint happened inside the measured loop, not after it.
    const int paintsAfter = w.boardView()->cell(Board::Cells)->paintCount();
    if (fill)
        QVERIFY(paintsAfter > paintsBefore);
    else
        QCOMPARE(paintsAfter, paintsBefore);
}

void BenchHotPaths::bulletTick_data()
{
    QTest::addColumn<TileImage>("item");
    QTest::newRow("over empty cells") << TileImage::None;
    // Every step blasts an ammo box first; the pause that would show the blast does nothing here.
    QTest::newRow("through ammo boxes") << TileImage::Ammo;
}

void BenchHotPaths::bulletTick()
{
    QFETCH(TileImage, item);
    BenchGame game;
    game.board.SetCellImage(1, TileImage::None);
    game.board.SetCellImage(RowStart, game.board.Pic1());
    const auto restoreRow = [&] {
        for (int n = RowStart + 1; n < RowStart + Board::Columns; ++n)
            game.board.SetCellImage(n, item);
        game.flights.FireBullet(RowStart);
    };
    restoreRow();
    QBENCHMARK {
        if (game.flights.bulletStep() == LastMove)
            restoreRow();
        game.flights.bulletTick();
    }
    QVERIFY(game.flights.bulletFlying());
    QCOMPARE(game.board.CellImage(RowStart + game.flights.bulletStep()), BulletPic(Dir::Right));
    game.game.stopFlights();
}

void BenchHotPaths::grenadeTick()
{
    BenchGame game;
    game.board.SetCellImage(1, TileImage::None);
    game.board.SetCellImage(RowStart, game.board.Pic1());
    const auto restoreRow = [&] {
        game.board.SetCellImage(RowStart + game.flights.grenadeStep(), TileImage::None);
        game.flights.ThrowGrenade(RowStart);
    };
    game.flights.ThrowGrenade(RowStart);
    QBENCHMARK {
        if (game.flights.grenadeStep() == LastMove)
            restoreRow();
        game.flights.grenadeTick();
    }
    QVERIFY(game.flights.grenadeFlying());
    QCOMPARE(game.board.CellImage(RowStart + game.flights.grenadeStep()), TileImage::Grenade);
    game.game.stopFlights();
}

void BenchHotPaths::focusTimerTick()
{
    // Ten times a second for as long as the game runs, whatever the player does: the idle cost.
    MainWindow &w = *m_window;
    GameParts::state(w.game()).ResetGame();
    settle();
    QBENCHMARK {
        GameParts::focus(w.game()).tick();
    }
    QCOMPARE(w.game().board().focusedCell(), 1);
}

void BenchHotPaths::flightTickRepaintsOnlyWhatItChanges_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("bullet") << QStringLiteral("bullet");
    QTest::newRow("grenade") << QStringLiteral("grenade");
    // The focus timer's tick moves nothing: it should repaint nothing either.
    QTest::newRow("focus timer") << QStringLiteral("focus timer");
}

void BenchHotPaths::flightTickRepaintsOnlyWhatItChanges()
{
    QFETCH(QString, what);
    MainWindow &w = *m_window;
    GameParts::state(w.game()).ResetGame();
    // Mid-flight, two steps out of the player's cell, so the tick both enters and leaves a cell.
    if (what == QLatin1String("bullet")) {
        GameParts::flights(w.game()).FireBullet(1);
        GameParts::flights(w.game()).bulletTick();
        GameParts::flights(w.game()).bulletTick();
    } else if (what == QLatin1String("grenade")) {
        GameParts::flights(w.game()).ThrowGrenade(1);
        GameParts::flights(w.game()).grenadeTick();
        GameParts::flights(w.game()).grenadeTick();
    }
    // The timers stay out of it: the ticks below are the only ones.
    w.game().stopFlights();
    GameParts::focus(w.game()).stop();
    settle();

    QSignalSpy changes(&w.game().board(), &Board::cellChanged);
    const auto before = paintCounts(*w.boardView());
    if (what == QLatin1String("bullet"))
        GameParts::flights(w.game()).bulletTick();
    else if (what == QLatin1String("grenade"))
        GameParts::flights(w.game()).grenadeTick();
    else
        GameParts::focus(w.game()).tick();
    QCoreApplication::processEvents();
    const QList<int> repainted = repaintedCells(*w.boardView(), before);
    QList<int> changed;
    for (const QList<QVariant> &signal : changes) {
        if (!changed.contains(signal.at(0).toInt()))
            changed.append(signal.at(0).toInt());
    }
    std::sort(changed.begin(), changed.end());
    GameParts::focus(w.game()).start();

    qInfo("%s tick: cells changed: %s; cells repainted: %lld (%s); only the changed ones: %s",
          qPrintable(what), qPrintable(cellList(changed)), qlonglong(repainted.size()),
          qPrintable(cellList(repainted)), repainted == changed ? "yes" : "no");
}

QTEST_MAIN(BenchHotPaths)
#include "bench_hotpaths.moc"
