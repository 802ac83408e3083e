#include "board.h"
#include "saveverdict.h"
#include "testsupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <deque>

using namespace glimbo;
using namespace glimbo::test;

class TestEditor : public QObject
{
    Q_OBJECT
private slots:
    void painting_data();
    void painting();
    void aDoorFacesTheEdgeItIsPaintedOn();
    void paintingFocusesTheFirstCellShowingPic1();
    void paintingThePlayerUsesTheCurrentFacing();
    void newClearsTheLevel();
    void newThenSaveWritesTheEmptyLevel();
    void saveNames_data();
    void saveNames();
    void saveTurnsThePlayerInCellOneToFaceRight();
    void cancelledCommandsChangeNothing();
    void dialogCommandsHoldTimer1WhileTheirDialogIsOpen_data();
    void dialogCommandsHoldTimer1WhileTheirDialogIsOpen();
    void failedSaveIsReported();
    void saveTellsWhatTheSolverFinds_data();
    void saveTellsWhatTheSolverFinds();
    void aNewerSaveOrAnEditEndsTheSearch();
    void loadReadsOverThePaintedBoard();
    void borderPictureGoesToEveryPiece();
    void randomObjects_data();
    void randomObjects();
    void randomDrawsReachEveryCell_data();
    void randomDrawsReachEveryCell();
};

void TestEditor::painting_data()
{
    // The number is cast to TileCode by the test; before and after are the characters that stand
    // for the cell's content.
    QTest::addColumn<int>("tile");
    QTest::addColumn<int>("cell");
    QTest::addColumn<char>("before");
    QTest::addColumn<char>("after");
    QTest::newRow("nothing selected") << 0 << 50 << '.' << '.';
    QTest::newRow("wall") << 3 << 50 << '.' << '#';
    QTest::newRow("over an item") << 13 << 50 << 'a' << 't';
    QTest::newRow("empty over a wall") << 2 << 50 << '#' << '.';
    // Corners lie on two edges, and the side column wins over the row: cell 1 gets the left door,
    // not the top one.
    QTest::newRow("door, top-left corner") << 12 << 1 << '.' << '[';
    // 271 = 15 × 18 + 1, the first cell of the sixteenth and last row.
    QTest::newRow("door, bottom-left corner") << 12 << 271 << '.' << '[';
    QTest::newRow("door, top-right corner") << 12 << 18 << '.' << ']';
    QTest::newRow("door, bottom-right corner") << 12 << 288 << '.' << ']';
    QTest::newRow("door, top row") << 12 << 10 << '.' << '^';
    QTest::newRow("door, bottom row") << 12 << 280 << '.' << '_';
    // 37 = 2 × 18 + 1 starts the third row. On the edge a door replaces the wall that was there,
    // unlike a door painted inside.
    QTest::newRow("door, left column") << 12 << 37 << '#' << '[';
    QTest::newRow("door, right column") << 12 << 54 << 'a' << ']';
    QTest::newRow("door inside, empty cell") << 12 << 100 << '.' << 'd';
    // Cell 100 is in the sixth row, tenth column, away from the edges. There the door doesn't
    // replace a wall.
    QTest::newRow("door inside over a wall") << 12 << 100 << '#' << '#';
}

void TestEditor::painting()
{
    QFETCH(int, tile);
    QFETCH(int, cell);
    QFETCH(char, before);
    QFETCH(char, after);
    CommandFixture f;
    // paint() takes a string, so the single character gets a terminating zero.
    const char b[] = {before, 0};
    paint(f.board, cell, b);
    f.editor.selectTile(TileCode(tile));
    f.editor.PaintCell(cell);
    f.editor.PaintCell(cell); // down, up and click: the runs after the first change nothing
    QCOMPARE(row(f.board, cell, 1), QString(QLatin1Char(after)));
}

