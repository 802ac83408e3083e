#include "board.h"
#include "cheatcodes.h"
#include "flights.h"
#include "playermoves.h"
#include "pluginsoundoutput.h"
#include "soundeffects.h"
#include "statuscounters.h"
#include "testsupport.h"
#include "waveclip.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtEndian>

using namespace glimbo;
using namespace glimbo::test;

namespace {

struct Fixture
{
    Board board;
    StatusCounters counters{board};
    RecordingSound output;
    SoundEffects sounds{output};
    QTimer timerBullet;
    QTimer timerGrenade;
    // What the board showed at each pause, as the row of the shot's line.
    QStringList atPause;
    int lineStart = 1;
    int lineLength = 18;
    Flights flights{board, counters, sounds, timerBullet, timerGrenade,
                    [this](int ms) {
                        QCOMPARE(ms, 100);
                        atPause << row(board, lineStart, lineLength);
                    }};
    int nextLevels = 0;
    PlayerMoves moves{board, counters, sounds, flights, [this] { ++nextLevels; }};

    Fixture()
    {
        sounds.setSlots();
        counters.ResetGame();
        output.clips.clear();
    }
    QString line() const { return row(board, lineStart, lineLength); }
    // Runs the flight's ticks until it ends, keeping what each tick left on the line.
    QStringList fly(bool bullet, int maxTicks = 40)
    {
        QStringList after;
        QTimer &timer = bullet ? timerBullet : timerGrenade;
        while (timer.isActive() && maxTicks-- > 0) {
            bullet ? flights.bulletTick() : flights.grenadeTick();
            after << line();
        }
        return after;
    }
};

} // namespace

class TestPlay : public QObject
{
    Q_OBJECT
private slots:
    void moves_data();
    void moves();
    void enterCell_data();
    void enterCell();
    void shotAndThrowKeys_data();
    void shotAndThrowKeys();
    void keysAreDeadWhileALevelChanges();
    void focusTimerGivesTheFocusBackToThePlayer();
    void trapOnLastLifeRestartsLevelAndDropsStep();

    void bulletBlastsItemsAndStopsAtAWall();
    void bulletLeavingTheBoardAtOnce();
    void bulletKillsASecondPlayerAndFliesOn();
    void bulletBlastsThePaletteDoorButStopsAtADoor();
    void bulletTakesTheCellsFacingAfterARefusedStep();
    void lastLifeDuringAFlightRestartsAndTheFlightGoesOn();
    void grenadeRunsAlongAndBlowsAWallAway();
    void grenadeAtTheEdgeAndAtADoor();
    void grenadeDestroysTheFirstItemOnly();
    void grenadeMovesABulletInFlightOntoItsLine();
    void flightMovedOffTheBoardEndsThere();

    void embeddedClipsHaveTheirFormat_data();
    void embeddedClipsHaveTheirFormat();
    void waveReaderRejectsBrokenClips_data();
    void waveReaderRejectsBrokenClips();
    void soundEffectsPlayTheSlotsClipAndKeepIt();
    void soundOutputNeverStallsTheGame();

    void cheatCodes_data();
    void cheatCodes();
};

void TestPlay::moves_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    QTest::newRow("left in column 0") << 19 << int(KeyCode::Left) << 19;
    QTest::newRow("left") << 2 << int(KeyCode::Left) << 1;
    QTest::newRow("right in column 17") << 36 << int(KeyCode::Right) << 36;
    QTest::newRow("right into column 17") << 17 << int(KeyCode::Right) << 18;
    QTest::newRow("up in row 0") << 5 << int(KeyCode::Up) << 5;
    QTest::newRow("up from 19") << 19 << int(KeyCode::Up) << 1;
    QTest::newRow("down in row 15") << 280 << int(KeyCode::Down) << 280;
    QTest::newRow("down into row 15") << 270 << int(KeyCode::Down) << 288;
}

