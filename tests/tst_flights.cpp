// Bullets and grenades: how they fly, what they blast, and where they stop.
#include "board.h"
#include "flights.h"
#include "playermoves.h"
#include "playfixture.h"

#include <QTest>
#include <QTimer>

using namespace glimbo;
using namespace glimbo::test;

// Almost all tests launch a flight on a PlayFixture, step it with bulletTick or grenadeTick, or
// with fly until it ends, and compare the board as text. A step of a flight may hold a pause for a
// blast, so the fixture keeps two records: what the line looks like after a tick, and atPause,
// what it looks like while the pause lasts.
class TestFlights : public QObject
{
    Q_OBJECT
private slots:
    void bulletBlastsItemsAndStopsAtAWall();
    // Qt Test calls a slot ending in _data first and then runs the slot of the same name once for
    // each row it added.
    void bulletLeavingTheBoardAtOnce_data();
    void bulletLeavingTheBoardAtOnce();
    void bulletKillsASecondPlayerAndFliesOn();
    void bulletBlastsThePaletteDoorButStopsAtADoor();
    void aBlockedFlightLeavesTheFigureAfterARefusedStep_data();
    void aBlockedFlightLeavesTheFigureAfterARefusedStep();
    void lastLifeDuringAFlightRestartsAndTheFlightGoesOn();
    void grenadeRunsAlongAndBlowsAWallAway();
    void grenadeAtTheEdgeAndAtADoor();
    void grenadeDestroysTheFirstItemOnly_data();
    void grenadeDestroysTheFirstItemOnly();
    void grenadeMovesABulletInFlightOntoItsLine();
    void flightMovedOffTheBoardEndsThere();
    void eachFlightEndingSoundsOneClip_data();
    void eachFlightEndingSoundsOneClip();
    void flightsGoTheWayThePlayerFaces_data();
    void flightsGoTheWayThePlayerFaces();
    void flightsMoveOnTheirOwnTimers_data();
    void flightsMoveOnTheirOwnTimers();
};

void TestFlights::bulletBlastsItemsAndStopsAtAWall()
{
    // lineLength is how many cells the fixture reads back as text, so the strings compared below
    // must be six characters long.
    PlayFixture f;
    f.lineLength = 6;
    paint(f.board, 1, "E.am.#");
    f.counters.setAmmo(1);
    f.counters.givePistol();
    // This shot goes through the key handler instead of FireBullet, so the pistol and a round have
    // to be in the counters before the key goes down.
    f.moves.keyDown(1, Key::Ctrl);
    // Whatever the key press itself sounded is dropped, so that the list compared below holds the
    // flight alone.
    f.sound.clips.clear();
    // One string per tick. Tick 1 puts the bullet on cell 2; tick 2 blasts the item on cell 3 and
    // still moves there, so a blast costs no extra tick. Tick 5 meets the wall on cell 6: the
    // bullet vanishes from cell 5 and the wall stays.
    QCOMPARE(f.fly(true), (QStringList{"E>am.#", "E.>m.#", "E..>.#", "E...>#", "E....#"}));
    // Blasts are on show during the pauses.
    QCOMPARE(f.atPause, (QStringList{"E>xm.#", "E.>x.#"}));
    // One 103 for each of the two blasted items, then 108 for the wall.
    QCOMPARE(f.sound.clips, (QList<int>{103, 103, 108}));
    QVERIFY(!f.game.timerBullet().isActive());
}

void TestFlights::bulletLeavingTheBoardAtOnce_data()
{
    QTest::addColumn<int>("cell");
    QTest::addColumn<char>("player");
    // Cells count from 1 in rows of 18, so cell 19 is row 1, column 0. A step left would give 18,
    // a valid cell at the far end of row 0: the edge has to be told from the column, not from the
    // cell number being out of range.
    QTest::newRow("left in column 0") << 19 << 'W';
    // The mirror case: 36 + 1 = 37 is a valid cell, but at the start of row 2.
    QTest::newRow("right in column 17") << 36 << 'E';
    QTest::newRow("up in row 0") << 5 << 'N';
    QTest::newRow("down in row 15") << 280 << 'S';
}

