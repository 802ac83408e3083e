// A level file through the game: what the board shows after a load, and the bytes a save
// writes.
#include "board.h"
#include "levelboard.h"
#include "levelfile.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTest>

using namespace glimbo;
using namespace glimbo::test;

namespace {

using Fixture = GameFixture;

} // namespace

// Feeds level text to the game and checks what the board holds afterwards, then takes the board
// back out as bytes and compares those with the text. A level is 289 lines: one code for each of
// the 288 cells, then the path of the border picture. Loading goes through the fixture into the
// board, and saving goes from levelBytes() to SaveLevelFile. Tests build their own fixture, so no
// board state passes from one to the next, and row() turns a run of cells into characters that can
// be compared. Qt Test runs a slot once for each row that its "_data" partner adds.
class TestLevelFile : public QObject
{
    Q_OBJECT
private slots:
    void savedFreshBoardIsTheFormatByteForByte();
    void saveLoadSaveGivesTheSameBytes();
    void lineTexts_data();
    void lineTexts();
    void lineEndings_data();
    void lineEndings();
    void doorsFollowTheColumnRule_data();
    void doorsFollowTheColumnRule();
    void everyPlayerLineIsAPlayerAndTheLastGetsTheFocus();
    void playerComesBackInTheCurrentFacing();
    void failurePoints_data();
    void failurePoints();
    void missingBorderPictureStillLoadsTheLevel();
    void borderPictureGoesToTheBoard();
    void borderPathRoundTripsByteForByte();
    void paletteDoorIsSavedAsADoor();
    void bulletInFlightIsSavedAsEmpty();
    void failedSaveIsReportedAndLeavesNoFile();
};

// The numbers pin the layout: 288 one-digit codes with CR LF take 864 bytes, and the empty border
// line adds its own CR LF, which makes 866 bytes and 289 line ends. The player is in cell 1, hence
// the leading "1".
void TestLevelFile::savedFreshBoardIsTheFormatByteForByte()
{
    Fixture f;
    f.state.ResetGame();
    const QByteArray bytes = f.level.levelBytes();
    QCOMPARE(bytes.size(), 866);
    QVERIFY(bytes.startsWith("1\r\n2\r\n2\r\n"));
    QVERIFY(bytes.endsWith("2\r\n\r\n"));
    QCOMPARE(bytes.count("\r\n"), 289);
    QCOMPARE(bytes, levelBytes(emptyLevelCodes()));
}

void TestLevelFile::saveLoadSaveGivesTheSameBytes()
{
    QList<int> codes = emptyLevelCodes();
    // The codes run from 2 to 13 in turn: cell 2 gets 4, cell 11 gets 13 and cell 12 starts again
    // at 2.
    for (int n = 2; n <= Board::Cells; ++n)
        codes[n - 1] = 2 + n % 12; // every code but the player's
    codes[0] = 12; // a door in a corner
    // Cell 1 held the only player of the empty level and is now a door, so another player is
    // needed or the load would end in NoPlayer.
    codes[99] = 1;
    const QByteArray original = levelBytes(codes, "C:/pictures/wood.bmp");
    ProgramFolder dir;
    dir.write(QStringLiteral("a.lev"), original);

    Fixture f;
    QCOMPARE(f.progression.loadLevel(dir.file(QStringLiteral("a.lev"))), LevelLoad::Ok);
    QVERIFY(SaveLevelFile(dir.file(QStringLiteral("b.lev")), f.level.levelBytes()));
    QCOMPARE(dir.read(QStringLiteral("b.lev")), original);
}

