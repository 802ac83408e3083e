/*
 * Checks the board's rules without a game or a window: what kind an image counts as, what facing
 * and focus change, how tile codes and images match, and which cells lie next to each other. Cells
 * run from 1 to 288 in rows of 18, and directions 0 to 3 are left, right, up and down. A slot
 * ending in _data fills a table of named rows, and Qt Test then runs the slot of the same name
 * once for each row. Tests that need a Board make their own, so no state passes from one to the
 * next.
 */
#include "board.h"
#include "testsupport.h"

#include <QSignalSpy>
#include <QMetaEnum>
#include <QTest>

using namespace glimbo;
using namespace glimbo::test;

// Qt Test finds its tests among the private slots, so a test declared anywhere else in the class
// would not run.
class TestBoard : public QObject
{
    Q_OBJECT
private slots:
    void recognition_data();
    void recognition();
    void paletteDoorAndTopDoorAreDifferentImages();
    void pic1IsAReferenceThatLaterFacingDoesNotCopyIntoCells();
    void playerCell_data();
    void playerCell();
    void focusCellRefusesCellsOffTheBoard();
    void focusCellReportsAViewThatCannotFocus();
    void neverGivenCellIsEmptyAndPic2MakesItEmptyAgain();
    void tileCodes_data();
    void tileCodes();
    void tileCodesOfTheOtherImages();
    void everyEnumeratorHasItsRowInTheTileTable();
    void neighbours_data();
    void neighbours();
    void edgeOfACell_data();
    void edgeOfACell();
};

// TileKind::None and TileKind::Empty are not the same: an empty cell is a kind of its own, while
// None marks an image that is recognised as nothing, such as the palette door and the four
// bullets.
void TestBoard::recognition_data()
{
    QTest::addColumn<int>("image");
    QTest::addColumn<int>("kind");
    const auto row = [](const char *name, TileImage i, TileKind k) {
        QTest::newRow(name) << int(i) << int(k);
    };
    row("no image", TileImage::None, TileKind::Empty);
    row("wall", TileImage::Wall, TileKind::Wall);
    row("ammo", TileImage::Ammo, TileKind::Ammo);
    row("pistol", TileImage::Pistol, TileKind::Pistol);
    row("remains", TileImage::Remains, TileKind::Remains);
    row("magic", TileImage::Magic, TileKind::Magic);
    row("grenade", TileImage::Grenade, TileKind::Grenade);
    row("blast", TileImage::Blast, TileKind::Blast);
    row("health", TileImage::Health, TileKind::Health);
    row("life", TileImage::Life, TileKind::Life);
    row("trap", TileImage::Trap, TileKind::Trap);
    row("palette door", TileImage::PaletteDoor, TileKind::None);
    for (int d = 0; d < 4; ++d) {
        row(qPrintable(QStringLiteral("MovePic(%1)").arg(d)), MovePic(d), TileKind::Player);
        row(qPrintable(QStringLiteral("DoorPic(%1)").arg(d)), DoorPic(d), TileKind::Door);
        row(qPrintable(QStringLiteral("BulletPic(%1)").arg(d)), BulletPic(d), TileKind::None);
    }
}

// Asks through a cell rather than TileKindOf, so that storing the image is tested together with
// recognising it.
void TestBoard::recognition()
{
    QFETCH(int, image);
    QFETCH(int, kind);
    Board b;
    b.SetCellImage(100, TileImage(image));
    QCOMPARE(int(b.kindAt(100)), kind);
}

// Both images are stored as a door, yet only the one of the top edge counts as a door on the
// board. If they were one image, a cell could not tell them apart.
void TestBoard::paletteDoorAndTopDoorAreDifferentImages()
{
    Board b;
    b.SetCellImage(5, TileImage::PaletteDoor);
    b.SetCellImage(6, DoorPic(Dir::Up));
    QVERIFY(b.CellImage(5) != b.CellImage(6));
    QCOMPARE(b.kindAt(5), TileKind::None);
    QCOMPARE(b.kindAt(6), TileKind::Door);
}