void TestFlights::bulletLeavingTheBoardAtOnce()
{
    QFETCH(int, cell);
    QFETCH(char, player);
    PlayFixture f;
    f.board.SetCellImage(1, TileImage::None);
    // The facing is set to match the image, so this figure shows Pic1. A figure whose image and
    // facing differ is covered by aBlockedFlightLeavesTheFigureAfterARefusedStep.
    f.board.SetFacing(MoveDirectionOf(imageOf(player)));
    f.board.SetCellImage(cell, imageOf(player));
    f.flights.FireBullet(cell);
    // A single tick must end the flight, since its very first step leaves the board.
    f.flights.bulletTick();
    QVERIFY(!f.game.timerBullet().isActive());
    QCOMPARE(f.board.CellImage(cell), imageOf(player)); // it shows Pic1, so it stays
    QCOMPARE(f.sound.clips, QList<int>{108});
}

void TestFlights::bulletKillsASecondPlayerAndFliesOn()
{
    PlayFixture f;
    // Cells 13 to 18 are the last six of row 0, so the end of the text is also the right edge
    // where the bullet flies out.
    f.lineStart = 13;
    f.lineLength = 6;
    paint(f.board, 13, "E.W...");
    f.board.SetCellImage(1, TileImage::None);
    f.flights.FireBullet(13);
    const QStringList ticks = f.fly(true);
    // The hit player turns to remains while the bullet still waits on cell 14; after the pause the
    // bullet takes cell 15 and the remains are gone.
    QCOMPARE(f.atPause, QStringList{"E>r..."});
    QCOMPARE(ticks.last(), QStringLiteral("E....."));
    QCOMPARE(f.counters.lives(), 2.0);
    // 109 is heard for the hit and 108 for leaving the board. The item blasts of the other tests
    // sound 103 instead.
    QCOMPARE(f.sound.clips, (QList<int>{109, 108}));
}

void TestFlights::bulletBlastsThePaletteDoorButStopsAtADoor()
{
    PlayFixture f;
    f.lineLength = 5;
    // Two kinds of door: d, the palette door, is blasted like an item, while ^ stops the bullet
    // and stays.
    paint(f.board, 1, "Ed.^.");
    f.flights.FireBullet(1);
    QCOMPARE(f.fly(true).last(), QStringLiteral("E..^."));
    // No bullet shows here: the item is right beside the player, so the bullet is still in the
    // player's own cell during the pause.
    QCOMPARE(f.atPause, QStringList{"Ex.^."});
    QCOMPARE(f.sound.clips, (QList<int>{103, 108}));
}

void TestFlights::aBlockedFlightLeavesTheFigureAfterARefusedStep_data()
{
    QTest::addColumn<bool>("bullet");
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("dir");
    QTest::addColumn<QString>("after");
    QTest::newRow("bullet at a wall") << true << "E#.." << int(Dir::Right) << "E#..";
    QTest::newRow("bullet at the left edge") << true << "W#.." << int(Dir::Left) << "W#..";
    // A grenade that is blocked in the player's cell still blows the wall beside it away, whereas
    // the bullet in the first row leaves it standing.
    QTest::newRow("grenade at a wall") << false << "E#.." << int(Dir::Right) << "E...";
    QTest::newRow("grenade at the left edge") << false << "W#.." << int(Dir::Left) << "W#..";
}

void TestFlights::aBlockedFlightLeavesTheFigureAfterARefusedStep()
{
    QFETCH(bool, bullet);
    QFETCH(QString, before);
    PlayFixture f;
    f.lineLength = 4;
    paint(f.board, 1, qPrintable(before));
    // Up is refused in row 0: Pic1 now faces up, the cell still faces as before, and the
    // flight takes the cell's way. Its first step is blocked, so it ends in the player's
    // cell, which must keep the figure although it does not show Pic1.
    f.moves.keyDown(1, Key::Up);
    // Checks the set-up itself: if the refused step had left image and facing in agreement, the
    // rest would pass without testing anything new.
    QVERIFY(!f.board.showsPic1(1));
    bullet ? f.flights.FireBullet(1) : f.flights.ThrowGrenade(1);
    f.fly(bullet);
    QTEST(f.flights.shotDir(), "dir");
    QTEST(f.line(), "after");
    QCOMPARE(f.board.PlayerCell(), 1);
}