void TestPlay::moves()
{
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    Fixture f;
    f.board.SetCellImage(1, TileImage::None);
    f.board.SetCellImage(from, MovePic(Dir::Right));
    f.moves.keyDown(from, key);
    const int dir = key == KeyCode::Left ? 0 : key == KeyCode::Right ? 1 : key == KeyCode::Up ? 2 : 3;
    QCOMPARE(f.board.Pic1(), MovePic(dir));
    QCOMPARE(f.board.PlayerCell(), to);
    // A refused step turns only Pic1; the cell keeps the facing of the last real step.
    QCOMPARE(f.board.CellImage(to), from == to ? MovePic(Dir::Right) : MovePic(dir));
    if (from != to) {
        QCOMPARE(f.board.kindAt(from), TileKind::Empty);
        QCOMPARE(f.board.focusedCell(), to);
    }
    QVERIFY(f.output.clips.isEmpty());
}

void TestPlay::enterCell_data()
{
    QTest::addColumn<char>("target");
    QTest::addColumn<int>("health0");
    QTest::addColumn<int>("ammo0");
    QTest::addColumn<bool>("pistol0");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QList<int>>("counters"); // health, ammo, lives, grenades, magic, pistol
    QTest::addColumn<QList<int>>("clips");
    QTest::addColumn<bool>("stepped");

    const auto add = [](const char *name, char t, int h, int a, bool p, const char *status,
                        QList<int> counters, QList<int> clips, bool stepped) {
        QTest::newRow(name) << t << h << a << p << QString::fromLatin1(status) << counters
                            << clips << stepped;
    };
    add("wall", '#', 100, 0, false, "", {100, 0, 3, 0, 0, 0}, {}, false);
    add("ammo without pistol", 'a', 100, 0, false,
        "You got 5 ammo,but you must get a pistol to fire.", {100, 5, 3, 0, 0, 0}, {101}, true);
    add("ammo with pistol", 'a', 100, 2, true, "You got 5 ammo", {100, 7, 3, 0, 0, 1}, {101}, true);
    add("pistol without ammo", 'p', 100, 0, false,
        "You got a pistol,but you don't have ammo to fire.", {100, 0, 3, 0, 0, 1}, {110}, true);
    add("pistol with ammo", 'p', 100, 5, false, "You got a pistol", {100, 5, 3, 0, 0, 1}, {110},
        true);
    add("magic", 'm', 100, 0, false, "You got magical powers", {100, 0, 3, 0, 1, 0}, {107}, true);
    add("grenade", 'g', 100, 0, false, "You got a grenade", {100, 0, 3, 1, 0, 0}, {110}, true);
    add("health at 80", 'h', 80, 0, false, "You got 10 health points", {90, 0, 3, 0, 0, 0}, {105},
        true);
    add("health at 90", 'h', 90, 0, false, "You got 10 health points", {100, 0, 3, 0, 0, 0},
        {105}, true);
    add("health at 95", 'h', 95, 0, false,
        "You didn't get full 10 health points, because the max is 100", {100, 0, 3, 0, 0, 0},
        {105}, true);
    add("health at 100", 'h', 100, 0, false,
        "You didn't get full 10 health points, because the max is 100", {100, 0, 3, 0, 0, 0},
        {105}, true);
    add("life", 'l', 100, 0, false, "You got one live", {100, 0, 4, 0, 0, 0}, {106}, true);
    add("trap", 't', 100, 0, false, "You lost 30 health points", {70, 0, 3, 0, 0, 0}, {}, true);
    add("trap at 30 costs a life", 't', 30, 0, false, "You lost 30 health points",
        {100, 0, 2, 0, 0, 0}, {}, true);
    add("remains", 'r', 100, 0, false, "", {100, 0, 3, 0, 0, 0}, {}, true);
    add("blast", 'x', 100, 0, false, "", {100, 0, 3, 0, 0, 0}, {}, true);
    add("palette door is no door", 'd', 100, 0, false, "", {100, 0, 3, 0, 0, 0}, {}, true);
    add("a bullet", '>', 100, 0, false, "", {100, 0, 3, 0, 0, 0}, {}, true);
    add("door", ']', 100, 0, false, "", {100, 0, 3, 0, 0, 0}, {102}, false);
}

