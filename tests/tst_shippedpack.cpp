// The pack that ships with the game, as the build put it beside the game.
#include "board.h"
#include "levelfile.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTest>

#include <deque>

using namespace glimbo;
using namespace glimbo::test;

class TestShippedPack : public QObject
{
    Q_OBJECT
private slots:
    void shippedPackIsPlayable();
};

void TestShippedPack::shippedPackIsPlayable()
{
    GameFixture f;
    const QDir game(QStringLiteral(GLIMBO_GAME_DIR));
    const QStringList lists = game.entryList({QStringLiteral("*.pak")}, QDir::Files);
    QVERIFY2(!lists.isEmpty(), "no game pack beside the game");
    QSet<int> codesSeen;
    for (const QString &list : lists) {
        const QString pack = list.chopped(4);
        const QStringList levels = QDir(game.filePath(pack)).entryList({QStringLiteral("Level*.lev")});
        QVERIFY2(levels.size() >= 8, qPrintable(pack));
        for (int k = 1; k <= levels.size(); ++k) {
            const QString path = game.filePath(QStringLiteral("%1/Level%2.lev").arg(pack).arg(k));
            f.state.ResetGame();
            QCOMPARE(f.progression.loadLevel(path), LevelLoad::Ok);
            QFile raw(path);
            QVERIFY(raw.open(QIODevice::ReadOnly));
            const QList<QByteArray> lines = raw.readAll().split('\n');
            for (int n = 0; n < Board::Cells; ++n)
                codesSeen.insert(lines[n].trimmed().toInt());

            int players = 0;
            for (int n = 1; n <= Board::Cells; ++n)
                players += f.board.kindAt(n) == TileKind::Player;
            QVERIFY2(players == 1, qPrintable(path));

            // A door can be reached over cells that are not walls.
            QList<bool> seen(Board::Cells + 1, false);
            std::deque<int> queue{f.board.PlayerCell()};
            seen[queue.front()] = true;
            bool door = false;
            while (!queue.empty() && !door) {
                const int n = queue.front();
                queue.pop_front();
                const int c = Board::columnOf(n);
                for (int m : {c > 0 ? n - 1 : 0, c < 17 ? n + 1 : 0, n - 18, n + 18}) {
                    if (!Board::onBoard(m) || seen[m] || f.board.kindAt(m) == TileKind::Wall)
                        continue;
                    seen[m] = true;
                    if (f.board.kindAt(m) == TileKind::Door)
                        door = true;
                    queue.push_back(m);
                }
            }
            QVERIFY2(door, qPrintable(path + QStringLiteral(": no door within reach")));
        }
    }
    for (int code = 1; code <= 13; ++code)
        QVERIFY2(codesSeen.contains(code), qPrintable(QStringLiteral("code %1 unused").arg(code)));
}

QTEST_GUILESS_MAIN(TestShippedPack)
#include "tst_shippedpack.moc"
