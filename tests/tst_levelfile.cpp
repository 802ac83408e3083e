#include "board.h"
#include "levelboard.h"
#include "levelfile.h"
#include "linereader.h"
#include "testsupport.h"

#include <QBuffer>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTest>

using namespace glimbo;
using namespace glimbo::test;

namespace {

using Fixture = GameFixture;

QList<int> emptyCodes()
{
    QList<int> codes(Board::Cells, 2);
    codes[0] = 1;
    return codes;
}

// The empty level as lines: the player in cell 1.
QList<QByteArray> levelLines(const QByteArray &border = {})
{
    return lineList(levelBytes(emptyCodes(), border));
}

} // namespace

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
    void borderLoaderOpensOnlyRegularPictureFiles();
    void borderPictureIsFoundBesideTheLevelFile_data();
    void borderPictureIsFoundBesideTheLevelFile();
    void readerTakesTheFileAlone();
    void lineReaderCutsLinesAtItsLimit_data();
    void lineReaderCutsLinesAtItsLimit();
};

void TestLevelFile::savedFreshBoardIsTheFormatByteForByte()
{
    Fixture f;
    f.state.ResetGame();
    const QByteArray bytes = f.level.levelBytes();
    QCOMPARE(bytes.size(), 866);
    QVERIFY(bytes.startsWith("1\r\n2\r\n2\r\n"));
    QVERIFY(bytes.endsWith("2\r\n\r\n"));
    QCOMPARE(bytes.count("\r\n"), 289);
    QCOMPARE(bytes, levelBytes(emptyCodes()));
}

void TestLevelFile::saveLoadSaveGivesTheSameBytes()
{
    QList<int> codes = emptyCodes();
    for (int n = 2; n <= Board::Cells; ++n)
        codes[n - 1] = 2 + n % 12; // every code but the player's
    codes[0] = 12; // a door in a corner
    codes[99] = 1;
    const QByteArray original = levelBytes(codes, "C:/pictures/wood.bmp");
    ProgramFolder dir;
    dir.write(QStringLiteral("a.lev"), original);

    Fixture f;
    QCOMPARE(f.progression.loadLevel(dir.file(QStringLiteral("a.lev"))), LevelLoad::Ok);
    QVERIFY(SaveLevelFile(dir.file(QStringLiteral("b.lev")), f.level.levelBytes()));
    QCOMPARE(dir.read(QStringLiteral("b.lev")), original);
}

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
}

void TestLevelFile::lineTexts()
{
    QFETCH(QByteArray, line);
    QFETCH(char, cell);
    Fixture f;
    f.board.SetCellImage(5, TileImage::Life); // what the cell showed before the load
    QList<QByteArray> lines = levelLines();
    lines[4] = line;
    QCOMPARE(f.load(joined(lines)), LevelLoad::Ok);
    QCOMPARE(row(f.board, 5, 1), QString(QLatin1Char(cell)));
}

void TestLevelFile::lineEndings_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("border");
    QList<QByteArray> lines = levelLines("pic.bmp");
    lines[1] = "3";
    QTest::newRow("CR LF") << joined(lines) << int(LevelLoad::Ok) << QStringLiteral("pic.bmp");
    QTest::newRow("CR only") << joined(lines, "\r") << int(LevelLoad::Ok) << QStringLiteral("pic.bmp");
    QTest::newRow("LF only") << joined(lines, "\n") << int(LevelLoad::Ok) << QStringLiteral("pic.bmp");
    QTest::newRow("last line without ending")
        << joined(lines).chopped(2) << int(LevelLoad::Ok) << QStringLiteral("pic.bmp");
    QTest::newRow("lines after the last are not read")
        << joined(lines) + "junk\r\n14\r\n" << int(LevelLoad::Ok) << QStringLiteral("pic.bmp");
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
    f.state.setInputBlocked(true);
    QCOMPARE(f.load(levelBytes(codes)), LevelLoad::Ok);
    QCOMPARE(f.board.kindAt(10), TileKind::Player);
    QCOMPARE(f.board.kindAt(200), TileKind::Player);
    QCOMPARE(f.board.focusedCell(), 200);
    QVERIFY(f.timer1.isActive());
    QVERIFY(!f.state.inputBlocked());
}

void TestLevelFile::playerComesBackInTheCurrentFacing()
{
    Fixture f;
    f.board.SetFacing(Dir::Left);
    QCOMPARE(f.load(simpleLevel(50, 0)), LevelLoad::Ok);
    QCOMPARE(f.board.CellImage(50), MovePic(Dir::Left));
}

