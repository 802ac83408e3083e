/*
 * Drives the game through a PlayFixture and checks what came of it: cells on the board, counters,
 * the status text, the running level and the numbers of the clips played. Key presses go in
 * through keyDown, flights are started by key or directly, and the focus timer's tick is called by
 * hand, so no test waits for real time. A second group checks the embedded sound clips byte by
 * byte and feeds damaged copies to ParseWaveClip. The last group applies cheat codes to the
 * counters alone. Most cases are table rows: a slot ending in _data fills the columns, and the
 * slot of the same name without that ending runs once per row.
 */
#include "board.h"
#include "cheatcodes.h"
#include "playermoves.h"
#include "soundeffects.h"
#include "statuscounters.h"
#include "playfixture.h"
#include "testsupport.h"
#include "waveclip.h"

#include <QTest>
#include <QTimer>
#include <QtEndian>

using namespace glimbo;
using namespace glimbo::test;

// Holds no fields, so nothing carries over from one slot or row to the next; a test that needs a
// game builds its own PlayFixture and sets only what differs from the fixture's start.
class TestPlay : public QObject
{
    Q_OBJECT
private slots:
    void moves_data();
    void moves();
    void enterCell_data();
    void enterCell();
    void aDoorRefusesTheStepWhenNoPackLevelRuns();
    void shotAndThrowKeys_data();
    void shotAndThrowKeys();
    void keysAreDeadWhileALevelChanges();
    void focusTimerGivesTheFocusBackToThePlayer();
    void trapOnLastLifeRestartsLevelAndDropsStep();
    void aLostLifeAndDeathAreTold_data();
    void aLostLifeAndDeathAreTold();

    void embeddedClipsHaveTheirFormat_data();
    void embeddedClipsHaveTheirFormat();
    void waveReaderRejectsBrokenClips_data();
    void waveReaderRejectsBrokenClips();
    void soundEffectsPlayTheSlotsClipAndKeepIt();

    void cheatCodes_data();
    void cheatCodes();
};

// Cells count from 1, with 18 to a row and 16 rows, so column is (cell - 1) % 18 and row is (cell
// - 1) / 18. Cell 19 is column 0 of row 1, 36 is column 17 of the same row, and 288 is the last
// cell. Where "from" equals "to", the step would leave the board and is refused; without the
// column check, left from 19 would land on 18, in the row above.
void TestPlay::moves_data()
{
    // QTest requires the streamed type to match the column's type, which is why the enum keys are
    // cast to int in the rows.
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    QTest::newRow("left in column 0") << 19 << int(Key::Left) << 19;
    QTest::newRow("left") << 2 << int(Key::Left) << 1;
    QTest::newRow("right in column 17") << 36 << int(Key::Right) << 36;
    QTest::newRow("right into column 17") << 17 << int(Key::Right) << 18;
    QTest::newRow("up in row 0") << 5 << int(Key::Up) << 5;
    QTest::newRow("up from 19") << 19 << int(Key::Up) << 1;
    QTest::newRow("down in row 15") << 280 << int(Key::Down) << 280;
    QTest::newRow("down into row 15") << 270 << int(Key::Down) << 288;
    // The corners, where one way is off the board and the other along its edge.
    QTest::newRow("up from the top-right corner") << 18 << int(Key::Up) << 18;
    QTest::newRow("left from the top-right corner") << 18 << int(Key::Left) << 17;
    QTest::newRow("down from the bottom-left corner") << 271 << int(Key::Down) << 271;
    QTest::newRow("right from the bottom-left corner") << 271 << int(Key::Right) << 272;
}

// Puts a figure on "from", sends one key and compares the figure, its cell and the focus. The
// picture at the start faces right, so a refused left, up or down shows whether the cell's picture
// was wrongly turned along with Pic1.
void TestPlay::moves()
{
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    PlayFixture f;
    // The fixture starts with a player in cell 1. It has to go first, or two figures would be on
    // the board, and the row "up from 19" would find its target cell taken.
    f.board.SetCellImage(1, TileImage::None);
    f.board.SetCellImage(from, MovePic(Dir::Right));
    f.moves.keyDown(from, Key(key));
    // The numbers follow the order left 0, right 1, up 2, down 3 that MovePic takes.
    const int dir = Key(key) == Key::Left ? 0 : Key(key) == Key::Right ? 1 : Key(key) == Key::Up ? 2 : 3;
    QCOMPARE(f.board.Pic1(), MovePic(dir));
    QCOMPARE(f.board.PlayerCell(), to);
    // A refused step turns only Pic1; the cell keeps the facing of the last real step.
    QCOMPARE(f.board.CellImage(to), from == to ? MovePic(Dir::Right) : MovePic(dir));
    // After a real step the old cell must be empty and the focus must have moved along; a refused
    // step changes neither, so there is nothing to check then.
    if (from != to) {
        QCOMPARE(f.board.kindAt(from), TileKind::Empty);
        QCOMPARE(f.board.focusedCell(), to);
    }
    // Walking over empty cells, or against the edge, plays no clip.
    QVERIFY(f.sound.clips.isEmpty());
}