// An 'l' in the second column means that the line was not taken as a code and the cell kept its
// earlier picture. A code must match exactly, so even "01" and " 1" are passed over rather than
// read as 1.
void TestLevelFile::lineTexts_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<char>("cell");
    QTest::newRow("wall") << QByteArray("3") << '#';
    QTest::newRow("trap") << QByteArray("13") << 't';
    QTest::newRow("empty code") << QByteArray("2") << '.';
    QTest::newRow("leading zero") << QByteArray("01") << 'l';
    QTest::newRow("leading space") << QByteArray(" 1") << 'l';
    QTest::newRow("trailing space") << QByteArray("1 ") << 'l';
    QTest::newRow("plus sign") << QByteArray("+3") << 'l';
    QTest::newRow("empty line") << QByteArray("") << 'l';
    QTest::newRow("no such code") << QByteArray("14") << 'l';
    QTest::newRow("zero") << QByteArray("0") << 'l';
    QTest::newRow("text") << QByteArray("wall") << 'l';
    // Characters next to the digits, which a reader that took them for digits would count
    // as 10 (':' after '9') or fold into a code ('+' is '0' - 5, so "1+" would make 5).
    QTest::newRow("the character after 9") << QByteArray(":") << 'l';
    QTest::newRow("1 and a plus") << QByteArray("1+") << 'l';
    // A number too long for any code, which would wrap around to 1 in 32 bits.
    QTest::newRow("2^32 + 1") << QByteArray("4294967297") << 'l';
}

void TestLevelFile::lineTexts()
{
    QFETCH(QByteArray, line);
    QFETCH(char, cell);
    Fixture f;
    // Life stands in the cell beforehand so that a skipped line can be told from one that empties
    // the cell, which would show '.'.
    f.board.SetCellImage(5, TileImage::Life); // what the cell showed before the load
    QList<QByteArray> lines = emptyLevelLines();
    lines[4] = line;
    // A line that is no code does not fail the load: the player in cell 1 is still there and the
    // lines after it keep their places.
    QCOMPARE(f.load(joined(lines)), LevelLoad::Ok);
    QCOMPARE(row(f.board, 5, 1), QString(QLatin1Char(cell)));
}

void TestLevelFile::lineEndings_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("border");
    QList<QByteArray> lines = emptyLevelLines("pic.bmp");
    lines[1] = "3";
    QTest::newRow("CR LF") << joined(lines) << int(LevelLoad::Ok) << QStringLiteral("pic.bmp");
    QTest::newRow("CR only") << joined(lines, "\r") << int(LevelLoad::Ok) << QStringLiteral("pic.bmp");
    QTest::newRow("LF only") << joined(lines, "\n") << int(LevelLoad::Ok) << QStringLiteral("pic.bmp");
    QTest::newRow("last line without ending")
        << joined(lines).chopped(2) << int(LevelLoad::Ok) << QStringLiteral("pic.bmp");
    QTest::newRow("lines after the last are not read")
        << joined(lines) + "junk\r\n14\r\n" << int(LevelLoad::Ok) << QStringLiteral("pic.bmp");
    // With only 288 lines the cells are complete but the border is missing, so the board keeps the
    // path it had before, while the cells are already the new ones.
    QTest::newRow("no line 289") << joined(lines.mid(0, 288)) << int(LevelLoad::MissingBorder)
                                 << QStringLiteral("old.bmp");
}

void TestLevelFile::lineEndings()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, result);
    Fixture f;
    f.board.setBorderPath(QStringLiteral("old.bmp"));
    QCOMPARE(int(f.load(bytes)), result);
    QTEST(f.board.borderPath(), "border");
    QCOMPARE(row(f.board, 1, 4), QStringLiteral("E#.."));
}

// A door's code carries no direction; the cell's column decides it. Rows are 18 cells wide, so n %
// 18 is 1 in the left column (271 = 15 * 18 + 1) and 0 in the right one (288 = 16 * 18). Any other
// column gives a door facing up.
void TestLevelFile::doorsFollowTheColumnRule_data()
{
    QTest::addColumn<int>("cell");
    QTest::addColumn<char>("door");
    for (int n : {1, 19, 271})
        QTest::addRow("left column %d", n) << n << '[';
    for (int n : {18, 36, 288})
        QTest::addRow("right column %d", n) << n << ']';
    for (int n : {5, 100, 280})
        QTest::addRow("elsewhere %d", n) << n << '^';
}

void TestLevelFile::doorsFollowTheColumnRule()
{
    QFETCH(int, cell);
    QFETCH(char, door);
    Fixture f;
    QList<int> codes(Board::Cells, 2);
    codes[cell - 1] = 12;
    // The load needs a player, which must not land on the door being tested: it goes in cell 100,
    // or in cell 102 when the door itself is in cell 100.
    codes[cell == 100 ? 101 : 99] = 1;
    QCOMPARE(f.load(levelBytes(codes)), LevelLoad::Ok);
    QCOMPARE(row(f.board, cell, 1), QString(QLatin1Char(door)));
}