void TestPlay::enterCell()
{
    QFETCH(char, target);
    QFETCH(int, health0);
    QFETCH(int, ammo0);
    QFETCH(bool, pistol0);
    QFETCH(QList<int>, counters);
    QFETCH(bool, stepped);
    Fixture f;
    f.counters.setHealth(health0);
    f.counters.setAmmo(ammo0);
    if (pistol0)
        f.counters.givePistol();
    const char cells[] = {'E', target, 0};
    paint(f.board, 1, cells);
    f.moves.keyDown(1, KeyCode::Right);

    QTEST(f.counters.status(), "status");
    const QList<int> now{int(f.counters.health()),   int(f.counters.ammo()),
                         int(f.counters.lives()),    int(f.counters.grenades()),
                         int(f.counters.magic()),    f.counters.hasPistol()};
    QCOMPARE(now, counters);
    QTEST(f.output.clips, "clips");
    QCOMPARE(f.board.PlayerCell(), stepped ? 2 : 1);
    QCOMPARE(f.nextLevels, target == ']' ? 1 : 0);
    if (stepped)
        QCOMPARE(f.board.kindAt(1), TileKind::Empty);
}

void TestPlay::shotAndThrowKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("ammo");
    QTest::addColumn<bool>("pistol");
    QTest::addColumn<int>("grenades");
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("launched");
    QTest::addColumn<QList<int>>("clips");
    QTest::newRow("ctrl, nothing") << int(KeyCode::Ctrl) << 0 << false << 0
                                   << QStringLiteral("You don't have ammo") << false << QList<int>{};
    QTest::newRow("ctrl, pistol but no ammo") << int(KeyCode::Ctrl) << 0 << true << 0
                                              << QStringLiteral("You don't have ammo") << false
                                              << QList<int>{};
    QTest::newRow("ctrl, ammo but no pistol") << int(KeyCode::Ctrl) << 3 << false << 0
                                              << QStringLiteral("You don't have a pistol")
                                              << false << QList<int>{};
    QTest::newRow("ctrl fires") << int(KeyCode::Ctrl) << 3 << true << 0 << QString() << true
                                << QList<int>{104};
    QTest::newRow("shift, no grenade") << int(KeyCode::Shift) << 0 << false << 0
                                       << QStringLiteral("You don't have grenade") << false
                                       << QList<int>{};
    QTest::newRow("shift throws silently") << int(KeyCode::Shift) << 0 << false << 2 << QString()
                                           << true << QList<int>{};
}

void TestPlay::shotAndThrowKeys()
{
    QFETCH(int, key);
    QFETCH(int, ammo);
    QFETCH(bool, pistol);
    QFETCH(int, grenades);
    QFETCH(bool, launched);
    Fixture f;
    f.counters.setAmmo(ammo);
    f.counters.setGrenades(grenades);
    if (pistol)
        f.counters.givePistol();
    f.moves.keyDown(1, key);
    QTEST(f.counters.status(), "status");
    QTEST(f.output.clips, "clips");
    QTimer &timer = key == KeyCode::Ctrl ? f.timerBullet : f.timerGrenade;
    QCOMPARE(timer.isActive(), launched);
    const int spent = launched ? 1 : 0;
    QCOMPARE(int(f.counters.ammo()), key == KeyCode::Ctrl ? ammo - spent : ammo);
    QCOMPARE(int(f.counters.grenades()), key == KeyCode::Shift ? grenades - spent : grenades);

    // The same key while that flight is under way is dropped without a word.
    if (launched) {
        f.counters.setStatus(QString());
        f.moves.keyDown(1, key);
        QVERIFY(f.counters.status().isEmpty());
        QCOMPARE(int(f.counters.ammo() + f.counters.grenades()), ammo + grenades - 1);
    }
}

void TestPlay::keysAreDeadWhileALevelChanges()
{
    Fixture f;
    f.counters.setInputBlocked(-1);
    f.moves.keyDown(1, KeyCode::Right);
    f.moves.keyDown(1, KeyCode::Ctrl);
    QCOMPARE(f.board.PlayerCell(), 1);
    QCOMPARE(f.board.Pic1(), MovePic(Dir::Right));
    QVERIFY(f.counters.status().isEmpty());
    f.board.FocusCell(50);
    f.moves.focusTick();
    QCOMPARE(f.board.focusedCell(), 50);
}

void TestPlay::focusTimerGivesTheFocusBackToThePlayer()
{
    Fixture f;
    f.board.SetCellImage(1, TileImage::None);
    paint(f.board, 60, "N");
    paint(f.board, 200, "W");
    f.board.FocusCell(5);
    f.moves.focusTick();
    QCOMPARE(f.board.focusedCell(), 60);
    f.board.SetCellImage(60, TileImage::None);
    f.board.SetCellImage(200, TileImage::None);
    f.moves.focusTick();
    QCOMPARE(f.board.focusedCell(), 60); // no player: the focus stays where it is
}