void TestFlights::lastLifeDuringAFlightRestartsAndTheFlightGoesOn()
{
    PlayFixture f;
    f.lineLength = 5;
    paint(f.board, 1, "E.W..");
    // With one life left, the hit below ends the game and restarts the level in the middle of a
    // tick.
    f.counters.setLives(1);
    f.flights.FireBullet(1);
    f.flights.bulletTick();
    f.flights.bulletTick(); // hits the second player: the last life
    QCOMPARE(f.state.status(), QStringLiteral("You are dead!"));
    // The tick went on over the restarted level: the bullet stands on cell 3, cell 2 emptied.
    QCOMPARE(f.line(), QStringLiteral("..>.."));
    // The restart has put the level's own player on cell 100, and the figure painted on cell 1 is
    // gone.
    QCOMPARE(f.board.PlayerCell(), 100);
    QVERIFY(f.game.timerBullet().isActive());
}

void TestFlights::grenadeRunsAlongAndBlowsAWallAway()
{
    PlayFixture f;
    f.lineLength = 7;
    paint(f.board, 1, "E....#.");
    f.counters.setGrenades(1);
    // Shift throws through the key handler, which needs a grenade in the counters. The clips
    // aren't cleared afterwards, so the comparison at the end also shows that the throw itself is
    // silent.
    f.moves.keyDown(1, Key::Shift);
    // Unlike a bullet, the grenade ends with its first blast: on tick 5 the wall on cell 6 and the
    // grenade on cell 5 disappear together.
    QCOMPARE(f.fly(false),
             (QStringList{"Eg...#.", "E.g..#.", "E..g.#.", "E...g#.", "E......"}));
    QCOMPARE(f.atPause, QStringList{"E...gx."});
    QCOMPARE(f.sound.clips, QList<int>{103});
}

void TestFlights::grenadeAtTheEdgeAndAtADoor()
{
    {
        PlayFixture f;
        f.board.SetCellImage(1, TileImage::None);
        // Cell 36 is the last column of row 1, so the first step to the right is off the board and
        // the figure must stay.
        f.board.SetCellImage(36, MovePic(Dir::Right));
        f.flights.ThrowGrenade(36);
        f.flights.grenadeTick();
        QVERIFY(!f.game.timerGrenade().isActive());
        QCOMPARE(f.board.CellImage(36), MovePic(Dir::Right));
        QCOMPARE(f.sound.clips, QList<int>{103});
    }
    {
        PlayFixture f;
        f.lineLength = 4;
        paint(f.board, 1, "E.[.");
        f.flights.ThrowGrenade(1);
        // A door ends the grenade and survives it. As nothing is blasted there is no pause, yet
        // the clip is heard.
        QCOMPARE(f.fly(false), (QStringList{"Eg[.", "E.[."}));
        QVERIFY(f.atPause.isEmpty());
        QCOMPARE(f.sound.clips, QList<int>{103});
    }
}

void TestFlights::grenadeDestroysTheFirstItemOnly_data()
{
    QTest::addColumn<char>("item");
    const struct
    {
        char item;
        const char *name;
    } items[] = {{'a', "ammo"},  {'p', "pistol"},  {'m', "magic"},        {'g', "grenade"},
                 {'h', "health"}, {'l', "life"},   {'t', "trap"},         {'d', "palette door"},
                 {'r', "remains"}, {'x', "blast"}, {'W', "another player"}};
    for (const auto &i : items)
        QTest::newRow(i.name) << i.item;
}

void TestFlights::grenadeDestroysTheFirstItemOnly()
{
    QFETCH(char, item);
    PlayFixture f;
    f.lineLength = 5;
    // The item goes on cell 3 with ammo right behind it on cell 4, which has to survive. The
    // closing 0 ends the string that paint reads.
    const char cells[] = {'E', '.', item, 'a', 0};
    paint(f.board, 1, cells);
    f.flights.ThrowGrenade(1);
    f.fly(false);
    // The fifth character is a cell that was never painted, as the text covers one cell more than
    // the row above sets.
    QCOMPARE(f.line(), QStringLiteral("E..a."));
    // A player is shown as remains during the pause, the other items as a blast, remains and an
    // old blast included.
    QCOMPARE(f.atPause, QStringList{QStringLiteral("Eg%1a.").arg(item == 'W' ? 'r' : 'x')});
    QCOMPARE(f.counters.lives(), item == 'W' ? 2.0 : 3.0);
}

