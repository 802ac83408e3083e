// The pack that ships with the game, as the build put it beside the game.
#include "board.h"
#include "levelfile.h"
#include "packcheck.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTest>

#include <array>

using namespace glimbo;
using namespace glimbo::test;

// Checks real level files, so a failure here can come from the data as well as from the code.
class TestShippedPack : public QObject
{
    Q_OBJECT
private slots:
    void shippedPackIsPlayable();
};

// Walks through every pack, loads its levels one by one as the game does, and gathers the tile
// codes of all packs together for the check at the end.
void TestShippedPack::shippedPackIsPlayable()
{
    GameFixture f;
    const QDir game(QStringLiteral(GLIMBO_GAME_DIR));
    const QStringList lists = game.entryList({QStringLiteral("*.pak")}, QDir::Files);
    QVERIFY2(!lists.isEmpty(), "no game pack beside the game");
    QSet<int> codesSeen;
    for (const QString &list : lists) {
        // Dropping the four characters of ".pak" gives the name of the folder with the levels.
        const QString pack = list.chopped(4);
        const QStringList levels = QDir(game.filePath(pack)).entryList({QStringLiteral("Level*.lev")});
        QVERIFY2(levels.size() >= 8, qPrintable(pack));
        // Paths are built from the count, so the numbers must have no gaps: with eight files but
        // no Level8, the load of Level8 fails.
        for (int k = 1; k <= levels.size(); ++k) {
            const QString path = game.filePath(QStringLiteral("%1/Level%2.lev").arg(pack).arg(k));
            // Each level starts from a reset game, not from what the one before left.
            f.state.ResetGame();
            QCOMPARE(f.progression.loadLevel(path), LevelLoad::Ok);
            QFile raw(path);
            QVERIFY(raw.open(QIODevice::ReadOnly));
            const QList<QByteArray> lines = raw.readAll().split('\n');
            for (int n = 0; n < Board::Cells; ++n)
                codesSeen.insert(lines[n].trimmed().toInt());

            int players = 0;
            std::array<TileCode, Board::Cells> tiles;
            for (int n = 1; n <= Board::Cells; ++n) {
                players += f.board.kindAt(n) == TileKind::Player;
                // Cells count from 1, the array from 0.
                tiles[n - 1] = TileCodeOf(f.board.CellImage(n));
            }
            QVERIFY2(players == 1, qPrintable(path));

            // A door can be reached over cells that are not walls: the checker's walk, on the
            // board as the game read it.
            const bool door =
                check::FindDoorWay(tiles, f.board.PlayerCell()).kind == check::DoorWay::OnFoot;
            QVERIFY2(door, qPrintable(path + QStringLiteral(": no door within reach")));
        }
    }
    // Each code from 1 to 13 must occur somewhere, though not in every pack.
    for (int code = 1; code <= 13; ++code)
        QVERIFY2(codesSeen.contains(code), qPrintable(QStringLiteral("code %1 unused").arg(code)));
}

QTEST_GUILESS_MAIN(TestShippedPack)
#include "tst_shippedpack.moc"