void TestPlay::trapOnLastLifeRestartsLevelAndDropsStep()
{
    Fixture f;
    f.counters.setRestartLevel([&](int) {
        f.board.SetCellImage(1, TileImage::None); // as the level file says
        paint(f.board, 100, "E#");
    });
    paint(f.board, 1, ".a|Et");
    f.counters.setRunningLevel(1);
    f.counters.setLives(1);
    f.counters.setHealth(30);
    f.moves.keyDown(19, KeyCode::Right);
    // Only the restarted level's player is on the board, and nothing of it was lost.
    QCOMPARE(f.board.PlayerCell(), 100);
    QCOMPARE(row(f.board, 1, 2) + row(f.board, 19, 2), QStringLiteral("...."));
    QCOMPARE(row(f.board, 100, 2), QStringLiteral("E#"));
    QCOMPARE(f.counters.lives(), 3.0);
}

void TestPlay::bulletBlastsItemsAndStopsAtAWall()
{
    Fixture f;
    f.lineLength = 6;
    paint(f.board, 1, "E.am.#");
    f.counters.setAmmo(1);
    f.counters.givePistol();
    f.moves.keyDown(1, KeyCode::Ctrl);
    f.output.clips.clear();
    QCOMPARE(f.fly(true), (QStringList{"E>am.#", "E.>m.#", "E..>.#", "E...>#", "E....#"}));
    // Blasts are on show during the pauses.
    QCOMPARE(f.atPause, (QStringList{"E>xm.#", "E.>x.#"}));
    QCOMPARE(f.output.clips, (QList<int>{103, 103, 108, 108}));
    QVERIFY(!f.timerBullet.isActive());
}

void TestPlay::bulletLeavingTheBoardAtOnce()
{
    struct Case
    {
        int cell;
        char player;
        const char *name;
    };
    for (const Case &c : {Case{19, 'W', "left in column 0"}, Case{36, 'E', "right in column 17"},
                          Case{5, 'N', "up in row 0"}, Case{280, 'S', "down in row 15"}}) {
        Fixture f;
        f.board.SetCellImage(1, TileImage::None);
        f.board.SetFacing(MoveDirectionOf(imageOf(c.player)));
        f.board.SetCellImage(c.cell, imageOf(c.player));
        f.flights.FireBullet(c.cell);
        f.flights.bulletTick();
        QVERIFY2(!f.timerBullet.isActive(), c.name);
        QCOMPARE(f.board.CellImage(c.cell), imageOf(c.player)); // it shows Pic1, so it stays
        QCOMPARE(f.output.clips, QList<int>{108});
    }
}

void TestPlay::bulletKillsASecondPlayerAndFliesOn()
{
    Fixture f;
    f.lineStart = 13;
    f.lineLength = 6;
    paint(f.board, 13, "E.W...");
    f.board.SetCellImage(1, TileImage::None);
    f.flights.FireBullet(13);
    const QStringList ticks = f.fly(true);
    QCOMPARE(f.atPause, QStringList{"E>r..."});
    QCOMPARE(ticks.last(), QStringLiteral("E....."));
    QCOMPARE(f.counters.lives(), 2.0);
    QCOMPARE(f.output.clips, (QList<int>{109, 108}));
}

void TestPlay::bulletBlastsThePaletteDoorButStopsAtADoor()
{
    Fixture f;
    f.lineLength = 5;
    paint(f.board, 1, "Ed.^.");
    f.flights.FireBullet(1);
    QCOMPARE(f.fly(true).last(), QStringLiteral("E..^."));
    QCOMPARE(f.atPause, QStringList{"Ex.^."});
    QCOMPARE(f.output.clips, (QList<int>{103, 108, 108}));
}

void TestPlay::bulletTakesTheCellsFacingAfterARefusedStep()
{
    Fixture f;
    f.lineLength = 4;
    paint(f.board, 1, "E#..");
    // Up is refused in row 0: Pic1 now faces up, the cell still faces right.
    f.moves.keyDown(1, KeyCode::Up);
    f.flights.FireBullet(1);
    f.fly(true);
    QCOMPARE(f.flights.shotDir, int(Dir::Right));
    // The blocked bullet ends in the shooter's cell, which does not show Pic1.
    QCOMPARE(f.line(), QStringLiteral(".#.."));
}