void TestLevelFile::everyPlayerLineIsAPlayerAndTheLastGetsTheFocus()
{
    Fixture f;
    QList<int> codes(Board::Cells, 2);
    codes[9] = 1;
    codes[199] = 1;
    // Blocked beforehand, so that the last check proves that a successful load lifts the block.
    f.state.setInputBlocked(true);
    QCOMPARE(f.load(levelBytes(codes)), LevelLoad::Ok);
    QCOMPARE(f.board.kindAt(10), TileKind::Player);
    QCOMPARE(f.board.kindAt(200), TileKind::Player);
    QCOMPARE(f.board.focusedCell(), 200);
    QVERIFY(f.focus.running());
    QVERIFY(!f.state.inputBlocked());
}

// The file has one code for the player and none for its facing, so the picture comes from the
// facing the board has at the time of the load.
void TestLevelFile::playerComesBackInTheCurrentFacing()
{
    Fixture f;
    f.board.SetFacing(Dir::Left);
    QCOMPARE(f.load(simpleLevel(50, 0)), LevelLoad::Ok);
    QCOMPARE(f.board.CellImage(50), MovePic(Dir::Left));
}

// Cells are written as their lines are read and are not put back on failure. Three lines therefore
// give "E#.h": cells 1 to 3 are new, and cell 4 still shows the health it was filled with.
void TestLevelFile::failurePoints_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("cells"); // cells 1..4 and 288 after the load
    QTest::addColumn<QString>("border");
    QList<QByteArray> lines = emptyLevelLines("new.bmp");
    lines[1] = "3";
    lines[287] = "13";
    QTest::newRow("ends before the last cell")
        << joined(lines.mid(0, 3)) << int(LevelLoad::MissingCells) << QStringLiteral("E#.h|h") << QStringLiteral("old.bmp");
    QTest::newRow("empty file") << QByteArray() << int(LevelLoad::MissingCells) << QStringLiteral("hhhh|h")
                                << QStringLiteral("old.bmp");
    QTest::newRow("ends before the border line")
        << joined(lines.mid(0, 288)) << int(LevelLoad::MissingBorder) << QStringLiteral("E#..|t") << QStringLiteral("old.bmp");
    // The missing player is noticed only after all the lines are read, so here the border path is
    // already the new one although the load fails.
    lines[0] = "2";
    QTest::newRow("no player") << joined(lines) << int(LevelLoad::NoPlayer) << QStringLiteral(".#..|t")
                               << QStringLiteral("new.bmp");
}

void TestLevelFile::failurePoints()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, result);
    QFETCH(QString, cells);
    Fixture f;
    for (int n = 1; n <= Board::Cells; ++n)
        f.board.SetCellImage(n, TileImage::Health);
    f.board.setBorderPath(QStringLiteral("old.bmp"));
    f.state.setInputBlocked(true);
    QCOMPARE(int(f.load(bytes)), result);
    QCOMPARE(row(f.board, 1, 4) + QLatin1Char('|') + row(f.board, 288, 1), cells);
    QTEST(f.board.borderPath(), "border");
    // A failed load neither starts the focus nor lifts the input block; both are left to a load
    // that ends in Ok.
    QVERIFY(!f.focus.running());
    QVERIFY(f.state.inputBlocked());
}

// A picture that can't be read is no reason to refuse the level. The path is still taken over, so
// a later save can write it, but the board goes on showing the picture it had.
void TestLevelFile::missingBorderPictureStillLoadsTheLevel()
{
    Fixture f;
    QImage old(4, 4, QImage::Format_RGB32);
    old.fill(Qt::red);
    f.board.setBorderPicture(old);
    QCOMPARE(f.load(simpleLevel(20, 18, "/no/such/picture.bmp")), LevelLoad::Ok);
    QCOMPARE(f.board.borderPath(), QStringLiteral("/no/such/picture.bmp"));
    QCOMPARE(f.board.borderPicture(), old);
    QVERIFY(f.focus.running());
}