// Pic1 follows the facing, but a cell keeps the image it was given. Cell 40 is set while facing
// left, so after turning down it still shows the left picture and no longer matches Pic1.
void TestBoard::pic1IsAReferenceThatLaterFacingDoesNotCopyIntoCells()
{
    Board b;
    QSignalSpy changed(&b, &Board::cellChanged);
    b.SetFacing(Dir::Left);
    b.SetCellImage(40, b.Pic1());
    QCOMPARE(b.CellImage(40), MovePic(Dir::Left));
    QCOMPARE(b.kindAt(40), TileKind::Player);
    QVERIFY(b.showsPic1(40));

    // Drops what the setup above signalled, so the count at the end covers the turn alone: turning
    // must not report any cell as changed.
    changed.clear();
    b.SetFacing(Dir::Down);
    QCOMPARE(b.Pic1(), MovePic(Dir::Down));
    QCOMPARE(b.CellImage(40), MovePic(Dir::Left));
    QVERIFY(!b.showsPic1(40));
    QCOMPARE(changed.count(), 0);
}

// 0 stands for no player, as cells start at 1. In the row with two players the higher cell is
// filled first, so the answer has to come from the cell number and not from the order of placing.
void TestBoard::playerCell_data()
{
    QTest::addColumn<QList<int>>("players");
    QTest::addColumn<int>("expected");
    QTest::newRow("none") << QList<int>{} << 0;
    QTest::newRow("one") << QList<int>{200} << 200;
    QTest::newRow("two: the lower one") << QList<int>{250, 17} << 17;
    QTest::newRow("last cell") << QList<int>{288} << 288;
}

void TestBoard::playerCell()
{
    QFETCH(QList<int>, players);
    QFETCH(int, expected);
    Board b;
    // Cells 1 to 4 get a palette door, a bullet, a top door and a wall. A search that stopped at
    // just any image would answer 1 in place of the player's cell.
    paint(b, 1, "d<^#");
    // Each further player faces another way, so a player must be found whatever its facing: in the
    // row of two, cell 250 faces left and cell 17 right.
    for (int i = 0; i < players.size(); ++i)
        b.SetCellImage(players[i], MovePic(i % 4));
    QCOMPARE(b.PlayerCell(), expected);
}

// 0 and 289 lie just outside the range, 1 and 288 just inside. A refused call leaves the focus as
// it was, here still 0 for no cell.
void TestBoard::focusCellRefusesCellsOffTheBoard()
{
    Board b;
    for (int n : {0, -1, 289, 1000})
        QVERIFY2(!b.FocusCell(n), qPrintable(QString::number(n)));
    QCOMPARE(b.focusedCell(), 0);
    QVERIFY(b.FocusCell(1));
    QVERIFY(b.FocusCell(288));
    QCOMPARE(b.focusedCell(), 288);
}

// The handler's answer decides: when it returns false for cell 7, the call fails and the focus
// stays on cell 6. The test before this one shows that focusing also works with no handler set.
void TestBoard::focusCellReportsAViewThatCannotFocus()
{
    Board b;
    b.setFocusHandler([](int n) { return n != 7; });
    QVERIFY(b.FocusCell(6));
    QVERIFY(!b.FocusCell(7));
    QCOMPARE(b.focusedCell(), 6);
}

// A cell never touched and one cleared with the palette's empty picture must be of the same kind,
// so that erasing a trap leaves nothing behind.
void TestBoard::neverGivenCellIsEmptyAndPic2MakesItEmptyAgain()
{
    Board b;
    QCOMPARE(b.kindAt(150), TileKind::Empty);
    b.SetCellImage(150, TileImage::Trap);
    b.SetCellImage(150, PaletteImage(TileCode::Empty));
    QCOMPARE(b.kindAt(150), TileKind::Empty);
}

