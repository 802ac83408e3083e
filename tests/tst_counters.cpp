/*
 * Exercises the status counters: how a written number becomes text, how health at or below zero
 * costs a life, and what happens when the lives run out. Tests of one rule by itself build a
 * StatusCounters with a callback of their own, which is called when lives reach zero or less.
 * Tests of the consequences use GameFixture, where the same event reaches the game state and
 * resets counters and board. Because the health rule writes lives, a single write of health can
 * run both rules.
 */
#include "board.h"
#include "playstate.h"
#include "statuscounters.h"
#include "testsupport.h"

#include <QTest>

using namespace glimbo;
using namespace glimbo::test;

class TestCounters : public QObject
{
    Q_OBJECT
private slots:
    void countersStartAsZeroTextWithNoRuleRun();
    void writesFormatWholeNumbersAsPlainText();
    void healthRule_data();
    void healthRule();
    void livesAtOrBelowZeroEndTheLivesOnce_data();
    void livesAtOrBelowZeroEndTheLivesOnce();
    void deathWithNoPackLevelRunningRestartsNothing();
    void lifeLostBeforeAnyGameRunsTheLivesRule();
    void resetGameEndState();
};

void TestCounters::countersStartAsZeroTextWithNoRuleRun()
{
    int livesGone = 0;
    StatusCounters c([&] { ++livesGone; });
    for (int i = 0; i < StatusCounters::CounterCount; ++i)
        QCOMPARE(c.text(StatusCounters::Counter(i)), QStringLiteral("0"));
    QVERIFY(!c.hasPistol());
    QCOMPARE(livesGone, 0);
}

void TestCounters::writesFormatWholeNumbersAsPlainText()
{
    StatusCounters c({});
    c.setAmmo(-10);
    QCOMPARE(c.text(StatusCounters::Ammo), QStringLiteral("-10"));
    c.setMagic(100);
    QCOMPARE(c.text(StatusCounters::Magic), QStringLiteral("100"));
    QCOMPARE(c.magic(), 100.0);
}

void TestCounters::healthRule_data()
{
    QTest::addColumn<int>("livesBefore");
    QTest::addColumn<int>("healthBefore");
    QTest::addColumn<int>("change");
    QTest::addColumn<int>("health");
    QTest::addColumn<int>("lives");
    QTest::newRow("stays positive") << 3 << 50 << -30 << 20 << 3;
    QTest::newRow("one point left keeps the life") << 3 << 31 << -30 << 1 << 3;
    // 30 - 30 = 0 already counts as dead: a life goes and health starts again at 100.
    QTest::newRow("exactly zero costs a life") << 3 << 30 << -30 << 100 << 2;
    // 20 - 30 = -10, yet the missing 10 points are not taken from the new life, which starts at
    // 100 and not at 90.
    QTest::newRow("below zero: one life, no carry") << 3 << 20 << -30 << 100 << 2;
    QTest::newRow("a huge loss is still one life") << 3 << 10 << -1000 << 100 << 2;
    QTest::newRow("no upper limit of its own") << 3 << 100 << 50 << 150 << 3;
}

void TestCounters::healthRule()
{
    QFETCH(int, livesBefore);
    QFETCH(int, healthBefore);
    QFETCH(int, change);
    StatusCounters c({});
    c.setLives(livesBefore);
    c.setHealth(healthBefore);
    c.setHealth(c.health() + change);
    // QTEST needs the same type as the column, so the double is cast to int first.
    QTEST(int(c.health()), "health");
    QTEST(int(c.lives()), "lives");
}

void TestCounters::livesAtOrBelowZeroEndTheLivesOnce_data()
{
    QTest::addColumn<int>("livesBefore");
    QTest::addColumn<int>("healthBefore");
    QTest::addColumn<int>("healthAfter"); // written as the hit
    QTest::addColumn<int>("ends");
    // Health -10 takes lives from 1 to 0, so the callback runs once; with 2 lives the same hit
    // leaves 1 and it doesn't run.
    QTest::newRow("the last life") << 1 << 20 << -10 << 1;
    QTest::newRow("a life to spare") << 2 << 20 << -10 << 0;
    QTest::newRow("health stays up") << 1 << 50 << 20 << 0;
}