void TestFlights::grenadeMovesABulletInFlightOntoItsLine()
{
    PlayFixture f;
    f.lineLength = 18;
    paint(f.board, 1, "E.......");
    // Cell 37 starts row 2, so the second figure stands two rows below the first.
    paint(f.board, 37, "E.....");
    f.flights.FireBullet(1);
    f.flights.bulletTick();
    f.flights.bulletTick(); // the bullet stands on cell 3
    // The two flights share origin and direction, while the bullet keeps its own count of steps.
    // After the throw its third step is counted from 37 and lands on 37 + 3 = 40.
    f.flights.ThrowGrenade(37);
    f.flights.bulletTick();
    // Now on the grenade's line, two cells on from its origin; its image on row 0 stays.
    QCOMPARE(row(f.board, 1, 5), QStringLiteral("E.>.."));
    QCOMPARE(row(f.board, 37, 5), QStringLiteral("E..>."));
    QVERIFY(f.game.timerBullet().isActive());
    QVERIFY(f.game.timerGrenade().isActive());
}

void TestFlights::flightMovedOffTheBoardEndsThere()
{
    PlayFixture f;
    f.lineLength = 6;
    paint(f.board, 1, "E.....");
    f.flights.FireBullet(1);
    // Four steps from cell 1 leave the bullet on cell 5.
    for (int i = 0; i < 4; ++i)
        f.flights.bulletTick();
    f.board.SetCellImage(10, MovePic(Dir::Up));
    f.flights.ThrowGrenade(10); // up from row 0: the bullet's line now runs off the board
    f.flights.bulletTick();
    QVERIFY(!f.game.timerBullet().isActive());
    // The bullet's last image stays on cell 5, since the flight ended on another line.
    QCOMPARE(row(f.board, 1, 6), QStringLiteral("E...>."));
    f.flights.grenadeTick();
    QVERIFY(!f.game.timerGrenade().isActive());
    // The bullet's end is heard first. The grenade then leaves the board on its first tick and
    // adds its own clip.
    QCOMPARE(f.sound.clips, (QList<int>{108, 103}));
}

void TestFlights::eachFlightEndingSoundsOneClip_data()
{
    // A flight from cell 1 to the right over row 0, which is `line` and then empty; what is
    // heard, a clip by its number and each 100 ms pause as "pause". Whatever stops a flight
    // sounds once, as it happens: a second clip at the end of the flight would cut it off.
    QTest::addColumn<bool>("bullet");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("heard");
    QTest::newRow("bullet at the edge") << true << "E" << "108";
    QTest::newRow("bullet at a wall") << true << "E..#" << "108";
    QTest::newRow("bullet at a wall beside it") << true << "E#" << "108";
    QTest::newRow("bullet at a door") << true << "E..[" << "108";
    QTest::newRow("bullet through an item to a wall") << true << "E.a.#" << "103 pause 108";
    QTest::newRow("bullet through a player to the edge") << true << "E.W" << "109 pause 108";
    QTest::newRow("grenade at the edge") << false << "E" << "103";
    QTest::newRow("grenade at a wall") << false << "E..#" << "103 pause";
    QTest::newRow("grenade at a wall beside it") << false << "E#" << "103 pause";
    QTest::newRow("grenade at a door") << false << "E..[" << "103";
    QTest::newRow("grenade at an item") << false << "E..h" << "103 pause";
    QTest::newRow("grenade at a player") << false << "E..W" << "103 pause";
}

void TestFlights::eachFlightEndingSoundsOneClip()
{
    QFETCH(bool, bullet);
    QFETCH(QString, line);
    PlayFixture f;
    paint(f.board, 1, qPrintable(line));
    QStringList heard;
    // How many of the recorded clips have already been moved to heard, so that none is written
    // twice.
    qsizetype counted = 0;
    const auto take = [&] {
        for (; counted < f.sound.clips.size(); ++counted)
            heard << QString::number(f.sound.clips[counted]);
    };
    // Taking the new clips before noting the pause keeps the order in which the player hears them:
    // a clip sounded after the pause is picked up by a later call.
    f.onPause = [&](int) {
        take();
        heard << QStringLiteral("pause");
    };
    bullet ? f.flights.FireBullet(1) : f.flights.ThrowGrenade(1);
    f.fly(bullet);
    QVERIFY(!f.flights.bulletFlying() && !f.flights.grenadeFlying());
    // Picks up a clip that came after the last pause, or all of them when there was none.
    take();
    QTEST(heard.join(u' '), "heard");
}