void TestPlay::lastLifeDuringAFlightRestartsAndTheFlightGoesOn()
{
    Fixture f;
    f.lineLength = 5;
    f.counters.setRestartLevel([&](int) { paint(f.board, 1, "E.a.."); });
    f.counters.setRunningLevel(1);
    paint(f.board, 1, "E.W..");
    f.counters.setLives(1);
    f.flights.FireBullet(1);
    f.flights.bulletTick();
    f.flights.bulletTick(); // hits the second player: the last life
    QCOMPARE(f.counters.status(), QStringLiteral("You are dead!"));
    // The tick went on over the fresh board: the bullet stands on cell 3, cell 2 emptied.
    QCOMPARE(f.line(), QStringLiteral("E.>.."));
    QVERIFY(f.timerBullet.isActive());
}

void TestPlay::grenadeRunsAlongAndBlowsAWallAway()
{
    Fixture f;
    f.lineLength = 7;
    paint(f.board, 1, "E....#.");
    f.counters.setGrenades(1);
    f.moves.keyDown(1, KeyCode::Shift);
    QCOMPARE(f.fly(false),
             (QStringList{"Eg...#.", "E.g..#.", "E..g.#.", "E...g#.", "E......"}));
    QCOMPARE(f.atPause, QStringList{"E...gx."});
    QCOMPARE(f.output.clips, (QList<int>{103, 103}));
}

void TestPlay::grenadeAtTheEdgeAndAtADoor()
{
    {
        Fixture f;
        f.board.SetCellImage(1, TileImage::None);
        f.board.SetCellImage(36, MovePic(Dir::Right));
        f.flights.ThrowGrenade(36);
        f.flights.grenadeTick();
        QVERIFY(!f.timerGrenade.isActive());
        QCOMPARE(f.board.CellImage(36), MovePic(Dir::Right));
        QCOMPARE(f.output.clips, QList<int>{103});
    }
    {
        Fixture f;
        f.lineLength = 4;
        paint(f.board, 1, "E.[.");
        f.flights.ThrowGrenade(1);
        QCOMPARE(f.fly(false), (QStringList{"Eg[.", "E.[."}));
        QVERIFY(f.atPause.isEmpty());
        QCOMPARE(f.output.clips, (QList<int>{103, 103}));
    }
}

void TestPlay::grenadeDestroysTheFirstItemOnly()
{
    for (char item : QByteArray("apmghltdrxW")) {
        Fixture f;
        f.lineLength = 5;
        const char cells[] = {'E', '.', item, 'a', 0};
        paint(f.board, 1, cells);
        f.flights.ThrowGrenade(1);
        f.fly(false);
        QCOMPARE(f.line(), QStringLiteral("E..a."));
        QCOMPARE(f.atPause, QStringList{QStringLiteral("Eg%1a.").arg(item == 'W' ? 'r' : 'x')});
        QCOMPARE(f.counters.lives(), item == 'W' ? 2.0 : 3.0);
    }
}

void TestPlay::grenadeMovesABulletInFlightOntoItsLine()
{
    Fixture f;
    f.lineLength = 18;
    paint(f.board, 1, "E.......");
    paint(f.board, 37, "E.....");
    f.flights.FireBullet(1);
    f.flights.bulletTick();
    f.flights.bulletTick(); // the bullet stands on cell 3
    f.flights.ThrowGrenade(37);
    f.flights.bulletTick();
    // Now on the grenade's line, two cells on from its origin; its image on row 0 stays.
    QCOMPARE(row(f.board, 1, 5), QStringLiteral("E.>.."));
    QCOMPARE(row(f.board, 37, 5), QStringLiteral("E..>."));
    QVERIFY(f.timerBullet.isActive());
    QVERIFY(f.timerGrenade.isActive());
}

void TestPlay::flightMovedOffTheBoardEndsThere()
{
    Fixture f;
    f.lineLength = 6;
    paint(f.board, 1, "E.....");
    f.flights.FireBullet(1);
    for (int i = 0; i < 4; ++i)
        f.flights.bulletTick();
    f.board.SetCellImage(10, MovePic(Dir::Up));
    f.flights.ThrowGrenade(10); // up from row 0: the bullet's line now runs off the board
    f.flights.bulletTick();
    QVERIFY(!f.timerBullet.isActive());
    QCOMPARE(row(f.board, 1, 6), QStringLiteral("E...>."));
    f.flights.grenadeTick();
    QVERIFY(!f.timerGrenade.isActive());
}

