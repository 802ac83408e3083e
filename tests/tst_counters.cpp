#include "board.h"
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
    void lastLifeResetsAndRestartsTheRunningLevelOnce();
    void deathWithNoPackLevelRunningRestartsNothing();
    void lifeLostBeforeAnyGameRunsTheLivesRule();
    void resetGameEndState();
};

void TestCounters::countersStartAsZeroTextWithNoRuleRun()
{
    Board b;
    StatusCounters c(b);
    for (int i = 0; i < StatusCounters::CounterCount; ++i)
        QCOMPARE(c.text(StatusCounters::Counter(i)), QStringLiteral("0"));
    QCOMPARE(c.hasPistol(), 0);
    QVERIFY(c.status().isEmpty());
}

void TestCounters::writesFormatWholeNumbersAsPlainText()
{
    Board b;
    StatusCounters c(b);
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
    QTest::newRow("exactly zero costs a life") << 3 << 30 << -30 << 100 << 2;
    QTest::newRow("below zero: one life, no carry") << 3 << 20 << -30 << 100 << 2;
    QTest::newRow("a huge loss is still one life") << 3 << 10 << -1000 << 100 << 2;
    QTest::newRow("no upper limit of its own") << 3 << 100 << 50 << 150 << 3;
}

void TestCounters::healthRule()
{
    QFETCH(int, livesBefore);
    QFETCH(int, healthBefore);
    QFETCH(int, change);
    Board b;
    StatusCounters c(b);
    c.ResetGame();
    c.setLives(livesBefore);
    c.setHealth(healthBefore);
    c.setHealth(c.health() + change);
    QTEST(int(c.health()), "health");
    QTEST(int(c.lives()), "lives");
}

void TestCounters::lastLifeResetsAndRestartsTheRunningLevelOnce()
{
    Board b;
    StatusCounters c(b);
    QList<int> restarts;
    QList<int> healthAtRestart;
    c.setRestartLevel([&](int n) {
        restarts << n;
        healthAtRestart << int(c.health());
    });
    c.ResetGame();
    c.setRunningLevel(4);
    c.setLives(1);
    c.setAmmo(7);
    c.givePistol();
    c.setHealth(20);
    c.setHealth(c.health() - 30);

    QCOMPARE(restarts, QList<int>{4});
    // The reset ran inside the health rule, before its last step gave health 100 again.
    QCOMPARE(healthAtRestart, QList<int>{100});
    QCOMPARE(c.health(), 100.0);
    QCOMPARE(c.lives(), 3.0);
    QCOMPARE(c.ammo(), 0.0);
    QCOMPARE(c.hasPistol(), 0);
    QCOMPARE(c.status(), QStringLiteral("You are dead!"));
}

void TestCounters::deathWithNoPackLevelRunningRestartsNothing()
{
    Board b;
    StatusCounters c(b);
    int restarts = 0;
    c.setRestartLevel([&](int) { ++restarts; });
    c.ResetGame();
    paint(b, 30, "###");
    c.setLives(0);
    QCOMPARE(restarts, 0);
    QCOMPARE(c.status(), QStringLiteral("You are dead!"));
    QCOMPARE(c.lives(), 3.0);
    QCOMPARE(row(b, 30, 3), QStringLiteral("..."));
}

void TestCounters::lifeLostBeforeAnyGameRunsTheLivesRule()
{
    // Counters still at their first "0": a trap writes health -30, which costs a life, so
    // lives go to -1 and the lives rule resets the game.
    Board b;
    StatusCounters c(b);
    c.setHealth(c.health() - 30);
    QCOMPARE(c.status(), QStringLiteral("You are dead!"));
    QCOMPARE(c.lives(), 3.0);
    QCOMPARE(c.health(), 100.0);
}

void TestCounters::resetGameEndState()
{
    Board b;
    StatusCounters c(b);
    b.SetFacing(Dir::Up);
    paint(b, 1, "#a.N|tt");
    b.SetCellImage(288, TileImage::Wall);
    c.givePistol();
    c.setStatus(QStringLiteral("old"));
    c.setLevelName(QStringLiteral("Maze"));
    c.setRunningLevel(2);
    c.ResetGame();

    QCOMPARE(c.text(StatusCounters::Health), QStringLiteral("100"));
    QCOMPARE(c.text(StatusCounters::Lives), QStringLiteral("3"));
    QCOMPARE(c.text(StatusCounters::Ammo), QStringLiteral("0"));
    QCOMPARE(c.text(StatusCounters::Grenades), QStringLiteral("0"));
    QCOMPARE(c.text(StatusCounters::Magic), QStringLiteral("0"));
    QCOMPARE(c.hasPistol(), 0);
    QVERIFY(c.status().isEmpty());
    QVERIFY(c.levelName().isEmpty());
    QCOMPARE(c.runningLevel(), 0);
    QCOMPARE(b.Pic1(), MovePic(Dir::Right));
    QCOMPARE(b.focusedCell(), 1);
    QStringList expected(Board::Rows, QString(Board::Columns, QLatin1Char('.')));
    expected[0][0] = QLatin1Char('E');
    QCOMPARE(rows(b), expected);
}

QTEST_GUILESS_MAIN(TestCounters)
#include "tst_counters.moc"
