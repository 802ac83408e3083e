#pragma once

#include "testsupport.h"

#include <QTest>
#include <QTimer>

namespace glimbo::test {

// The pack the tests' game runs from: level 1 has its player in cell 100 before a wall, level
// 2 in cell 200; level 1 is the running level.
struct PlayFixture : GameFixture
{
    // What the board showed at each pause, as the row of the shot's line.
    QStringList atPause;
    int lineStart = 1;
    int lineLength = 18;

    PlayFixture()
    {
        QList<int> one(Board::Cells, 2), two(Board::Cells, 2);
        one[99] = 1;
        one[100] = 3;
        two[199] = 1;
        dir.addPack(QStringLiteral("P"), {"one", "two"}, {levelBytes(one), levelBytes(two)});
        onPause = [this](int ms) {
            QCOMPARE(ms, 100);
            atPause << row(board, lineStart, lineLength);
        };
        start();
        state.ResetGame();
        state.setRunningLevel(1);
        sound.clips.clear();
    }
    QString line() const { return row(board, lineStart, lineLength); }
    // Runs the flight's ticks until it ends, keeping what each tick left on the line.
    QStringList fly(bool bullet, int maxTicks = 40)
    {
        QStringList after;
        const QTimer &timer = bullet ? game.timerBullet() : game.timerGrenade();
        while (timer.isActive() && maxTicks-- > 0) {
            bullet ? flights.bulletTick() : flights.grenadeTick();
            after << line();
        }
        return after;
    }
};

} // namespace glimbo::test