void TestBoard::tileCodes_data()
{
    // The palette: code n is picture Pic<n> and its kind. Pic12 is the editor's door, an
    // image of no kind that is stored as a door.
    QTest::addColumn<int>("code");
    QTest::addColumn<TileImage>("image");
    QTest::addColumn<TileKind>("kind");
    QTest::newRow("2 empty") << 2 << TileImage::None << TileKind::Empty;
    QTest::newRow("3 wall") << 3 << TileImage::Wall << TileKind::Wall;
    QTest::newRow("4 ammo") << 4 << TileImage::Ammo << TileKind::Ammo;
    QTest::newRow("5 pistol") << 5 << TileImage::Pistol << TileKind::Pistol;
    QTest::newRow("6 remains") << 6 << TileImage::Remains << TileKind::Remains;
    QTest::newRow("7 magic") << 7 << TileImage::Magic << TileKind::Magic;
    QTest::newRow("8 grenade") << 8 << TileImage::Grenade << TileKind::Grenade;
    QTest::newRow("9 blast") << 9 << TileImage::Blast << TileKind::Blast;
    QTest::newRow("10 health") << 10 << TileImage::Health << TileKind::Health;
    QTest::newRow("11 life") << 11 << TileImage::Life << TileKind::Life;
    QTest::newRow("12 palette door") << 12 << TileImage::PaletteDoor << TileKind::None;
    QTest::newRow("13 trap") << 13 << TileImage::Trap << TileKind::Trap;
}

// Goes the whole way round: number to picture, picture to kind, picture back to number. Code 1 has
// no row here, since the player has four pictures; they are checked in the next test.
void TestBoard::tileCodes()
{
    QFETCH(int, code);
    QFETCH(TileImage, image);
    QFETCH(TileKind, kind);
    QCOMPARE(PaletteImage(TileCodeFromNumber(code)), image);
    QCOMPARE(TileKindOf(image), kind);
    QCOMPARE(int(TileCodeOf(image)), code);
}

// The four pictures of a player or a door share one code, so a code keeps neither the player's
// facing nor the door's edge.
void TestBoard::tileCodesOfTheOtherImages()
{
    for (int d = 0; d < 4; ++d) {
        QCOMPARE(TileCodeOf(MovePic(d)), TileCode::Player);
        QCOMPARE(TileCodeOf(DoorPic(d)), TileCode::Door);
        QCOMPARE(TileCodeOf(BulletPic(d)), TileCode::None); // a bullet has no code
    }
    // 0 and 14 are the numbers next to the valid codes 1 to 13.
    for (int n : {0, 14, -1, 99})
        QCOMPARE(TileCodeFromNumber(n), TileCode::None);
}

void TestBoard::everyEnumeratorHasItsRowInTheTileTable()
{
    // A kind, code or image added to its enum without its row in the table would be of no
    // kind, no code and no picture; the table cannot see the enums' ends, Qt's names can.
    const QMetaEnum kinds = QMetaEnum::fromType<TileKind>();
    const QMetaEnum codes = QMetaEnum::fromType<TileCode>();
    QCOMPARE(kinds.keyCount(), TileCount);
    QCOMPARE(codes.keyCount(), TileCount);
    QCOMPARE(QMetaEnum::fromType<TileImage>().keyCount(), TileImageCount);
    for (int n = 0; n < TileCount; ++n) {
        // The enumerators must run 0, 1, 2 and so on without a gap, in both enums alike, so that
        // one number means the same tile as a kind and as a code.
        QCOMPARE(kinds.value(n), n);
        QCOMPARE(codes.value(n), n);
        QCOMPARE(kinds.key(n), codes.key(n)); // a kind and its code share a name
        // None at 0 is left out of the comparison of names.
        if (n > 0)
            QCOMPARE(QLatin1String(TileName(TileCode(n))), QLatin1String(codes.key(n)));
    }
}