void TestEditor::aDoorFacesTheEdgeItIsPaintedOn()
{
    // On every cell of an empty board: the left and right columns take their side's door,
    // corners too; the rest of the top and bottom rows theirs; inside, the palette's door.
    for (int n = 1; n <= Board::Cells; ++n) {
        // Cells count from 1 but columns and rows from 0, hence n - 1: cell 37 gives 36 % 18 = 0
        // and 36 / 18 = 2.
        const int column = (n - 1) % Board::Columns, r = (n - 1) / Board::Columns;
        // The columns are tested before the rows, which gives the four corners to the side doors.
        const char expected = column == 0 ? '[' : column == Board::Columns - 1 ? ']'
                            : r == 0      ? '^' : r == Board::Rows - 1      ? '_'
                                                                            : 'd';
        // A new board for each cell keeps the doors painted earlier out of the result.
        CommandFixture f;
        // A fresh board has the player in cell 1, which would make that one cell start out
        // different from the rest.
        f.board.SetCellImage(1, TileImage::None);
        f.editor.selectTile(TileCode::Door);
        f.editor.PaintCell(n);
        QVERIFY2(row(f.board, n, 1) == QString(QLatin1Char(expected)),
                 qPrintable(QStringLiteral("cell %1 shows %2").arg(n).arg(row(f.board, n, 1))));
    }
}

void TestEditor::paintingFocusesTheFirstCellShowingPic1()
{
    CommandFixture f;
    f.editor.selectTile(TileCode::Player);
    // Painted in falling order, 200 before 90, so the focus on cell 1 shows that the lowest cell
    // number counts and not the latest paint.
    f.editor.PaintCell(200);
    f.editor.PaintCell(90);
    QCOMPARE(f.board.kindAt(1), TileKind::Player);
    QCOMPARE(f.board.kindAt(90), TileKind::Player);
    QCOMPARE(f.board.kindAt(200), TileKind::Player);
    QCOMPARE(f.board.focusedCell(), 1);
    // Painting over the first player moves the focus to the next cell showing Pic1.
    f.editor.selectTile(TileCode::Wall);
    f.editor.PaintCell(1);
    QCOMPARE(f.board.focusedCell(), 90);
    // With nothing selected a click only gives the focus back.
    f.board.FocusCell(5);
    f.editor.selectTile(TileCode::None);
    f.editor.PaintCell(7);
    QCOMPARE(f.board.kindAt(7), TileKind::Empty);
    QCOMPARE(f.board.focusedCell(), 90);
    // The search goes on to the last cell.
    f.editor.selectTile(TileCode::Empty);
    // With 90 and 200 emptied, the player painted next in the last cell is the only cell showing
    // Pic1, so the search has to run the whole board to find it.
    f.editor.PaintCell(90);
    f.editor.PaintCell(200);
    f.editor.selectTile(TileCode::Player);
    f.editor.PaintCell(Board::Cells);
    QCOMPARE(f.board.focusedCell(), Board::Cells);
}

void TestEditor::paintingThePlayerUsesTheCurrentFacing()
{
    CommandFixture f;
    // This changes Pic1 only; the player already drawn in cell 1 keeps its old image.
    f.board.SetFacing(Dir::Left);
    f.editor.selectTile(TileCode::Player);
    f.editor.PaintCell(40);
    QCOMPARE(f.board.CellImage(40), MovePic(Dir::Left));
    // Cell 1 shows the old facing, not Pic1: the focus goes to the new player.
    QCOMPARE(f.board.focusedCell(), 40);
}

void TestEditor::newClearsTheLevel()
{
    CommandFixture f;
    // Filling the whole board first means that a cell New skipped would still show a wall.
    for (int n = 1; n <= Board::Cells; ++n)
        f.board.SetCellImage(n, TileImage::Wall);
    paint(f.board, 1, "##tta");
    f.board.SetFacing(Dir::Down);
    f.board.setBorderPath(QStringLiteral("/x.bmp"));
    QImage picture(2, 2, QImage::Format_RGB32);
    f.board.setBorderPicture(picture);
    f.counters.setAmmo(9);
    f.board.FocusCell(3);
    f.editor.newLevel();
    // Every cell is cleared, the last one too, and the player stands in cell 1.
    QCOMPARE(rows(f.board).join(QString()), QStringLiteral("E") + QString(Board::Cells - 1, '.'));
    QCOMPARE(f.board.Pic1(), MovePic(Dir::Right));
    QCOMPARE(f.editor.selectedTile(), TileCode::Wall);
    QVERIFY(f.board.borderPath().isEmpty());
    QVERIFY(f.board.borderPicture().isNull());
    // New clears the level but leaves the counters and the focused cell as they were.
    QCOMPARE(f.counters.ammo(), 9.0);
    QCOMPARE(f.board.focusedCell(), 3);
    // Right after New a click paints a wall.
    f.editor.PaintCell(20);
    QCOMPARE(f.board.kindAt(20), TileKind::Wall);
}