// One row per kind of cell the player can walk into from cell 1, with the counters before and
// after. The expected texts are compared letter for letter, including the missing space after the
// comma in two of them.
void TestPlay::enterCell_data()
{
    QTest::addColumn<char>("target");
    QTest::addColumn<int>("health0");
    QTest::addColumn<int>("ammo0");
    QTest::addColumn<bool>("pistol0");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QList<int>>("counters"); // health, ammo, lives, grenades, magic, pistol
    QTest::addColumn<QList<int>>("clips");
    QTest::addColumn<int>("playerAt"); // 2 stepped, 1 refused; 200 is the next level's player

    // Covers targets that end in cell 1 or 2 on the same level; "stepped" picks 2, otherwise 1.
    // Lives, grenades and magic are not parameters, because these rows leave them at the fixture's
    // 3, 0 and 0.
    const auto add = [](const char *name, char t, int h, int a, bool p, const char *status,
                        QList<int> counters, QList<int> clips, bool stepped) {
        QTest::newRow(name) << t << h << a << p << QString::fromLatin1(status) << counters
                            << clips << (stepped ? 2 : 1);
    };
    add("wall", '#', 100, 0, false, "", {100, 0, 3, 0, 0, 0}, {}, false);
    add("ammo without pistol", 'a', 100, 0, false,
        "You got 5 ammo,but you must get a pistol to fire.", {100, 5, 3, 0, 0, 0}, {101}, true);
    // A pickup adds to what is there: 2 ammo plus 5 gives 7. The pistol only changes the wording
    // and is not needed to collect ammo.
    add("ammo with pistol", 'a', 100, 2, true, "You got 5 ammo", {100, 7, 3, 0, 0, 1}, {101}, true);
    add("pistol without ammo", 'p', 100, 0, false,
        "You got a pistol,but you don't have ammo to fire.", {100, 0, 3, 0, 0, 1}, {110}, true);
    add("pistol with ammo", 'p', 100, 5, false, "You got a pistol", {100, 5, 3, 0, 0, 1}, {110},
        true);
    add("magic", 'm', 100, 0, false, "You got magical powers", {100, 0, 3, 0, 1, 0}, {107}, true);
    add("grenade", 'g', 100, 0, false, "You got a grenade", {100, 0, 3, 1, 0, 0}, {110}, true);
    add("health at 80", 'h', 80, 0, false, "You got 10 health points", {90, 0, 3, 0, 0, 0}, {105},
        true);
    // The edge of the cap: 90 + 10 is exactly 100, which still counts as the full gain and gets
    // the plain message.
    add("health at 90", 'h', 90, 0, false, "You got 10 health points", {100, 0, 3, 0, 0, 0},
        {105}, true);
    // The first value over the cap: 91 + 10 would be 101, so health stops at 100 and the other
    // message appears. The pickup is used up even at 100, where it adds nothing.
    add("health at 91", 'h', 91, 0, false,
        "You didn't get full 10 health points, because the max is 100", {100, 0, 3, 0, 0, 0},
        {105}, true);
    add("health at 95", 'h', 95, 0, false,
        "You didn't get full 10 health points, because the max is 100", {100, 0, 3, 0, 0, 0},
        {105}, true);
    add("health at 100", 'h', 100, 0, false,
        "You didn't get full 10 health points, because the max is 100", {100, 0, 3, 0, 0, 0},
        {105}, true);
    add("life", 'l', 100, 0, false, "You got one live", {100, 0, 4, 0, 0, 0}, {106}, true);
    add("trap", 't', 100, 0, false, "You lost 30 health points", {70, 0, 3, 0, 0, 0}, {}, true);
    // Health reaching exactly 0 costs a life: 30 - 30 = 0, so lives go from 3 to 2 and health
    // returns to 100. With lives left the step still counts, and the player ends in cell 2.
    add("trap at 30 costs a life", 't', 30, 0, false, "You lost a life",
        {100, 0, 2, 0, 0, 0}, {}, true);
    add("remains", 'r', 100, 0, false, "", {100, 0, 3, 0, 0, 0}, {}, true);
    add("blast", 'x', 100, 0, false, "", {100, 0, 3, 0, 0, 0}, {}, true);
    add("palette door is no door", 'd', 100, 0, false, "", {100, 0, 3, 0, 0, 0}, {}, true);
    add("a bullet", '>', 100, 0, false, "", {100, 0, 3, 0, 0, 0}, {}, true);
    // The door plays its clip and goes on to the next level: the step itself is refused.
    QTest::newRow("door") << ']' << 100 << 0 << false << QString() << QList<int>{100, 0, 3, 0, 0, 0}
                          << QList<int>{102} << 200;
}