void TestBoard::neighbours_data()
{
    // The cell next door in each direction, left, right, up, down; 0 past the edge. A row's
    // end is no way into the next row, nor the board's into a cell that is not there.
    QTest::addColumn<int>("n");
    QTest::addColumn<QList<int>>("expected");
    QTest::newRow("inside") << 100 << QList<int>{99, 101, 82, 118};
    QTest::newRow("top-left corner") << 1 << QList<int>{0, 2, 0, 19};
    QTest::newRow("top-right corner") << 18 << QList<int>{17, 0, 0, 36};
    QTest::newRow("bottom-left corner") << 271 << QList<int>{0, 272, 253, 0};
    QTest::newRow("bottom-right corner") << 288 << QList<int>{287, 0, 270, 0};
    // 19 - 1 is 18, a real cell but the end of the row above, so plain arithmetic would lead round
    // the edge. The next row checks the same for 36 + 1.
    QTest::newRow("left edge, not the row above's end") << 19 << QList<int>{0, 20, 1, 37};
    QTest::newRow("right edge, not the row below's start") << 36 << QList<int>{35, 0, 18, 54};
    QTest::newRow("top edge") << 5 << QList<int>{4, 6, 0, 23};
    QTest::newRow("the row above the bottom") << 270 << QList<int>{269, 0, 252, 288};
    QTest::newRow("bottom edge") << 280 << QList<int>{279, 281, 262, 0};
    // From here on the starting cell itself is off the board, and testing only the result would
    // not do: 0 + 1, 289 - 18 = 271, 300 - 18 = 282 and -16 + 18 = 2 are all cells of the board.
    QTest::newRow("the hidden template cell") << 0 << QList<int>{0, 0, 0, 0};
    QTest::newRow("past the last cell") << 289 << QList<int>{0, 0, 0, 0};
    QTest::newRow("a row below the board") << 300 << QList<int>{0, 0, 0, 0};
    QTest::newRow("a line above the board") << -16 << QList<int>{0, 0, 0, 0};
}

void TestBoard::neighbours()
{
    QFETCH(int, n);
    QFETCH(QList<int>, expected);
    QList<int> next;
    QList<bool> edges;
    for (int d = 0; d < 4; ++d) {
        next << Board::neighbour(n, d);
        // A corner is on two edges here: cell 1 on the left and the top one. edgeOf names just one
        // of them.
        edges << Board::onEdge(n, d);
    }
    QCOMPARE(next, expected);
    // On an edge exactly where the step leaves the board, for a cell of the board.
    for (int d = 0; d < 4; ++d)
        QCOMPARE(edges[d], Board::onBoard(n) && expected[d] == Board::OffTheBoard);
}

// No edge is -1 and not 0, because 0 is the direction left. Cells 37 and 54 are the two ends of
// the third row, 2 x 18 + 1 and 3 x 18.
void TestBoard::edgeOfACell_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("edge");
    QTest::newRow("inside") << 100 << -1;
    QTest::newRow("the row below the top") << 20 << -1;
    QTest::newRow("left column") << 37 << Dir::Left;
    QTest::newRow("right column") << 54 << Dir::Right;
    QTest::newRow("top row") << 5 << Dir::Up;
    QTest::newRow("bottom row") << 280 << Dir::Down;
    // A corner lies on its column's edge.
    QTest::newRow("top-left corner") << 1 << Dir::Left;
    QTest::newRow("top-right corner") << 18 << Dir::Right;
    QTest::newRow("bottom-left corner") << 271 << Dir::Left;
    QTest::newRow("bottom-right corner") << 288 << Dir::Right;
    QTest::newRow("no cell") << 0 << -1;
}

void TestBoard::edgeOfACell()
{
    QFETCH(int, n);
    QFETCH(int, edge);
    QCOMPARE(Board::edgeOf(n), edge);
}

// The guiless main makes no window system connection, so the test also runs on a machine without a
// display. The moc include has to follow the class, as the code it brings in needs the full
// definition.
QTEST_GUILESS_MAIN(TestBoard)
#include "tst_board.moc"