void TestLevelFile::failurePoints_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("cells"); // cells 1..4 and 288 after the load
    QTest::addColumn<QString>("border");
    QList<QByteArray> lines = levelLines("new.bmp");
    lines[1] = "3";
    lines[287] = "13";
    QTest::newRow("ends before the last cell")
        << joined(lines.mid(0, 3)) << int(LevelLoad::MissingCells) << QStringLiteral("E#.h|h") << QStringLiteral("old.bmp");
    QTest::newRow("empty file") << QByteArray() << int(LevelLoad::MissingCells) << QStringLiteral("hhhh|h")
                                << QStringLiteral("old.bmp");
    QTest::newRow("ends before the border line")
        << joined(lines.mid(0, 288)) << int(LevelLoad::MissingBorder) << QStringLiteral("E#..|t") << QStringLiteral("old.bmp");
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
    QVERIFY(!f.timer1.isActive());
    QVERIFY(f.state.inputBlocked());
}

void TestLevelFile::missingBorderPictureStillLoadsTheLevel()
{
    Fixture f;
    QImage old(4, 4, QImage::Format_RGB32);
    old.fill(Qt::red);
    f.board.setBorderPicture(old);
    QCOMPARE(f.load(simpleLevel(20, 18, "/no/such/picture.bmp")), LevelLoad::Ok);
    QCOMPARE(f.board.borderPath(), QStringLiteral("/no/such/picture.bmp"));
    QCOMPARE(f.board.borderPicture(), old);
    QVERIFY(f.timer1.isActive());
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
    const QByteArray path("/home/m\xe9lanie/bois\xff.bmp"); // not valid UTF-8
    Fixture f;
    QCOMPARE(f.load(simpleLevel(20, 18, path)), LevelLoad::Ok);
    QCOMPARE(f.level.levelBytes(), simpleLevel(20, 18, path));
    // Once the user types a new path, the new one is written.
    f.board.setBorderPath(QStringLiteral("/tmp/é.bmp"));
    QVERIFY(f.level.levelBytes().endsWith(QStringLiteral("/tmp/é.bmp\r\n").toLocal8Bit()));
}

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

void TestLevelFile::bulletInFlightIsSavedAsEmpty()
{
    Fixture f;
    f.state.ResetGame();
    f.board.SetCellImage(2, BulletPic(Dir::Right));
    QCOMPARE(f.level.levelBytes(), levelBytes(emptyCodes()));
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
    QDir().mkpath(dir.file(QStringLiteral("taken.lev")));
    QVERIFY(!SaveLevelFile(dir.file(QStringLiteral("taken.lev")), f.level.levelBytes(), &error));
    QVERIFY(QFileInfo(dir.file(QStringLiteral("taken.lev"))).isDir());
}

void TestLevelFile::borderLoaderOpensOnlyRegularPictureFiles()
{
    ProgramFolder dir;
    dir.write(QStringLiteral("notes.bmp"), "this is not a picture");
    QDir().mkpath(dir.file(QStringLiteral("folder.bmp")));
    QImage picture;
    QVERIFY(LoadBorderPicture(QString(), picture));
    QVERIFY(picture.isNull());
    QVERIFY(!LoadBorderPicture(dir.file(QStringLiteral("notes.bmp")), picture));
    QVERIFY(!LoadBorderPicture(dir.file(QStringLiteral("folder.bmp")), picture));
    QVERIFY(!LoadBorderPicture(dir.file(QStringLiteral("none.bmp")), picture));
}

void TestLevelFile::borderPictureIsFoundBesideTheLevelFile_data()
{
    // %elsewhere is a folder that holds pictures of the same names as the level's folder;
    // what the board shows tells which was read: "beside" the level (8 x 6), "elsewhere"
    // (5 x 5), or nothing new ("old", 4 x 4).
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("the maker's path") << QStringLiteral("/home/maker/pics/brick.png") << "beside";
    QTest::newRow("a Windows path") << QStringLiteral("C:\\Users\\maker\\brick.png") << "beside";
    QTest::newRow("both separators") << QStringLiteral("C:\\pics/old\\brick.png") << "beside";
    QTest::newRow("the name alone") << QStringLiteral("brick.png") << "beside";
    QTest::newRow("a path that works is kept") << QStringLiteral("%elsewhere/brick.png")
                                               << "elsewhere";
    QTest::newRow("a path to no picture") << QStringLiteral("%elsewhere/notes.png") << "beside";
    QTest::newRow("nothing of that name beside")
        << QStringLiteral("/home/maker/pics/stone.png") << "old";
    QTest::newRow("a folder of that name beside") << QStringLiteral("/home/maker/sub") << "old";
    QTest::newRow("a path ending in a separator") << QStringLiteral("/home/maker/pics/") << "old";
    QTest::newRow("the name in another case") << QStringLiteral("/home/maker/BRICK.PNG") << "old";
}