void TestEditor::newThenSaveWritesTheEmptyLevel()
{
    CommandFixture f;
    paint(f.board, 30, "ttt");
    f.editor.newLevel();
    // The name is given without an extension, so the file to read back is fresh.lev.
    f.answer({f.dir.file(QStringLiteral("fresh"))});
    f.commands.save();
    const QByteArray saved = f.dir.read(QStringLiteral("fresh.lev"));
    QCOMPARE(saved.size(), 866);
    // The first argument of simpleLevel is the player's cell: New leaves the player in cell 1.
    QCOMPARE(saved, simpleLevel(1, 0));
}

void TestEditor::saveNames_data()
{
    // chosen is the name the dialog returns, written the file that must hold the level afterwards.
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    QTest::newRow("typed without extension") << QStringLiteral("hall") << QStringLiteral("hall.lev");
    QTest::newRow("existing hall.lev is replaced, not doubled") << QStringLiteral("hall.lev") << QStringLiteral("hall.lev");
    // The extension is recognised whatever its case, so no second one is added. The test expects
    // HALL.LEV to stand beside hall.lev, which takes a file system that tells the two apart.
    QTest::newRow("capital extension") << QStringLiteral("HALL.LEV") << QStringLiteral("HALL.LEV");
    // Another extension counts as part of the name: .lev is added after it and doesn't replace it.
    QTest::newRow("other extension") << QStringLiteral("hall.txt") << QStringLiteral("hall.txt.lev");
}

void TestEditor::saveNames()
{
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    CommandFixture f;
    // hall.lev exists in every row, so a save under any other name must leave two files, and one
    // under this name still only one.
    f.dir.write(QStringLiteral("hall.lev"), "old");
    f.answer({f.dir.file(chosen)});
    f.commands.save();
    QCOMPARE(f.dir.read(written), f.level.levelBytes());
    QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files).size(), written == "hall.lev" ? 1 : 2);
    // No message means that the save succeeded and that replacing the old file was not commented
    // on either.
    QVERIFY(f.prompter.messages.isEmpty());
}

void TestEditor::saveTurnsThePlayerInCellOneToFaceRight()
{
    CommandFixture f;
    f.board.SetFacing(Dir::Left);
    // Cell 1 has to show Pic1 for Save to turn it; setting the facing alone would leave the old
    // image there.
    f.board.SetCellImage(1, f.board.Pic1());
    f.commands.save(); // cancelled, but the player is turned all the same
    QCOMPARE(f.board.CellImage(1), MovePic(Dir::Right));
    // A cell 1 that shows another facing than Pic1 keeps it.
    f.board.SetCellImage(1, MovePic(Dir::Up));
    f.commands.save();
    QCOMPARE(f.board.CellImage(1), MovePic(Dir::Up));
}