void TestLevelFile::borderPictureGoesToTheBoard()
{
    ProgramFolder dir;
    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QVERIFY(picture.save(dir.file(QStringLiteral("wood.bmp")), "BMP"));
    // A JPEG under a bitmap's name still decodes: the content decides.
    QVERIFY(picture.save(dir.file(QStringLiteral("stone.bmp.jpg")), "JPEG"));
    QFile::rename(dir.file(QStringLiteral("stone.bmp.jpg")), dir.file(QStringLiteral("stone.dib")));

    for (const QString &name : {QStringLiteral("wood.bmp"), QStringLiteral("stone.dib")}) {
        // Both loads use one fixture, because the second needs the first one's picture on the
        // board to show that it is cleared.
        Fixture f;
        QCOMPARE(f.load(simpleLevel(20, 18, dir.file(name).toUtf8())), LevelLoad::Ok);
        QCOMPARE(f.board.borderPicture().size(), QSize(8, 6));
        // An empty border line clears the pieces.
        QCOMPARE(f.load(simpleLevel(20, 18)), LevelLoad::Ok);
        QVERIFY(f.board.borderPicture().isNull());
        QVERIFY(f.board.borderPath().isEmpty());
    }
}

void TestLevelFile::borderPathRoundTripsByteForByte()
{
    // The hex escapes end where they should because 'l' and '.' are not hex digits. Decoding these
    // bytes as UTF-8 and encoding them again would replace the invalid ones, and the saved line
    // would then differ from the loaded one.
    const QByteArray path("/home/m\xe9lanie/bois\xff.bmp"); // not valid UTF-8
    Fixture f;
    QCOMPARE(f.load(simpleLevel(20, 18, path)), LevelLoad::Ok);
    QCOMPARE(f.level.levelBytes(), simpleLevel(20, 18, path));
    // Once the user types a new path, the new one is written.
    f.board.setBorderPath(QStringLiteral("/tmp/é.bmp"));
    QVERIFY(f.level.levelBytes().endsWith(QStringLiteral("/tmp/é.bmp\r\n").toLocal8Bit()));
}

// The palette's door picture is saved with the same code as a placed door. Since the direction is
// not saved, the door put down facing down in cell 288 comes back facing right, by the column
// rule, and the one in cell 100 faces up.
void TestLevelFile::paletteDoorIsSavedAsADoor()
{
    Fixture f;
    f.state.ResetGame();
    f.board.SetCellImage(100, TileImage::PaletteDoor);
    f.board.SetCellImage(288, DoorPic(Dir::Down));
    const QByteArray saved = f.level.levelBytes();
    Fixture g;
    QCOMPARE(g.load(saved), LevelLoad::Ok);
    QCOMPARE(g.board.CellImage(100), DoorPic(Dir::Up));
    QCOMPARE(g.board.CellImage(288), DoorPic(Dir::Right));
}

// A bullet has no code of its own. The save writes its cell as 2, so the bytes equal those of a
// fresh board.
void TestLevelFile::bulletInFlightIsSavedAsEmpty()
{
    Fixture f;
    f.state.ResetGame();
    f.board.SetCellImage(2, BulletPic(Dir::Right));
    QCOMPARE(f.level.levelBytes(), levelBytes(emptyLevelCodes()));
}

void TestLevelFile::failedSaveIsReportedAndLeavesNoFile()
{
    ProgramFolder dir;
    Fixture f;
    QString error;
    QVERIFY(!SaveLevelFile(dir.file(QStringLiteral("missing/folder/a.lev")), f.level.levelBytes(),
                           &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFile::exists(dir.file(QStringLiteral("missing/folder/a.lev"))));
    // A folder with the file's name makes the second save fail in another way, and that folder
    // must still be there afterwards.
    QDir().mkpath(dir.file(QStringLiteral("taken.lev")));
    QVERIFY(!SaveLevelFile(dir.file(QStringLiteral("taken.lev")), f.level.levelBytes(), &error));
    QVERIFY(QFileInfo(dir.file(QStringLiteral("taken.lev"))).isDir());
}

// This main makes only a QCoreApplication. QImage works without a GUI application, but a test
// added here that needs QPixmap or a widget would need QTEST_MAIN.
QTEST_GUILESS_MAIN(TestLevelFile)
#include "tst_levelfile.moc"