void TestLevelFile::borderPictureIsFoundBesideTheLevelFile()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    ProgramFolder pack, elsewhere;
    QImage beside(8, 6, QImage::Format_RGB32), other(5, 5, QImage::Format_RGB32);
    beside.fill(Qt::blue);
    other.fill(Qt::green);
    QVERIFY(beside.save(pack.file(QStringLiteral("brick.png")), "PNG"));
    QVERIFY(beside.save(pack.file(QStringLiteral("notes.png")), "PNG"));
    QDir().mkpath(pack.file(QStringLiteral("sub")));
    QVERIFY(other.save(elsewhere.file(QStringLiteral("brick.png")), "PNG"));
    elsewhere.write(QStringLiteral("notes.png"), "not a picture");
    stored.replace(QStringLiteral("%elsewhere"), elsewhere.path());
    const QByteArray bytes = simpleLevel(20, 18, stored.toLocal8Bit());
    pack.write(QStringLiteral("Level1.lev"), bytes);

    Fixture f;
    QImage old(4, 4, QImage::Format_RGB32);
    old.fill(Qt::red);
    f.board.setBorderPicture(old);
    QCOMPARE(f.progression.loadLevel(pack.file(QStringLiteral("Level1.lev"))), LevelLoad::Ok);
    const QSize size = f.board.borderPicture().size();
    QCOMPARE(size == QSize(8, 6) ? "beside" : size == QSize(5, 5) ? "elsewhere"
             : size == QSize(4, 4)                                ? "old"
                                                                  : "something else",
             shown);
    // The level keeps the path as its file spells it.
    QCOMPARE(f.board.borderPath(), stored);
    QCOMPARE(f.level.levelBytes(), bytes);
}

void TestLevelFile::readerTakesTheFileAlone()
{
    // Read with no board around it: the codes by line, how far the file goes, the border line
    // as it is spelled.
    QList<QByteArray> lines = levelLines("C:\\pics\\wood.bmp");
    lines[4] = "13";
    lines[5] = "01";
    QBuffer device;
    device.setData(joined(lines));
    QVERIFY(device.open(QIODevice::ReadOnly));
    const LevelRead read = ReadLevel(device);
    QCOMPARE(read.cellLines, Board::Cells);
    QCOMPARE(read.codes[0], TileCode::Player);
    QCOMPARE(read.codes[1], TileCode::Empty);
    QCOMPARE(read.codes[4], TileCode::Trap);
    QCOMPARE(read.codes[5], TileCode::None);
    QVERIFY(read.borderLine);
    QCOMPARE(*read.borderLine, QByteArray("C:\\pics\\wood.bmp"));

    QBuffer shortFile;
    shortFile.setData(joined(lines.mid(0, 10)));
    QVERIFY(shortFile.open(QIODevice::ReadOnly));
    const LevelRead cut = ReadLevel(shortFile);
    QCOMPARE(cut.cellLines, 10);
    QCOMPARE(cut.codes[10], TileCode::None);
    QVERIFY(!cut.borderLine);
}

void TestLevelFile::lineReaderCutsLinesAtItsLimit_data()
{
    QTest::addColumn<QByteArray>("ending");
    QTest::newRow("CR LF") << QByteArray("\r\n");
    QTest::newRow("CR") << QByteArray("\r");
    QTest::newRow("LF") << QByteArray("\n");
}

void TestLevelFile::lineReaderCutsLinesAtItsLimit()
{
    QFETCH(QByteArray, ending);
    // A line of a megabyte, far past the limit and past the reader's own 64 KB reads, between
    // two short ones: it comes back cut at the limit and flagged, and the next line is whole.
    const QByteArray huge(1 << 20, 'x');
    QBuffer device;
    device.setData("first" + ending + huge + ending + "third" + ending);
    QVERIFY(device.open(QIODevice::ReadOnly));
    LineReader reader(device, 100);
    QByteArray line;
    bool overlong = true;
    QVERIFY(reader.next(line, &overlong));
    QCOMPARE(line, QByteArray("first"));
    QVERIFY(!overlong);
    QVERIFY(reader.next(line, &overlong));
    QCOMPARE(line, huge.left(100));
    QVERIFY(overlong);
    QVERIFY(reader.next(line, &overlong));
    QCOMPARE(line, QByteArray("third"));
    QVERIFY(!overlong);
    QVERIFY(!reader.next(line));
}

QTEST_GUILESS_MAIN(TestLevelFile)
#include "tst_levelfile.moc"