void TestEditor::cancelledCommandsChangeNothing()
{
    CommandFixture f;
    paint(f.board, 2, "#a");
    f.board.setBorderPath(QStringLiteral("/keep.bmp"));
    QImage picture(2, 2, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so it is filled before it is used in a comparison.
    picture.fill(Qt::green);
    f.board.setBorderPicture(picture);
    const QStringList before = rows(f.board);
    f.commands.save();
    f.commands.load();
    f.commands.chooseBorder();
    QCOMPARE(rows(f.board), before);
    QCOMPARE(f.board.borderPath(), QStringLiteral("/keep.bmp"));
    QCOMPARE(f.board.borderPicture(), picture);
    QVERIFY(QDir(f.dir.path()).entryList(QDir::Files).isEmpty());
    // Three requests show that each command did open its dialog and was cancelled there, rather
    // than doing nothing at all.
    QCOMPARE(f.dialogs.requests.size(), 3);
    QVERIFY(f.focus.running());
}

void TestEditor::dialogCommandsHoldTimer1WhileTheirDialogIsOpen_data()
{
    // The focus timer would pull the keyboard out of the dialog: it is off while the dialog is
    // open, and on again afterwards, whatever the user did there.
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("choose");
    // Four commands, each cancelled and each with a file chosen, make eight rows. "..." stands for
    // choosing the border picture.
    for (const char *command : {"Save", "Load", "...", "Install Game Pack"}) {
        QTest::addRow("%s, cancelled", command) << QString::fromLatin1(command) << false;
        QTest::addRow("%s, a file chosen", command) << QString::fromLatin1(command) << true;
    }
}

void TestEditor::dialogCommandsHoldTimer1WhileTheirDialogIsOpen()
{
    QFETCH(QString, command);
    QFETCH(bool, choose);
    CommandFixture f;
    f.dir.write(QStringLiteral("from/Q.pak"), "one\r\n");
    f.dir.write(QStringLiteral("from/Level1.lev"), simpleLevel(2, 18));
    QList<bool> runningWhileOpen;
    // The commands return only after their dialog has closed, so the timer is sampled from inside
    // the dialog's run.
    f.dialogs.onRun = [&] { runningWhileOpen << f.focus.running(); };
    // The border command is given a level file too. That it is no picture doesn't matter here, as
    // only the timer is looked at.
    if (choose)
        f.answer({f.dir.file(command == QLatin1String("Install Game Pack")
                                 ? QStringLiteral("from/Q.pak")
                                 : QStringLiteral("from/Level1.lev"))});
    if (command == QLatin1String("Save"))
        f.commands.save();
    else if (command == QLatin1String("Load"))
        f.commands.load();
    else if (command == QLatin1String("..."))
        f.commands.chooseBorder();
    else
        f.installer.install();
    // The list must hold exactly one false: one dialog was opened, and the timer was off during
    // it.
    QCOMPARE(runningWhileOpen, QList<bool>{false});
    QVERIFY(f.focus.running());
}

void TestEditor::failedSaveIsReported()
{
    CommandFixture f;
    // The folder doesn't exist, so the file can't be opened for writing.
    f.answer({f.dir.file(QStringLiteral("no/such/folder/x.lev"))});
    f.commands.save();
    QCOMPARE(f.prompter.messages.size(), 1);
    QVERIFY(f.prompter.messages[0].contains(QStringLiteral("x.lev")));
    // The timer must come back after a failed save as well, not just after a good one.
    QVERIFY(f.focus.running());
}

namespace {

// A field of skulls that takes the solver many seconds: a bullet could clear any row of them.
const QStringList SlowLevel{"###############D##", "#ttttttttttttttt##", "#t.tptttttttttta##",
                            "#Ptttttttttttttt##"};

// Loads a drawn level into the editor, as Load does, and saves it as `name`.
void loadAndSave(CommandFixture &f, const QStringList &rows, const QString &name)
{
    f.load(drawnLevel(rows, QLatin1Char('#')));
    f.answer({f.dir.file(name)});
    QVERIFY(f.game.saveLevel());
}

} // namespace

void TestEditor::saveTellsWhatTheSolverFinds_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("told");
    QTest::newRow("won") << QStringList{"", "#P..D"} << "Saved: it can be won in 3 actions";
    QTest::newRow("lost") << QStringList{"", "#P" + QString(12, QLatin1Char('t')) + "D"}
                          << "Saved, but it cannot be won: every way to a door costs the last "
                             "life";
    QTest::newRow("walled in") << QStringList{"", "#P#D"}
                               << "Saved, but it cannot be won: the player is walled in";
    QTest::newRow("longer than the maker waits") << SlowLevel << "Saved; not decided";
}

void TestEditor::saveTellsWhatTheSolverFinds()
{
    QFETCH(QStringList, rows);
    QFETCH(QString, told);
    CommandFixture f;
    QElapsedTimer clock;
    clock.start();
    loadAndSave(f, rows, QStringLiteral("made.lev"));
    // The save is done, the keys work and the next step can begin: the search goes on by
    // itself, and is told when it is done.
    const qint64 saveTook = clock.elapsed();
    QVERIFY2(saveTook < 1000, qPrintable(QString::number(saveTook)));
    QVERIFY(f.focus.running());
    QVERIFY(QFile::exists(f.dir.file(QStringLiteral("made.lev"))));
    QTRY_COMPARE_WITH_TIMEOUT(f.shown, QStringList{told}, 20000);
    if (told == QLatin1String("Saved; not decided"))
        QVERIFY2(clock.elapsed() >= SaveVerdict::PatienceMs, qPrintable(QString::number(clock.elapsed())));
}