// Sets the counters first, then paints the player in cell 1 with the target to its right and
// presses Right once.
void TestPlay::enterCell()
{
    QFETCH(char, target);
    QFETCH(int, health0);
    QFETCH(int, ammo0);
    QFETCH(bool, pistol0);
    QFETCH(QList<int>, counters);
    QFETCH(int, playerAt);
    PlayFixture f;
    f.counters.setHealth(health0);
    f.counters.setAmmo(ammo0);
    if (pistol0)
        f.counters.givePistol();
    // paint takes a text, so the single target character is wrapped with the player before it and
    // a terminating zero after it.
    const char cells[] = {'E', target, 0};
    paint(f.board, 1, cells);
    f.moves.keyDown(1, Key::Right);

    // QTEST fetches the named column itself, so "status" and "clips" have no QFETCH above.
    QTEST(f.state.status(), "status");
    // The order must match the lists in the data rows: health, ammo, lives, grenades, magic,
    // pistol. The casts turn the counters and the pistol flag into one list type that QCOMPARE can
    // compare.
    const QList<int> now{int(f.counters.health()),   int(f.counters.ammo()),
                         int(f.counters.lives()),    int(f.counters.grenades()),
                         int(f.counters.magic()),    int(f.counters.hasPistol())};
    QCOMPARE(now, counters);
    QTEST(f.sound.clips, "clips");
    QCOMPARE(f.board.PlayerCell(), playerAt);
    // The fixture runs level 1; only the door row moves on to level 2.
    QCOMPARE(f.state.runningLevel(), target == ']' ? 2 : 1);
    if (playerAt == 2)
        QCOMPARE(f.board.kindAt(1), TileKind::Empty);
}

void TestPlay::aDoorRefusesTheStepWhenNoPackLevelRuns()
{
    // A level opened in the editor: the door knocks, and the player stays before it.
    PlayFixture f;
    // Running level 0 stands for no pack level, so there is no next level to go to. The clip is
    // still played, but the board stays as painted and input is not left blocked.
    f.state.setRunningLevel(0);
    paint(f.board, 1, "E]");
    f.moves.keyDown(1, Key::Right);
    QCOMPARE(row(f.board, 1, 2), QStringLiteral("E]"));
    QCOMPARE(f.sound.clips, QList<int>{102});
    QVERIFY(!f.state.inputBlocked());
}

// When both ammo and pistol are missing, the message is about ammo, so ammo is looked at first.
// The pistol message appears only with ammo in hand.
void TestPlay::shotAndThrowKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("ammo");
    QTest::addColumn<bool>("pistol");
    QTest::addColumn<int>("grenades");
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("launched");
    QTest::addColumn<QList<int>>("clips");
    QTest::newRow("ctrl, nothing") << int(Key::Ctrl) << 0 << false << 0
                                   << QStringLiteral("You don't have ammo") << false << QList<int>{};
    QTest::newRow("ctrl, pistol but no ammo") << int(Key::Ctrl) << 0 << true << 0
                                              << QStringLiteral("You don't have ammo") << false
                                              << QList<int>{};
    QTest::newRow("ctrl, ammo but no pistol") << int(Key::Ctrl) << 3 << false << 0
                                              << QStringLiteral("You don't have a pistol")
                                              << false << QList<int>{};
    QTest::newRow("ctrl fires") << int(Key::Ctrl) << 3 << true << 0 << QString() << true
                                << QList<int>{104};
    QTest::newRow("shift, no grenade") << int(Key::Shift) << 0 << false << 0
                                       << QStringLiteral("You don't have grenade") << false
                                       << QList<int>{};
    QTest::newRow("shift throws silently") << int(Key::Shift) << 0 << false << 2 << QString()
                                           << true << QList<int>{};
}