void TestPlay::embeddedClipsHaveTheirFormat_data()
{
    QTest::addColumn<int>("clip");
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("samples");
    QTest::addColumn<bool>("fact");
    QTest::newRow("101 ammo") << 101 << 8 << 6683 << true;
    QTest::newRow("102 door") << 102 << 8 << 13250 << false;
    QTest::newRow("103 blast") << 103 << 8 << 9479 << true;
    QTest::newRow("104 shot") << 104 << 8 << 8264 << true;
    QTest::newRow("105 health") << 105 << 8 << 3474 << false;
    QTest::newRow("106 life") << 106 << 16 << 6400 << true;
    QTest::newRow("107 magic") << 107 << 8 << 10502 << false;
    QTest::newRow("108 bullet stop") << 108 << 8 << 7054 << false;
    QTest::newRow("109 player hit") << 109 << 8 << 4444 << false;
    QTest::newRow("110 weapon") << 110 << 8 << 11003 << true;
}

void TestPlay::embeddedClipsHaveTheirFormat()
{
    QFETCH(int, clip);
    QFETCH(int, bits);
    QFETCH(int, samples);
    QFETCH(bool, fact);
    const QByteArray bytes = SoundEffects::clipBytes(clip);
    QVERIFY(bytes.size() > 44);
    QCOMPARE(qFromLittleEndian<quint32>(bytes.constData() + 4), quint32(bytes.size() - 8));
    // The chunks in their order: an 18-byte format record, the fact chunk, then the data.
    QCOMPARE(bytes.mid(12, 8), QByteArray("fmt \x12\0\0\0", 8));
    QCOMPARE(bytes.mid(38, 4), fact ? QByteArray("fact") : QByteArray("data"));
    const auto w = ParseWaveClip(bytes);
    QVERIFY(w);
    QCOMPARE(w->formatTag, 1);
    QCOMPARE(w->channels, 1);
    QCOMPARE(w->sampleRate, 11025);
    QCOMPARE(w->fmtSize, 18);
    QCOMPARE(w->bitsPerSample, bits);
    QCOMPARE(w->frames(), qsizetype(samples));
    QCOMPARE(w->hasFact, fact);
    if (fact)
        QCOMPARE(w->factSamples, quint32(samples));
    // Nothing after the data but the pad byte of an odd-sized chunk.
    QCOMPARE(bytes.size() - (w->dataOffset + w->dataSize), qsizetype(w->dataSize & 1));
    // A clip of silence would pass all of the above.
    const QByteArray pcm = bytes.mid(w->dataOffset, w->dataSize);
    int peak = 0;
    for (qsizetype i = bits == 8 ? 0 : 1; i < pcm.size(); i += bits / 8) {
        // 8-bit samples are unsigned; of a 16-bit one the high byte is enough here.
        const int v = bits == 8 ? quint8(pcm[i]) - 128 : qint8(pcm[i]);
        peak = std::max(peak, std::abs(v));
    }
    QVERIFY2(peak > 64, "the clip is nearly silent");
}

void TestPlay::waveReaderRejectsBrokenClips_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray good = SoundEffects::clipBytes(105);
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not RIFF") << QByteArray("RIFX") + good.mid(4);
    QTest::newRow("cut in the header") << good.left(30);
    QTest::newRow("cut in the data") << good.left(good.size() - 100);
    QByteArray noFormat = good;
    noFormat.replace(12, 4, "junk");
    QTest::newRow("data before any format") << noFormat;
    QByteArray compressed = good;
    compressed[20] = 2;
    QTest::newRow("not PCM") << compressed;
    QByteArray huge = good;
    qToLittleEndian<quint32>(0xfffffff0u, huge.data() + 16);
    QTest::newRow("chunk larger than the file") << huge;
}

void TestPlay::waveReaderRejectsBrokenClips()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(!ParseWaveClip(bytes));
}