void TestEditor::aNewerSaveOrAnEditEndsTheSearch()
{
    CommandFixture f;
    // Saved again before the first search ends: only the level saved last is told of.
    loadAndSave(f, SlowLevel, QStringLiteral("first.lev"));
    loadAndSave(f, {"", "#P.D"}, QStringLiteral("second.lev"));
    QTRY_COMPARE_WITH_TIMEOUT(f.shown, QStringList{"Saved: it can be won in 2 actions"}, 20000);
    // Painted after the save: what the search would find is of a level no longer on the board.
    loadAndSave(f, SlowLevel, QStringLiteral("third.lev"));
    f.editor.selectTile(TileCode::Wall);
    f.game.paintCell(40);
    // Past the time the search is given and a margin, nothing more was told.
    QTest::qWait(SaveVerdict::PatienceMs + 1500);
    QCOMPARE(f.shown, QStringList{"Saved: it can be won in 2 actions"});
}

void TestEditor::loadReadsOverThePaintedBoard()
{
    CommandFixture f;
    QByteArray level = simpleLevel(40, 18);
    // Line 2 holds no tile code: cell 2 keeps what the editor painted there.
    level.replace(3, 3, "x\r\n");
    f.dir.write(QStringLiteral("a.lev"), level);
    // Cells 2 and 3 are both painted, but only cell 2 lacks a code in the file: cell 3 is
    // overwritten, and so is the player in cell 1, which gives ".t.".
    paint(f.board, 2, "tt");
    f.counters.setAmmo(12);
    f.state.setRunningLevel(3);
    // The timer is off before the command, so finding it on afterwards shows that Load starts it
    // and doesn't merely restore what it found.
    f.focus.stop();
    f.answer({f.dir.file(QStringLiteral("a.lev"))});
    f.commands.load();
    QCOMPARE(row(f.board, 1, 3), QStringLiteral(".t."));
    QCOMPARE(f.board.kindAt(40), TileKind::Player);
    QCOMPARE(f.counters.ammo(), 12.0);
    QCOMPARE(f.state.runningLevel(), 0); // the door of an editor's level leads nowhere
    QVERIFY(f.focus.running());
}

void TestEditor::borderPictureGoesToEveryPiece()
{
    CommandFixture f;
    QImage picture(10, 4, QImage::Format_RGB32);
    picture.fill(Qt::darkYellow);
    // Qt's own GIF support only reads, so the first save may fail and the second then writes BMP
    // data under the .gif name. The border must load in either case, which means by the file's
    // content and not by its extension.
    QVERIFY(picture.save(f.dir.file(QStringLiteral("wood.gif")), "GIF") ||
            picture.save(f.dir.file(QStringLiteral("wood.gif")), "BMP"));
    f.answer({f.dir.file(QStringLiteral("wood.gif"))});
    f.commands.chooseBorder();
    QCOMPARE(f.board.borderPicture().size(), QSize(10, 4));
    QCOMPARE(f.board.borderPath(), f.dir.file(QStringLiteral("wood.gif")));
    // A file that is no picture leaves the border, but its path is taken.
    f.dir.write(QStringLiteral("notes.bmp"), "text");
    f.answer({f.dir.file(QStringLiteral("notes.bmp"))});
    f.commands.chooseBorder();
    // The old 10 × 4 picture stays while the path already names the new file, so the two need not
    // belong together.
    QCOMPARE(f.board.borderPicture().size(), QSize(10, 4));
    QCOMPARE(f.board.borderPath(), f.dir.file(QStringLiteral("notes.bmp")));
}