// Sends the key once and, if something was launched, a second time while the flight still runs.
// Whether a launch happened is read from the flight's own timer, which must be inactive after a
// refusal.
void TestPlay::shotAndThrowKeys()
{
    QFETCH(int, key);
    QFETCH(int, ammo);
    QFETCH(bool, pistol);
    QFETCH(int, grenades);
    QFETCH(bool, launched);
    PlayFixture f;
    f.counters.setAmmo(ammo);
    f.counters.setGrenades(grenades);
    if (pistol)
        f.counters.givePistol();
    f.moves.keyDown(1, Key(key));
    QTEST(f.state.status(), "status");
    QTEST(f.sound.clips, "clips");
    const bool ctrl = Key(key) == Key::Ctrl;
    const QTimer &timer = ctrl ? f.game.timerBullet() : f.game.timerGrenade();
    QCOMPARE(timer.isActive(), launched);
    const int spent = launched ? 1 : 0;
    // A launch spends one unit of its own counter and leaves the other alone; a refusal spends
    // nothing.
    QCOMPARE(int(f.counters.ammo()), ctrl ? ammo - spent : ammo);
    QCOMPARE(int(f.counters.grenades()), ctrl ? grenades : grenades - spent);

    // The same key while that flight is under way is dropped without a word.
    if (launched) {
        f.state.setStatus(QString());
        f.moves.keyDown(1, Key(key));
        QVERIFY(f.state.status().isEmpty());
        // One sum serves both keys, since one unit in total may be gone after two presses: 3 ammo
        // and 0 grenades leave 2, while 0 ammo and 2 grenades leave 1.
        QCOMPARE(int(f.counters.ammo() + f.counters.grenades()), ammo + grenades - 1);
    }
}

// Blocked input must stop both the keys and the focus tick. The fixture has no ammo, so a Ctrl
// that got through would write "You don't have ammo"; the empty status shows that it was dropped
// before that check.
void TestPlay::keysAreDeadWhileALevelChanges()
{
    PlayFixture f;
    f.state.setInputBlocked(true);
    f.moves.keyDown(1, Key::Right);
    f.moves.keyDown(1, Key::Ctrl);
    QCOMPARE(f.board.PlayerCell(), 1);
    QCOMPARE(f.board.Pic1(), MovePic(Dir::Right));
    QVERIFY(f.state.status().isEmpty());
    // Focus is put on a cell without the player. An unblocked tick would move it back to cell 1.
    f.board.FocusCell(50);
    f.moves.focusTick();
    QCOMPARE(f.board.focusedCell(), 50);
}

// With two figures on the board, in cells 60 and 200, the focus goes to the lower cell. The
// fixture's own player in cell 1 is removed first, since it would come before both.
void TestPlay::focusTimerGivesTheFocusBackToThePlayer()
{
    PlayFixture f;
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
    PlayFixture f;
    // The bar starts the next board row, so the ammo is in cell 2, the player in 19 and the trap
    // in 20.
    paint(f.board, 1, ".a|Et");
    f.counters.setLives(1);
    f.counters.setHealth(30);
    // The trap takes health from 30 to 0 and the last life with it, so the level restarts in the
    // middle of keyDown. If the step were finished afterwards, it would write a player into cell
    // 20 of the new level; the checks on cells 1, 2, 19 and 20 would catch that.
    f.moves.keyDown(19, Key::Right);
    // Only the restarted level's player is on the board, and nothing of it was lost.
    QCOMPARE(f.board.PlayerCell(), 100);
    QCOMPARE(row(f.board, 1, 2) + row(f.board, 19, 2), QStringLiteral("...."));
    QCOMPARE(row(f.board, 100, 2), QStringLiteral("E#"));
    QCOMPARE(f.counters.lives(), 3.0);
}