void TestPlay::soundEffectsPlayTheSlotsClipAndKeepIt()
{
    Fixture f;
    f.sounds.PlaySoundEffect(f.sounds.sndAmmo);
    f.sounds.PlaySoundEffect(f.sounds.sndLife);
    QCOMPARE(f.output.clips, (QList<int>{101, 106}));
    QCOMPARE(f.sounds.soundBuffer(), SoundEffects::clipBytes(106));
    QCOMPARE(f.output.lastBytes, SoundEffects::clipBytes(106));
    // The pistol and a grenade share their clip.
    QCOMPARE(f.sounds.sndWeapon, qint16(110));
}

void TestPlay::soundOutputNeverStallsTheGame()
{
    // Without its module the output is silent, and says so.
    PluginSoundOutput none(QStringLiteral("/nonexistent"));
    QVERIFY(!none.load());
    none.play(101, SoundEffects::clipBytes(101));

    // No sound server to be found, and none to be started: every clip returns at once. (The
    // real output with a server is heard in the end-to-end test that records it.)
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString config = dir.filePath(QStringLiteral("client.conf"));
    QFile conf(config);
    QVERIFY(conf.open(QIODevice::WriteOnly));
    conf.write("autospawn = no\n");
    conf.close();
    qputenv("PULSE_SERVER", QByteArray("unix:") + dir.filePath(QStringLiteral("none")).toUtf8());
    qputenv("PULSE_CLIENTCONFIG", config.toUtf8());

    PluginSoundOutput out(QStringLiteral(GLIMBO_GAME_DIR));
    QVERIFY2(out.load(), "the sound module is not beside the game");
    QElapsedTimer clock;
    clock.start();
    qint64 slowest = 0;
    for (int round = 0; round < 3; ++round) {
        for (int c = 101; c <= 110; ++c) {
            const qint64 before = clock.elapsed();
            out.play(c, SoundEffects::clipBytes(c));
            slowest = std::max(slowest, clock.elapsed() - before);
        }
    }
    out.play(0, QByteArray("not a clip"));
    QVERIFY2(slowest < 250, qPrintable(QString::number(slowest)));
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
}

void TestPlay::cheatCodes_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QList<int>>("after"); // health, ammo, lives, grenades, magic, pistol
    QTest::newRow("qxfuel") << QStringLiteral("qxfuel") << QList<int>{50, 100, 1, 0, 0, 0};
    QTest::newRow("qxboomers") << QStringLiteral("qxboomers") << QList<int>{50, 0, 1, 100, 0, 0};
    QTest::newRow("qxmedkit") << QStringLiteral("qxmedkit") << QList<int>{100, 0, 1, 0, 0, 0};
    QTest::newRow("qxsoul at one life") << QStringLiteral("qxsoul") << QList<int>{50, 0, 100, 0, 0, 0};
    QTest::newRow("qxsidarm") << QStringLiteral("qxsidarm") << QList<int>{50, 0, 1, 0, 0, 1};
    QTest::newRow("qxsorce") << QStringLiteral("qxsorce") << QList<int>{50, 0, 1, 0, 100, 0};
    QTest::newRow("qxeverythings") << QStringLiteral("qxeverythings") << QList<int>{100, 100, 100, 100, 100, 1};
    QTest::newRow("capitals") << QStringLiteral("QXFUEL") << QList<int>{50, 0, 1, 0, 0, 0};
    QTest::newRow("trailing space") << QStringLiteral("qxfuel ") << QList<int>{50, 0, 1, 0, 0, 0};
    QTest::newRow("empty") << QStringLiteral("") << QList<int>{50, 0, 1, 0, 0, 0};
}

void TestPlay::cheatCodes()
{
    QFETCH(QString, code);
    QFETCH(QList<int>, after);
    Fixture f;
    f.counters.setHealth(50);
    f.counters.setLives(1);
    const bool matched = ApplyCheatCode(code, f.counters);
    const QList<int> now{int(f.counters.health()),   int(f.counters.ammo()),
                         int(f.counters.lives()),    int(f.counters.grenades()),
                         int(f.counters.magic()),    f.counters.hasPistol()};
    QCOMPARE(now, after);
    QCOMPARE(matched, after != (QList<int>{50, 0, 1, 0, 0, 0}));
    QVERIFY(f.counters.status().isEmpty());
}

QTEST_MAIN(TestPlay)
#include "tst_play.moc"