void TestFlights::flightsGoTheWayThePlayerFaces_data()
{
    // From cell 150 (row 8, column 5) the first two cells of each way.
    QTest::addColumn<bool>("bullet");
    QTest::addColumn<char>("player");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    for (const bool bullet : {true, false}) {
        const char *what = bullet ? "bullet" : "grenade";
        // Sideways a step changes the cell by 1, up and down by a whole row of 18: 150 - 18 = 132,
        // then 114.
        QTest::addRow("%s left", what) << bullet << 'W' << 149 << 148;
        QTest::addRow("%s right", what) << bullet << 'E' << 151 << 152;
        QTest::addRow("%s up", what) << bullet << 'N' << 132 << 114;
        QTest::addRow("%s down", what) << bullet << 'S' << 168 << 186;
    }
}

void TestFlights::flightsGoTheWayThePlayerFaces()
{
    QFETCH(bool, bullet);
    QFETCH(char, player);
    QFETCH(int, first);
    QFETCH(int, second);
    PlayFixture f;
    f.board.SetCellImage(1, TileImage::None);
    f.board.SetCellImage(100, TileImage::None);
    f.board.SetCellImage(101, TileImage::None);
    // Turns the figure on cell 150 and launches from there. It is used twice, so facing and image
    // are both set afresh each time.
    const auto launch = [&](char facing) {
        f.board.SetFacing(MoveDirectionOf(imageOf(facing)));
        f.board.SetCellImage(150, imageOf(facing));
        if (bullet)
            f.flights.FireBullet(150);
        else
            f.flights.ThrowGrenade(150);
    };
    const auto tick = [&] { bullet ? f.flights.bulletTick() : f.flights.grenadeTick(); };
    // A flight the other way first: each one takes the way the player faces now.
    launch(player == 'W' ? 'E' : 'W');
    f.fly(bullet);
    launch(player);
    const int dir = MoveDirectionOf(imageOf(player));
    const TileImage flying = bullet ? BulletPic(dir) : TileImage::Grenade;
    tick();
    QCOMPARE(f.board.CellImage(first), flying);
    tick();
    QCOMPARE(f.board.CellImage(second), flying);
    // A flight clears the cell it leaves, so there is one image of it on the board at a time.
    QCOMPARE(f.board.CellImage(first), TileImage::None);
    QCOMPARE(f.board.CellImage(150), imageOf(player));
}

void TestFlights::flightsMoveOnTheirOwnTimers_data()
{
    QTest::addColumn<bool>("bullet");
    QTest::addColumn<char>("player");
    for (const bool bullet : {true, false}) {
        const char *what = bullet ? "bullet" : "grenade";
        // From row 8, column 5 the way to the edge is 5 cells to the left, 8 up and 7 down.
        QTest::addRow("%s left", what) << bullet << 'W';
        QTest::addRow("%s up", what) << bullet << 'N';
        QTest::addRow("%s down", what) << bullet << 'S';
    }
}

void TestFlights::flightsMoveOnTheirOwnTimers()
{
    // Launched and left alone, a flight crosses the empty board to its edge on its timer and
    // ends there, leaving nothing of itself behind.
    QFETCH(bool, bullet);
    QFETCH(char, player);
    PlayFixture f;
    // These cells are emptied so that the figure on 150 is the one thing on the board, as the
    // comparison at the end expects.
    f.board.SetCellImage(1, TileImage::None);
    f.board.SetCellImage(100, TileImage::None);
    f.board.SetCellImage(101, TileImage::None);
    f.board.SetFacing(MoveDirectionOf(imageOf(player)));
    f.board.SetCellImage(150, imageOf(player));
    const QTimer &timer = bullet ? f.game.timerBullet() : f.game.timerGrenade();
    if (bullet)
        f.flights.FireBullet(150);
    else
        f.flights.ThrowGrenade(150);
    // Runs the event loop until the flight has stopped its timer. A timer that never started would
    // pass this at once, but then the clip compared next would be missing.
    QTRY_VERIFY_WITH_TIMEOUT(!timer.isActive(), 3000);
    QCOMPARE(f.sound.clips, QList<int>{bullet ? 108 : 103});
    QStringList expected(Board::Rows, QString(Board::Columns, QLatin1Char('.')));
    // Cell 150 is row 8, column 5, counted from 0: 8 * 18 + 5 + 1.
    expected[8][5] = QLatin1Char(player);
    QCOMPARE(rows(f.board), expected);
}

// The class is declared in a source file with Q_OBJECT, so the moc output has to be included below
// it.
QTEST_MAIN(TestFlights)
#include "tst_flights.moc"