// With three lives, one is lost and two remain. With one, the restarted level brings lives back to
// 3, so livesAfter is 3 and not 0.
void TestPlay::aLostLifeAndDeathAreTold_data()
{
    // How the life goes: 't' a trap at health 30 stepped on, '>' a bullet and 'g' a grenade
    // hitting a second figure (the editor paints several).
    QTest::addColumn<char>("how");
    QTest::addColumn<int>("lives");
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("livesAfter");
    QTest::newRow("trap, a life of three") << 't' << 3 << "You lost a life" << 2;
    QTest::newRow("trap, the last life") << 't' << 1 << "You are dead!" << 3;
    QTest::newRow("bullet, a life of three") << '>' << 3 << "You lost a life" << 2;
    QTest::newRow("bullet, the last life") << '>' << 1 << "You are dead!" << 3;
    QTest::newRow("grenade, a life of three") << 'g' << 3 << "You lost a life" << 2;
    QTest::newRow("grenade, the last life") << 'g' << 1 << "You are dead!" << 3;
}

void TestPlay::aLostLifeAndDeathAreTold()
{
    QFETCH(char, how);
    QFETCH(int, lives);
    PlayFixture f;
    f.counters.setLives(lives);
    // An unrelated message is set beforehand, so a loss that reported nothing would leave this
    // text standing and fail the comparison.
    f.state.setStatus(QStringLiteral("You got a grenade"));
    if (how == 't') {
        paint(f.board, 1, "Et");
        f.counters.setHealth(30);
        f.moves.keyDown(1, Key::Right);
    } else {
        // The shooter is in cell 1 and the figure to be hit in cell 3, with an empty cell between
        // them for the flight.
        paint(f.board, 1, "E.E");
        // The flights are started directly and not by a key, so the direction has to be set by
        // hand before the launch.
        f.flights.restoreShotDir(Dir::Right);
        how == '>' ? f.flights.FireBullet(1) : f.flights.ThrowGrenade(1);
        f.fly(how == '>');
    }
    // What happened last stays on the status line: the life lost, or the death and the
    // level started again.
    QTEST(f.state.status(), "status");
    QTEST(int(f.counters.lives()), "livesAfter");
    // Health is full again after both outcomes, a lost life as well as a restart.
    QCOMPARE(f.counters.health(), 100.0);
    if (lives == 1)
        QCOMPARE(f.board.PlayerCell(), 100);
}

// "samples" counts frames and not bytes: clip 106 has 16-bit samples, so its 6400 frames take
// 12800 bytes, while for the 8-bit clips both numbers are equal.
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

// Checks the raw bytes at fixed offsets first and then what ParseWaveClip makes of them, so a
// mistake in the reader can't hide one in the clip.
void TestPlay::embeddedClipsHaveTheirFormat()
{
    QFETCH(int, clip);
    QFETCH(int, bits);
    QFETCH(int, samples);
    QFETCH(bool, fact);
    const QByteArray bytes = SoundEffects::clipBytes(Clip(clip));
    // Must come first: QVERIFY leaves the test on failure, so the reads at fixed offsets below
    // stay inside the array.
    QVERIFY(bytes.size() > 44);
    // The size field of a RIFF file leaves out the first 8 bytes, the tag and the field itself.
    QCOMPARE(qFromLittleEndian<quint32>(bytes.constData() + 4), quint32(bytes.size() - 8));
    // The chunks in their order: an 18-byte format record, the fact chunk, then the data.
    QCOMPARE(bytes.mid(12, 8), QByteArray("fmt \x12\0\0\0", 8));
    // The format chunk starts at 12 and has 8 bytes of header and 18 of content, so the next
    // chunk's tag is at 12 + 8 + 18 = 38.
    QCOMPARE(bytes.mid(38, 4), fact ? QByteArray("fact") : QByteArray("data"));
    const auto w = ParseWaveClip(bytes);
    QVERIFY(w);
    QCOMPARE(w->formatTag, 1);
    QCOMPARE(w->channels, 1);
    QCOMPARE(w->sampleRate, 11025);
    QCOMPARE(w->fmtSize, 18);
    QCOMPARE(w->bitsPerSample, bits);
    // For clip 101 the 6683 one-byte frames make an odd data size, so one pad byte must follow;
    // the check of the file's end further down counts on that.
    QCOMPARE(w->frames(), qsizetype(samples));
    QCOMPARE(w->hasFact, fact);
    if (fact)
        QCOMPARE(w->factSamples, quint32(samples));
    // Nothing after the data but the pad byte of an odd-sized chunk.
    QCOMPARE(bytes.size() - (w->dataOffset + w->dataSize), qsizetype(w->dataSize & 1));
    // A clip of silence would pass all of the above.
    const QByteArray pcm = bytes.mid(w->dataOffset, w->dataSize);
    int peak = 0;
    // A 16-bit sample is stored low byte first, so its high bytes are at 1, 3, 5 and so on; 8-bit
    // samples are read one by one from 0.
    for (qsizetype i = bits == 8 ? 0 : 1; i < pcm.size(); i += bits / 8) {
        // 8-bit samples are unsigned; of a 16-bit one the high byte is enough here.
        const int v = bits == 8 ? quint8(pcm[i]) - 128 : qint8(pcm[i]);
        peak = std::max(peak, std::abs(v));
    }
    // Silence gives a peak of 0 and the largest possible value is 128, so the loudest sample must
    // exceed half the range.
    QVERIFY2(peak > 64, "the clip is nearly silent");
}