void TestEditor::randomObjects_data()
{
    QTest::addColumn<QString>("board"); // the first 18 cells before the press
    QTest::addColumn<QList<int>>("cells"); // cells drawn, seven a pass
    QTest::addColumn<QString>("after");
    // A pass places its seven objects in a fixed order, shown as m, g, l, h, t, a, p, with one
    // cell drawn for each.
    QTest::newRow("one pass, all free")
        << QStringLiteral("..................") << QList<int>{1, 2, 3, 4, 5, 6, 7} << QStringLiteral("mglhtap...........");
    // Both m and g draw cell 9. The one placed first keeps it and the other is dropped without a
    // new draw, so cells 1 and 2 stay empty and only six objects appear.
    QTest::newRow("shared cell goes to the lower position")
        << QStringLiteral("..................") << QList<int>{9, 9, 3, 4, 5, 6, 7} << QStringLiteral("..lhtap.m.........");
    // Cells 1 to 4 are taken, so m, g, l and h are lost; t, a and p land in cells 5 to 7.
    QTest::newRow("nothing is replaced")
        << QStringLiteral("E#[a..............") << QList<int>{1, 2, 3, 4, 5, 6, 7} << QStringLiteral("E#[atap...........");
    // The third pass puts m, g, l and h in cells 15 to 18, then draws the occupied cells 1 to 3
    // for the rest: 18 of the 21 objects are placed.
    QTest::newRow("three passes, at most 21")
        << QStringLiteral("..................")
        << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 1, 2, 3}
        << QStringLiteral("mglhtapmglhtapmglh");
}

void TestEditor::randomObjects()
{
    QFETCH(QString, board);
    QFETCH(QList<int>, cells);
    CommandFixture f;
    f.board.SetCellImage(1, TileImage::None);
    paint(f.board, 1, board.toLatin1().constData());
    RandomObjects random(f.board, drawsOfCells(cells));
    // Each pass uses up seven draws, so the row with 21 cells asks for three passes and the others
    // for one.
    random.PlaceRandomObjects(cells.size() > 7 ? 3 : 1);
    QTEST(row(f.board, 1, 18), "after");
    // The second row must stay empty, as no draw names a cell beyond 18.
    QCOMPARE(row(f.board, 19, 18), QString(18, QLatin1Char('.')));
}

void TestEditor::randomDrawsReachEveryCell_data()
{
    // A draw r in [0, 1) stands for the cell ⌊r × 288⌋ + 1: the first and the last cell can be
    // drawn like any other.
    QTest::addColumn<double>("draw");
    QTest::addColumn<int>("cell");
    QTest::newRow("0 is cell 1") << 0.0 << 1;
    // The largest double below 1/288 must still come down to 0 before the 1 is added.
    QTest::newRow("just below 1/288 is cell 1") << std::nextafter(1.0 / 288, 0.0) << 1;
    QTest::newRow("1/288 is cell 2") << 1.0 / 288 << 2;
    // 0.5 × 288 = 144, and 144 + 1 = 145.
    QTest::newRow("one half is cell 145") << 0.5 << 145;
    QTest::newRow("287/288 is cell 288") << 287.0 / 288 << 288;
    // The largest possible draw has to end in cell 288 and not in 289, which is off the board.
    QTest::newRow("just below 1 is cell 288") << std::nextafter(1.0, 0.0) << 288;
}

void TestEditor::randomDrawsReachEveryCell()
{
    QFETCH(double, draw);
    QFETCH(int, cell);
    CommandFixture f;
    // Nothing is placed on an occupied cell, so the player must leave cell 1 for the rows that
    // draw it.
    f.board.SetCellImage(1, TileImage::None);
    // The first of the seven draws places the magic; the six after it all draw 0.
    RandomObjects random(f.board, drawsFrom({draw}));
    // The six draws of 0 all name cell 1. If the magic is there it keeps the cell; otherwise the
    // next object takes it. Either way the magic stays where it was drawn.
    random.PlaceRandomObjects(1);
    QCOMPARE(f.board.CellImage(cell), TileImage::Magic);
    // Counting over the whole board shows that the magic was placed once and not also somewhere
    // else.
    int placed = 0;
    for (int n = 1; n <= Board::Cells; ++n)
        placed += f.board.kindAt(n) == TileKind::Magic;
    QCOMPARE(placed, 1);
}

QTEST_MAIN(TestEditor)
#include "tst_editor.moc"