void TestCounters::livesAtOrBelowZeroEndTheLivesOnce()
{
    QFETCH(int, livesBefore);
    QFETCH(int, healthBefore);
    QFETCH(int, healthAfter);
    QFETCH(int, ends);
    QList<int> livesWhenEnded;
    // The callback has to read the very object it is passed to, so it goes through a pointer that
    // is set once the object exists. A callback run during construction would meet a null pointer.
    StatusCounters *counters = nullptr;
    StatusCounters c([&] { livesWhenEnded << int(counters->lives()); });
    counters = &c;
    c.setLives(livesBefore);
    c.setHealth(healthBefore);
    c.setHealth(healthAfter);
    // The lives rule runs inside the health rule, which then gives health 100 back.
    QCOMPARE(livesWhenEnded.size(), ends);
    // A row with no end leaves the list empty, and first() must not be called on an empty list.
    if (ends)
        QCOMPARE(livesWhenEnded.first(), 0);
    QCOMPARE(c.health(), healthAfter > 0 ? double(healthAfter) : 100.0);
}

void TestCounters::deathWithNoPackLevelRunningRestartsNothing()
{
    GameFixture f;
    f.start();
    f.state.ResetGame();
    // These walls serve as a mark: they are gone at the end because the reset cleared the board.
    paint(f.board, 30, "###");
    // Writing lives directly runs the lives rule without passing through the health rule.
    f.counters.setLives(0);
    QCOMPARE(f.state.status(), QStringLiteral("You are dead!"));
    QCOMPARE(f.counters.lives(), 3.0);
    QCOMPARE(row(f.board, 30, 3), QStringLiteral("..."));
    QCOMPARE(f.state.runningLevel(), 0);
}

void TestCounters::lifeLostBeforeAnyGameRunsTheLivesRule()
{
    // Counters still at their first "0": a trap writes health -30, which costs a life, so
    // lives go to -1 and the lives rule resets the game.
    GameFixture f;
    f.start();
    f.counters.setHealth(f.counters.health() - 30);
    QCOMPARE(f.state.status(), QStringLiteral("You are dead!"));
    QCOMPARE(f.counters.lives(), 3.0);
    QCOMPARE(f.counters.health(), 100.0);
}

void TestCounters::resetGameEndState()
{
    GameFixture f;
    Board &b = f.board;
    StatusCounters &c = f.counters;
    // Everything set from here on differs from its value after a reset, so a field that ResetGame
    // left alone would show up below.
    b.SetFacing(Dir::Up);
    paint(b, 1, "#a.N|tt");
    b.SetCellImage(288, TileImage::Wall);
    c.givePistol();
    c.setHealth(40);
    c.setLives(5);
    c.setAmmo(7);
    c.setGrenades(4);
    c.setMagic(9);
    f.state.setStatus(QStringLiteral("old"));
    f.state.setLevelName(QStringLiteral("Maze"));
    f.state.setRunningLevel(2);
    f.state.ResetGame();

    QCOMPARE(c.text(StatusCounters::Health), QStringLiteral("100"));
    QCOMPARE(c.text(StatusCounters::Lives), QStringLiteral("3"));
    QCOMPARE(c.text(StatusCounters::Ammo), QStringLiteral("0"));
    QCOMPARE(c.text(StatusCounters::Grenades), QStringLiteral("0"));
    QCOMPARE(c.text(StatusCounters::Magic), QStringLiteral("0"));
    QVERIFY(!c.hasPistol());
    QVERIFY(f.state.status().isEmpty());
    QVERIFY(f.state.levelName().isEmpty());
    QCOMPARE(f.state.runningLevel(), 0);
    QCOMPARE(b.Pic1(), MovePic(Dir::Right));
    QCOMPARE(b.focusedCell(), 1);
    // A board of empty cells with the player, facing right, in cell 1.
    QStringList expected(Board::Rows, QString(Board::Columns, QLatin1Char('.')));
    expected[0][0] = QLatin1Char('E');
    QCOMPARE(rows(b), expected);
}

QTEST_GUILESS_MAIN(TestCounters)
#include "tst_counters.moc"