// Each damaged clip differs from a good one in a single respect, so a row fails for the reason it
// names. QByteArray copies on write, so changing a copy leaves "good" as it was for the rows after
// it.
void TestPlay::waveReaderRejectsBrokenClips_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray good = SoundEffects::clipBytes(Clip::Health);
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not RIFF") << QByteArray("RIFX") + good.mid(4);
    QByteArray notWave = good;
    notWave.replace(8, 4, "WAVF");
    QTest::newRow("RIFF but not WAVE") << notWave;
    // 30 bytes end inside the format record, which runs from 20 to 37.
    QTest::newRow("cut in the header") << good.left(30);
    QTest::newRow("cut in the data") << good.left(good.size() - 100);
    QByteArray noFormat = good;
    // Only the tag changes, so the chunk keeps its valid size and can be skipped as unknown. The
    // reader then reaches the data chunk without having seen a format.
    noFormat.replace(12, 4, "junk");
    QTest::newRow("data before any format") << noFormat;
    QByteArray compressed = good;
    // Byte 20 is the low byte of the format tag, where 1 means PCM.
    compressed[20] = 2;
    QTest::newRow("not PCM") << compressed;
    QByteArray huge = good;
    // Overwrites the size of the format chunk. Added to the content's offset in 32 bits, it would
    // wrap around: 20 + 0xfffffff0 gives 4, which looks like a place inside the file. The size has
    // to be compared without such an overflow.
    qToLittleEndian<quint32>(0xfffffff0u, huge.data() + 16);
    QTest::newRow("chunk larger than the file") << huge;
}

void TestPlay::waveReaderRejectsBrokenClips()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(!ParseWaveClip(bytes));
}

// Plays two different clips in a row, so that the buffer is seen to hold the second one and not
// the first.
void TestPlay::soundEffectsPlayTheSlotsClipAndKeepIt()
{
    PlayFixture f;
    f.sounds.PlaySoundEffect(f.sounds.soundSlots().sndAmmo);
    f.sounds.PlaySoundEffect(f.sounds.soundSlots().sndLife);
    // The parentheses around the list keep its commas from splitting the macro's arguments.
    QCOMPARE(f.sound.clips, (QList<int>{101, 106}));
    QCOMPARE(f.sounds.soundBuffer(), SoundEffects::clipBytes(Clip::Life));
    QCOMPARE(f.sound.lastBytes, SoundEffects::clipBytes(Clip::Life));
    // The pistol and a grenade share their clip.
    QCOMPARE(int(f.sounds.soundSlots().sndWeapon), 110);
}

// The start is health 50, one life and nothing else. A code must match exactly: capitals or a
// trailing space leave the counters as they were.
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
    PlayFixture f;
    // Starting below full health and with one life makes the effect of the health and life codes
    // visible; at health 100, "qxmedkit" would change nothing.
    f.counters.setHealth(50);
    f.counters.setLives(1);
    const bool matched = ApplyCheatCode(code, f.counters);
    const QList<int> now{int(f.counters.health()),   int(f.counters.ammo()),
                         int(f.counters.lives()),    int(f.counters.grenades()),
                         int(f.counters.magic()),    int(f.counters.hasPistol())};
    QCOMPARE(now, after);
    // The expected result is derived from the row: a list equal to the start values means no
    // match. A new row for a valid code must therefore change at least one counter.
    QCOMPARE(matched, after != (QList<int>{50, 0, 1, 0, 0, 0}));
    QVERIFY(f.state.status().isEmpty());
}

// Supplies main and runs the private slots. The include after it is needed because the Q_OBJECT
// class is defined in a .cpp file, and it must come after the class definition.
QTEST_MAIN(TestPlay)
#include "tst_play.moc"
