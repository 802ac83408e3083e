#include "board.h"
#include "testsupport.h"

#include <QFileInfo>
#include <QImage>
#include <QTest>

using namespace glimbo;
using namespace glimbo::test;

namespace {

// One row without pieces, as rows() returns it: a dot for each of the 18 columns. top() compares
// the lower rows with it, and the tables use it as the default second row.
constexpr char Empty18[] = "..................";

// The pack the tests' New Game starts: level one has a wall, the player and, two steps to its
// right, a door; walking through it reads level two.
QStringList levelOne()
{
    // Shown on the board this row reads "#E.^": the text form for level files writes P and D where
    // the board's text has E and ^.
    return {QStringLiteral("#P.D")};
}

// The wall directly left of the player gives playBetweenCommandsIsOneStep a refused step to the
// left and a free one to the right.
QStringList levelTwo()
{
    return {QStringLiteral("..#P")};
}

struct Fixture : GameFixture
{
    EditorActions &actions = GameParts::editorActions(game);
    LevelHistory &history = GameParts::history(game);

    Fixture()
    {
        // The three lists run in parallel: pack name, level names, level contents. Level "one" is
        // therefore entry 0 of the New Game menu, and its door leads to "two".
        dir.addPack(QStringLiteral("P"), {"one", "two"},
                    {drawnLevel(levelOne()), drawnLevel(levelTwo())});
        dir.write(QStringLiteral("a.lev"), drawnLevel({"#.P", "..t"}));
        // Ends after line 100: the cells up to there are read, the rest keep what they show.
        dir.write(QStringLiteral("short.lev"), joined(lineList(drawnLevel({".P#"})).mid(0, 100)));
        // A real image file is needed here, because borderSteps expects a non-null picture after
        // the border is chosen.
        QImage picture(6, 6, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        picture.save(dir.file(QStringLiteral("wood.bmp")), "BMP");
        // Started last, when the pack and the files are already in place. The board then holds a
        // player in cell 1, which tests that skip setUp() rely on.
        start();
    }
    // A press of a board cell: PaintCell on the button going down, coming up and the click.
    void press(int n)
    {
        // Three calls must still make one step: the tables expect "paint 1 cell" after a press,
        // and one Undo has to take it back.
        actions.paintCell(n);
        actions.paintCell(n);
        actions.paintCell(n);
    }
    // The first two rows, where every board of these tests lies; the rest must stay empty.
    QString top() const
    {
        // Returns the two rows joined by '|'. If a lower row holds something, it returns a message
        // naming that row instead, so the caller's QCOMPARE fails and prints where the stray piece
        // is.
        const QStringList all = rows(board);
        for (int r = 2; r < Board::Rows; ++r)
            if (all[r] != QLatin1String(Empty18))
                return QStringLiteral("row %1 is %2").arg(r + 1).arg(all[r]);
        return all[0] + QLatin1Char('|') + all[1];
    }
    // Clears the board and paints the first two rows; the history starts there.
    void setUp(const QString &top)
    {
        // Clears every cell first, including the player the game started with; otherwise a `top`
        // that puts the player elsewhere would leave a second one behind.
        for (int n = 1; n <= Board::Cells; ++n)
            board.SetCellImage(n, TileImage::None);
        paint(board, 1, top.toLatin1().constData());
        // Must follow the painting. The board as it is now becomes the state that the last Undo
        // returns to, and canUndo() is false until something changes.
        history.reset();
    }
    void walk(Key key, int steps)
    {
        // The player's cell is read again for each step, since the step before may have moved the
        // player or read another level.
        for (int i = 0; i < steps; ++i)
            moves.keyDown(board.PlayerCell(), key);
    }
    void newGame(int entry)
    {
        // The menu is prepared before the click because `entry` is a position in it; 0 is the
        // first level of the pack.
        packs.prepareNewGameMenu();
        progression.levelEntryClicked(entry);
    }

    // What the tests do, by the name the tables give it.
    void run(const QString &command)
    {
        if (command == QLatin1String("paint wall on 3")) {
            editor.selectTile(TileCode::Wall);
            press(3);
        } else if (command == QLatin1String("paint player on 20")) {
            editor.selectTile(TileCode::Player);
            press(20);
        } else if (command == QLatin1String("paint door on 4")) {
            editor.selectTile(TileCode::Door);
            press(4);
        } else if (command == QLatin1String("press with nothing selected")) {
            editor.selectTile(TileCode::None);
            press(5);
        } else if (command == QLatin1String("New")) {
            actions.newLevel();
        } else if (command == QLatin1String("Load")) {
            dialogs.choose({dir.file(QStringLiteral("a.lev"))});
            actions.load();
        } else if (command == QLatin1String("Load a file that ends early")) {
            dialogs.choose({dir.file(QStringLiteral("short.lev"))});
            actions.load();
        } else if (command == QLatin1String("Load cancelled")) {
            dialogs.cancel();
            actions.load();
        } else if (command == QLatin1String("Random Objects")) {
            draws = drawsOfCells({5, 6, 7, 8, 9, 10, 11});
            actions.placeRandomObjects();
        } else if (command == QLatin1String("...")) {
            dialogs.choose({dir.file(QStringLiteral("wood.bmp"))});
            actions.chooseBorder();
        } else if (command == QLatin1String("type in the border field")) {
            actions.editBorderPath(QStringLiteral("/p"));
            actions.editBorderPath(QStringLiteral("/pi"));
            actions.editBorderPath(QStringLiteral("/pic.gif"));
            actions.endBorderEdit();
        } else if (command == QLatin1String("Save")) {
            dialogs.choose({dir.file(QStringLiteral("saved"))});
            actions.save();
        } else if (command == QLatin1String("Save cancelled")) {
            dialogs.cancel();
            actions.save();
        } else if (command == QLatin1String("Save that fails")) {
            dialogs.choose({dir.file(QStringLiteral("no/such/folder/x"))});
            actions.save();
        } else if (command == QLatin1String("walk right")) {
            walk(Key::Right, 1);
        } else if (command == QLatin1String("walk right twice")) {
            walk(Key::Right, 2);
        } else if (command == QLatin1String("walk left and back")) {
            walk(Key::Left, 1);
            walk(Key::Right, 1);
        } else if (command == QLatin1String("walk right and back")) {
            walk(Key::Right, 1);
            walk(Key::Left, 1);
        } else if (command == QLatin1String("fire")) {
            counters.givePistol();
            counters.setAmmo(1);
            moves.keyDown(board.PlayerCell(), Key::Ctrl);
            while (flights.bulletFlying())
                flights.bulletTick();
        } else if (command == QLatin1String("throw")) {
            counters.setGrenades(1);
            moves.keyDown(board.PlayerCell(), Key::Shift);
            while (flights.grenadeFlying())
                flights.grenadeTick();
        } else if (command == QLatin1String("New Game")) {
            newGame(0);
        } else if (command == QLatin1String("lives run out")) {
            counters.setLives(0);
        } else if (command == QLatin1String("Undo")) {
            actions.undo();
        } else if (command == QLatin1String("Redo")) {
            actions.redo();
        } else {
            qFatal("no command %s", qPrintable(command));
        }
    }
};

} // namespace

class TestHistory : public QObject
{
    Q_OBJECT
private slots:
    void steps_data();
    void steps();
    void borderSteps_data();
    void borderSteps();
    void stepsThatChangeNothingAreNone_data();
    void stepsThatChangeNothingAreNone();
    void playBetweenCommandsIsOneStep();
    void playAfterACommandIsAStepOfItsOwn_data();
    void playAfterACommandIsAStepOfItsOwn();
    void playIsAStepOnlyWhereItChangedTheLevel_data();
    void playIsAStepOnlyWhereItChangedTheLevel();
    void undoLeavesCountersPackAndCaption();
    void aNewStepClearsTheRedoSide_data();
    void aNewStepClearsTheRedoSide();
    void oneStepPerTimeTheBorderFieldHasTheFocus();
    void saveIsNoStep();
    void undoStopsAShotInFlight_data();
    void undoStopsAShotInFlight();
    void theOldestStepsGoPastTheLimit();
    void bigBorderPicturesAreKeptReduced();
    void unsavedPainting_data();
    void unsavedPainting();
    void closing_data();
    void closing();
};

void TestHistory::steps_data()
{
    // Each command on a board whose first two rows are `before`: it leaves `after`, Undo brings
    // back `before` and Redo `after` again.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("undoText");
    // Pads both rows with dots to 18 cells and joins them as top() does: board("E.a") gives "E.a",
    // 15 dots, '|' and 18 dots. A row longer than 18 would not fit the format.
    const auto board = [](const char *first, const char *second = Empty18) {
        return QString::fromLatin1(first) + QString(18 - int(qstrlen(first)), '.') + '|'
            + QString::fromLatin1(second) + QString(18 - int(qstrlen(second)), '.');
    };
    QTest::newRow("paint") << board("E.a") << "paint wall on 3" << board("E.#") << "paint 1 cell";
    QTest::newRow("paint the player") << board("E") << "paint player on 20"
                                      << board("E", ".E") << "paint 1 cell";
    QTest::newRow("paint a door on the top row")
        << board("E") << "paint door on 4" << board("E..^") << "paint 1 cell";
    // New leaves only a player in cell 1, wherever the player stood before; here it was in cell 2.
    QTest::newRow("New") << board("#E.t", "h") << "New" << board("E") << "New";
    QTest::newRow("Load") << board("Ehh", "hhh") << "Load" << board("#.E", "..t")
                          << "load a.lev";
    // The draws cover cells 5 to 11, but cell 5 holds a wall. The wall stays and the six objects
    // g, l, h, t, a and p fill cells 6 to 11.
    QTest::newRow("Random Objects")
        << board("E...#") << "Random Objects" << board("E...#glhtap") << "Random Objects";
    // Two key presses, the second onto the object in cell 3, are still one step: a single Undo
    // returns the player to cell 1 and the object to cell 3.
    QTest::newRow("walk") << board("E.a") << "walk right twice" << board("..E")
                          << "play";
    // The bullet clears the burger in cell 3 and the wall in cell 5 remains.
    QTest::newRow("shot blasting a burger")
        << board("E.h.#") << "fire" << board("E...#") << "play";
    // Only the wall in cell 4 goes; the object right behind it in cell 5 survives, and Undo must
    // put the wall back in front of it.
    QTest::newRow("grenade blowing a wall")
        << board("E..#a") << "throw" << board("E...a") << "play";
    QTest::newRow("New Game reads a level over the painting")
        << board("E#a", "ttt") << "New Game" << board("#E.^") << "play";
    // The level was painted here and comes from no pack, so setting the lives to 0 leaves an empty
    // board with the player in cell 1.
    QTest::newRow("lives rule on a level of no pack clears the board")
        << board(".E#a") << "lives run out" << board("E") << "play";
}

void TestHistory::steps()
{
    QFETCH(QString, before);
    QFETCH(QString, command);
    QFETCH(QString, after);
    Fixture f;
    f.setUp(before);
    QCOMPARE(f.top(), before);
    // Guards the precondition: if setUp() left a step behind, the check after Undo that nothing
    // more can be undone would mean nothing.
    QVERIFY(!f.history.canUndo());
    f.run(command);
    QCOMPARE(f.top(), after);
    QVERIFY(f.history.canUndo());
    // Compares with the `undoText` column of the current row. Redo later has to offer the same
    // text, because a step keeps its name on whichever side it lies.
    QTEST(f.history.undoText(), "undoText");
    QVERIFY(!f.history.canRedo());

    f.actions.undo();
    QCOMPARE(f.top(), before);
    // One Undo must use up the whole command. A command recorded as two steps would fail here even
    // if the board looked right.
    QVERIFY(!f.history.canUndo());
    QVERIFY(f.history.canRedo());
    QTEST(f.history.redoText(), "undoText");
    // The keys go to the player of the level put back.
    if (const int player = f.board.PlayerCell())
        QCOMPARE(f.board.focusedCell(), player);

    f.actions.redo();
    QCOMPARE(f.top(), after);
    QVERIFY(!f.history.canRedo());
    QTEST(f.history.undoText(), "undoText");
}

void TestHistory::borderSteps_data()
{
    // The border picture and its path are part of what a step puts back.
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("pictureBefore"); // a picture shown before the command
    QTest::addColumn<QString>("pathAfter");   // relative to the program folder, or absolute
    QTest::addColumn<bool>("pictureAfter");
    QTest::addColumn<QString>("undoText");
    // Starts without a picture, so Undo has to take the new one away again, not merely swap it.
    QTest::newRow("...") << "..." << false << "wood.bmp" << true << "border picture";
    // Typing changes the path alone. The picture on show stays through the edit, the Undo and the
    // Redo.
    QTest::newRow("typing in the field")
        << "type in the border field" << true << "/pic.gif" << true << "edit border path";
    QTest::newRow("New") << "New" << true << "" << false << "New";
}

void TestHistory::borderSteps()
{
    QFETCH(QString, command);
    QFETCH(bool, pictureBefore);
    QFETCH(QString, pathAfter);
    QFETCH(bool, pictureAfter);
    Fixture f;
    QImage before(4, 4, QImage::Format_RGB32);
    before.fill(Qt::magenta);
    if (pictureBefore)
        f.board.setBorderPicture(before);
    f.board.setBorderPath(QStringLiteral("/old.jpg"));
    // The reset comes after both picture and path are set, so "/old.jpg" is what Undo returns to
    // and not the empty path of a new game.
    f.history.reset();

    f.run(command);
    // An absolute or empty path is compared as written; a bare name such as "wood.bmp" is first
    // resolved in the fixture's folder, where the dialog chose it.
    const QString path = pathAfter.startsWith('/') || pathAfter.isEmpty()
        ? pathAfter
        : f.dir.file(pathAfter);
    QCOMPARE(f.board.borderPath(), path);
    QCOMPARE(f.board.borderPicture().isNull(), !pictureAfter);
    // Kept from before the Undo, so that the picture Redo brings back can be compared with the one
    // the command really showed.
    const QImage shown = f.board.borderPicture();
    QTEST(f.history.undoText(), "undoText");

    f.actions.undo();
    QCOMPARE(f.board.borderPath(), QStringLiteral("/old.jpg"));
    QCOMPARE(f.board.borderPicture().isNull(), !pictureBefore);
    if (pictureBefore)
        QCOMPARE(f.board.borderPicture(), before);
    f.actions.redo();
    QCOMPARE(f.board.borderPath(), path);
    QCOMPARE(f.board.borderPicture(), shown);
}

void TestHistory::stepsThatChangeNothingAreNone_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("a press with nothing selected") << "press with nothing selected";
    QTest::newRow("a wall painted over a wall") << "paint wall on 3";
    QTest::newRow("Load cancelled") << "Load cancelled";
    QTest::newRow("Random Objects on a full board") << "Random Objects";
    QTest::newRow("a refused step") << "walk right";
}

void TestHistory::stepsThatChangeNothingAreNone()
{
    QFETCH(QString, command);
    Fixture f;
    // Walls in cells 2 and up, with the player left in cell 1, make each command idle: cell 3 is a
    // wall already, no cell is free for an object, and the step to the right is blocked.
    for (int n = 2; n <= Board::Cells; ++n)
        f.board.SetCellImage(n, TileImage::Wall);
    f.history.reset();
    f.run(command);
    QVERIFY(!f.history.canUndo());
    // Checked besides canUndo(), so that neither the offer nor the recorded count may show a step.
    QCOMPARE(f.history.undoSteps(), 0);
}

void TestHistory::playBetweenCommandsIsOneStep()
{
    // Test-playing a painted level of a pack: walking, a pick-up, a shot, a door to the next
    // level and a step there. One Undo brings back the board as it was painted.
    Fixture f;
    f.newGame(0);
    // The object goes into cell 6, beyond the door in cell 4, so the walk never reaches it and it
    // marks the painted board apart from the level as read.
    f.editor.selectTile(TileCode::Health);
    f.press(6);
    const QString painted = f.top();
    QCOMPARE(painted, QStringLiteral("#E.^.h............|") + Empty18);

    f.walk(Key::Left, 1); // a wall: only the facing turns
    f.counters.givePistol();
    f.counters.setAmmo(1);
    // Moves the player from cell 2 to 3, next to the door. The play is already offered for Undo
    // although no command has closed it yet.
    f.walk(Key::Right, 1);
    QVERIFY(f.history.canUndo());
    QCOMPARE(f.history.undoText(), QStringLiteral("play"));
    f.walk(Key::Right, 1); // the door: level two
    QCOMPARE(f.top(), QStringLiteral("..#E..............|") + Empty18);
    f.walk(Key::Left, 1); // a wall: only the facing turns
    f.walk(Key::Right, 1);
    QCOMPARE(f.top(), QStringLiteral("..#.E.............|") + Empty18);

    f.actions.undo();
    QCOMPARE(f.top(), painted);
    QVERIFY(f.history.canUndo());
    QCOMPARE(f.history.undoText(), QStringLiteral("paint 1 cell"));
    // The second Undo removes only the painted object. The level that New Game read stays, since
    // that play came before the painting and is a step of its own.
    f.actions.undo();
    QCOMPARE(f.top(), QStringLiteral("#E.^..............|") + Empty18);
    // Two Redo calls repeat the painting and then the whole play, landing on the last board of
    // level two without passing through the door again.
    f.actions.redo();
    f.actions.redo();
    QCOMPARE(f.top(), QStringLiteral("..#.E.............|") + Empty18);
}

void TestHistory::playAfterACommandIsAStepOfItsOwn_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<Key>("walk"); // a step the figure can take after it
    for (const char *command : {"New", "Load", "Load cancelled", "Save", "Save cancelled",
                                "Save that fails", "...", "Random Objects", "paint wall on 3",
                                "type in the border field"})
        QTest::newRow(command) << QString::fromLatin1(command) << Key::Right;
    // Its figure stands in cell 2, in front of a wall.
    QTest::newRow("Load a file that ends early") << "Load a file that ends early" << Key::Left;
}

void TestHistory::playAfterACommandIsAStepOfItsOwn()
{
    // A command of the editor ends its step: a walk after it is play, which one Undo takes
    // back, leaving the command's work (and its step, if it made one) as it was.
    QFETCH(QString, command);
    Fixture f;
    f.setUp(QStringLiteral("E.a"));
    f.run(command);
    const QString afterCommand = f.top();
    const QString commandStep = f.history.canUndo() ? f.history.undoText() : QString();
    QFETCH(Key, walk);
    f.walk(walk, 1);
    QVERIFY(f.top() != afterCommand);
    QVERIFY(f.history.canUndo());
    QCOMPARE(f.history.undoText(), QStringLiteral("play"));
    f.actions.undo();
    QCOMPARE(f.top(), afterCommand);
    QCOMPARE(f.history.canUndo() ? f.history.undoText() : QString(), commandStep);
}

void TestHistory::playIsAStepOnlyWhereItChangedTheLevel_data()
{
    // Play on row 0, `before`, after a trap was painted on cell 30 and a path typed and
    // undone: row 0 is then `after`, and the play is a step of its own or none at all.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("step");
    QTest::newRow("a bullet over empty cells to the edge") << "E" << "fire" << "E" << false;
    QTest::newRow("a bullet over empty cells to a wall") << "E...#" << "fire" << "E...#"
                                                         << false;
    QTest::newRow("a grenade over empty cells to the edge") << "E" << "throw" << "E" << false;
    QTest::newRow("a walk there and back") << "..E" << "walk left and back" << "..E" << false;
    QTest::newRow("a walk back facing the other way") << "E" << "walk right and back" << "W"
                                                      << true;
    QTest::newRow("a pick-up on a walk there and back")
        << ".aE" << "walk left and back" << "..E" << true;
    QTest::newRow("a bullet blasting an item") << "E.h" << "fire" << "E.." << true;
    QTest::newRow("a grenade blowing a wall away") << "E..#" << "throw" << "E..." << true;
}

void TestHistory::playIsAStepOnlyWhereItChangedTheLevel()
{
    QFETCH(QString, before);
    QFETCH(QString, command);
    QFETCH(bool, step);
    before = before.leftJustified(Board::Columns, u'.');
    Fixture f;
    f.setUp(before);
    f.editor.selectTile(TileCode::Trap);
    f.press(30);
    f.run(QStringLiteral("type in the border field"));
    f.actions.undo();
    QCOMPARE(f.history.redoText(), QStringLiteral("edit border path"));

    f.run(command);
    QFETCH(QString, after);
    QCOMPARE(row(f.board, 1, Board::Columns), after.leftJustified(Board::Columns, u'.'));
    QCOMPARE(f.history.canRedo(), !step);
    if (step) {
        QCOMPARE(f.history.undoText(), QStringLiteral("play"));
        QCOMPARE(f.history.redoText(), QString());
        f.actions.undo();
        QCOMPARE(row(f.board, 1, Board::Columns), before);
        QCOMPARE(f.board.kindAt(30), TileKind::Trap);
        QCOMPARE(f.history.redoText(), QStringLiteral("play"));
        return;
    }
    // No step: Undo names the trap and Redo the path, and each does what it names.
    QCOMPARE(f.history.undoText(), QStringLiteral("paint 1 cell"));
    QCOMPARE(f.history.redoText(), QStringLiteral("edit border path"));
    QCOMPARE(f.history.undoSteps(), 1);
    f.actions.redo();
    QCOMPARE(f.board.borderPath(), QStringLiteral("/pic.gif"));
    QCOMPARE(f.history.undoText(), QStringLiteral("edit border path"));
    f.actions.undo();
    f.actions.undo();
    QCOMPARE(f.board.kindAt(30), TileKind::Empty);
    QCOMPARE(row(f.board, 1, Board::Columns), before);
    QVERIFY(!f.history.canUndo());
}

void TestHistory::undoLeavesCountersPackAndCaption()
{
    Fixture f;
    f.editor.selectTile(TileCode::Wall);
    // The wall in cell 10 is the mark of the board before New Game. New Game and the walk after it
    // form one play step, so a single Undo brings it back.
    f.press(10);
    f.newGame(0);
    f.walk(Key::Right, 1);
    f.counters.setAmmo(7);
    f.actions.undo();
    QCOMPARE(f.top(), QStringLiteral("E........#........|") + Empty18);
    // The board is the painted one again while ammo, health, level name, pack and level number
    // still belong to the game in progress: a step holds the board, not the state of play.
    QCOMPARE(f.counters.ammo(), 7.0);
    QCOMPARE(f.counters.health(), 100.0);
    QCOMPARE(f.state.levelName(), QStringLiteral("one"));
    QCOMPARE(f.progression.playingPack(), QStringLiteral("P"));
    QCOMPARE(f.state.runningLevel(), 1);
}

void TestHistory::aNewStepClearsTheRedoSide_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("redoKept");
    QTest::newRow("a paint") << "paint wall on 3" << false;
    QTest::newRow("play") << "walk right" << false;
    QTest::newRow("New Game") << "New Game" << false;
    QTest::newRow("a press that changes nothing") << "press with nothing selected" << true;
    QTest::newRow("Load cancelled") << "Load cancelled" << true;
}

void TestHistory::aNewStepClearsTheRedoSide()
{
    QFETCH(QString, command);
    QFETCH(bool, redoKept);
    Fixture f;
    // Two traps and one Undo leave a trap in cell 5 and a redo step that would put one in cell 6.
    // None of the commands in the table touches cell 6, so a trap there later can only come from
    // Redo.
    f.editor.selectTile(TileCode::Trap);
    f.press(5);
    f.press(6);
    f.actions.undo();
    QVERIFY(f.history.canRedo());
    f.run(command);
    QCOMPARE(f.history.canRedo(), redoKept);
    // Called even when the redo side was dropped; it must then leave cell 6 without a trap.
    f.actions.redo();
    QCOMPARE(f.board.CellImage(6) == TileImage::Trap, redoKept);
}

void TestHistory::oneStepPerTimeTheBorderFieldHasTheFocus()
{
    Fixture f;
    f.actions.editBorderPath(QStringLiteral("/a"));
    // While the field has the focus, Undo offers the typing and Redo nothing.
    QVERIFY(f.history.canUndo());
    QCOMPARE(f.history.undoText(), QStringLiteral("edit border path"));
    QVERIFY(f.history.hasUnsavedEdits());
    // This typing ends at "/ab" and the next one at "/abc", which makes two steps; the "/a" in
    // between is never a state to return to.
    f.actions.editBorderPath(QStringLiteral("/ab"));
    f.actions.endBorderEdit();
    f.actions.editBorderPath(QStringLiteral("/abc"));
    f.actions.endBorderEdit();
    QCOMPARE(f.history.undoSteps(), 2);
    f.actions.undo();
    QCOMPARE(f.board.borderPath(), QStringLiteral("/ab"));
    f.actions.undo();
    QCOMPARE(f.board.borderPath(), QString());
    // Typed and wiped again in one go: no step, and Redo still brings back the path.
    f.actions.editBorderPath(QStringLiteral("x"));
    f.actions.editBorderPath(QString());
    f.actions.endBorderEdit();
    // Both steps lie on the redo side here, so the count is 0. An edit that ends where it began
    // must not push anything or clear that side.
    QCOMPARE(f.history.undoSteps(), 0);
    f.actions.redo();
    QCOMPARE(f.board.borderPath(), QStringLiteral("/ab"));
    // A command while the field still has the focus ends the typing; the next key opens a
    // step of its own.
    f.actions.editBorderPath(QStringLiteral("/z"));
    f.editor.selectTile(TileCode::Wall);
    f.press(30);
    f.actions.editBorderPath(QStringLiteral("/zz"));
    f.actions.endBorderEdit();
    // Adds up as the redone "/ab", then "/z", the wall in cell 30 and "/zz".
    QCOMPARE(f.history.undoSteps(), 4);
    QCOMPARE(f.history.undoText(), QStringLiteral("edit border path"));
}

void TestHistory::saveIsNoStep()
{
    // Save turns a player in cell 1 to face right; that is no step, and no play either.
    Fixture f;
    f.editor.selectTile(TileCode::Wall);
    f.press(40);
    // Turns the player directly on the board, with no command involved, which the history has to
    // take as play.
    f.board.SetFacing(Dir::Left);
    f.board.SetCellImage(1, MovePic(Dir::Left));
    f.actions.undo(); // the play step that turned the player
    f.actions.redo();
    // The Undo and Redo before this have closed the play, so the count covers the wall and the
    // turn.
    QCOMPARE(f.history.undoSteps(), 2);
    f.run(QStringLiteral("Save"));
    QCOMPARE(f.board.CellImage(1), MovePic(Dir::Right));
    QCOMPARE(f.history.undoSteps(), 2);
    QCOMPARE(f.history.undoText(), QStringLiteral("play"));
    f.actions.undo();
    // If the turn made by Save had been recorded, this Undo would have brought back the player
    // facing left. It takes back the play step instead, and the wall from the step before stays.
    QCOMPARE(f.board.CellImage(1), MovePic(Dir::Right));
    QCOMPARE(f.board.kindAt(40), TileKind::Wall);
}

void TestHistory::undoStopsAShotInFlight_data()
{
    QTest::addColumn<bool>("bullet");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("flying");
    QTest::addColumn<QString>("after");
    // The bullet is in cell 3, in the burger's place, when Undo comes. Undo restores the burger;
    // Redo shows neither burger nor bullet.
    QTest::newRow("a bullet through a burger")
        << true << QStringLiteral("E.h.....#") << QStringLiteral("E.>.....#")
        << QStringLiteral("E.......#");
    // What Redo brings back of a grenade in flight is left open: the step ended with the
    // grenade's image on the board, which is also the image of a grenade lying there.
    QTest::newRow("a grenade on its way to a wall")
        << false << QStringLiteral("E.......#") << QStringLiteral("E.g.....#") << QString();
}

void TestHistory::undoStopsAShotInFlight()
{
    QFETCH(bool, bullet);
    QFETCH(QString, before);
    Fixture f;
    f.setUp(before);
    f.counters.givePistol();
    f.counters.setAmmo(1);
    f.counters.setGrenades(1);
    f.moves.keyDown(1, bullet ? Key::Ctrl : Key::Shift);
    const auto tick = [&] { bullet ? f.flights.bulletTick() : f.flights.grenadeTick(); };
    const auto flying = [&] { return f.flights.bulletFlying() || f.flights.grenadeFlying(); };
    // Two ticks bring the shot from the player in cell 1 to cell 3, short of the wall in cell 9,
    // so Undo meets it in flight.
    tick();
    tick();
    QTEST(row(f.board, 1, 9), "flying");
    f.actions.undo();
    // A shot still flying after Undo would go on to draw and hit things on a board it was not
    // fired on.
    QVERIFY(!flying());
    QCOMPARE(row(f.board, 1, 9), before);
    // Redo brings back the board as the step ended, the bullet's cell empty.
    f.actions.redo();
    QVERIFY(!flying());
    QFETCH(QString, after);
    // The grenade row passes a null string to skip this check, which an empty but non-null string
    // would not do.
    if (!after.isNull())
        QCOMPARE(row(f.board, 1, 9), after);
    QCOMPARE(f.history.undoText(), QStringLiteral("play"));
}

void TestHistory::theOldestStepsGoPastTheLimit()
{
    Fixture f;
    // Forty more than the limit, so exactly the first 40 steps must be dropped.
    const int presses = LevelHistory::StepLimit + 40;
    QVERIFY(LevelHistory::StepLimit >= 200);
    for (int i = 1; i <= presses; ++i) {
        // Tiles alternate and the cells run from 2 to 288, past the player in cell 1. As 287 is
        // odd, a second round meets the other tile: press 1 puts a wall in cell 2, press 288 a
        // trap. Each press thus changes its cell and makes a step.
        f.editor.selectTile(i % 2 ? TileCode::Wall : TileCode::Trap);
        f.press(2 + (i - 1) % 287);
    }
    QCOMPARE(f.history.undoSteps(), LevelHistory::StepLimit);
    while (f.history.canUndo())
        f.actions.undo();
    // Back at the level after the first 40 presses, not before.
    QCOMPARE(row(f.board, 1, 43), QStringLiteral("E") + QString("#t").repeated(20)
                                      + QStringLiteral(".."));
    // All the kept steps moved to the redo side; undoing must not lose steps at that end either.
    QCOMPARE(f.history.redoSteps(), LevelHistory::StepLimit);
}

void TestHistory::bigBorderPicturesAreKeptReduced()
{
    // A level maker loads level after level, each with a large picture of its own. The
    // history keeps each one small, and a picture put back still shows as it did.
    Fixture f;
    for (int i = 0; i < 3; ++i) {
        QImage picture(900, 300, QImage::Format_RGB32);
        // The colours depend on i, so a picture can be told from its neighbours: the left half
        // holds 30 * i in blue, the right half 40 * i in red. PNG keeps them exact for the
        // comparisons below.
        picture.fill(QColor(40 * i, 200, 90));
        for (int x = 0; x < 450; ++x)
            for (int y = 0; y < 300; ++y)
                picture.setPixel(x, y, qRgb(250, 20, 30 * i));
        const QString name = QStringLiteral("big%1.png").arg(i);
        QVERIFY(picture.save(f.dir.file(name)));
        f.dir.write(QStringLiteral("level%1.lev").arg(i),
                    simpleLevel(2 + i, 18, f.dir.file(name).toLocal8Bit()));
        f.dialogs.choose({f.dir.file(QStringLiteral("level%1.lev").arg(i))});
        f.actions.load();
        // Right after loading the board shows the full picture; only pictures that come back
        // through Undo or Redo are reduced.
        QCOMPARE(f.board.borderPicture().size(), QSize(900, 300));
    }
    const QImage shownLast = f.board.borderPicture();
    f.actions.undo();
    const QImage back = f.board.borderPicture();
    // The longer side shrinks to PictureSide and the ratio of 3 to 1 is kept.
    QCOMPARE(back.size(), QSize(LevelHistory::PictureSide, LevelHistory::PictureSide / 3));
    QCOMPARE(f.board.borderPath(), f.dir.file(QStringLiteral("big1.png")));
    // The left half red, the right half green, as the board's pieces show them.
    const QImage piece = back.scaled(41, 9, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // At 41 pixels wide the halves meet near x = 20, so 5 and 35 lie well away from the blended
    // edge. The values are those of i = 1, the level before the last.
    QCOMPARE(piece.pixel(5, 4), qRgb(250, 20, 30));
    QCOMPARE(piece.pixel(35, 4), qRgb(40, 200, 90));
    // Redo puts the last level's picture back, reduced as well, not the one on show before.
    f.actions.redo();
    QCOMPARE(f.board.borderPicture().width(), LevelHistory::PictureSide);
    // Red 80 belongs to the right half of picture i = 2. Pixel 100 lies in that half only while
    // PictureSide is below 200; a larger limit needs a pixel further right.
    QCOMPARE(f.board.borderPicture().pixel(100, 10), qRgb(80, 200, 90));
    QVERIFY(f.board.borderPicture().cacheKey() != shownLast.cacheKey());
}

void TestHistory::unsavedPainting_data()
{
    // Whether the board holds the maker's work that no file has, after these commands.
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<bool>("unsaved");
    QTest::newRow("nothing") << QStringList{} << false;
    QTest::newRow("a paint") << QStringList{"paint wall on 3"} << true;
    QTest::newRow("Random Objects") << QStringList{"Random Objects"} << true;
    QTest::newRow("...") << QStringList{"..."} << true;
    QTest::newRow("typing in the border field") << QStringList{"type in the border field"}
                                                << true;
    QTest::newRow("painted and saved") << QStringList{"paint wall on 3", "Save"} << false;
    QTest::newRow("save cancelled") << QStringList{"paint wall on 3", "Save cancelled"} << true;
    QTest::newRow("save failed") << QStringList{"paint wall on 3", "Save that fails"} << true;
    // Play changes the board too, but it isn't the maker's work, so it never asks to be saved.
    QTest::newRow("play alone") << QStringList{"walk right", "fire", "New Game"} << false;
    QTest::newRow("play after a save")
        << QStringList{"paint wall on 3", "Save", "walk right", "New Game"} << false;
    // The board shows the pack's level, yet the painting exists only in the history, so it still
    // counts as unsaved. New over painting is the same case, whereas loading a whole level ends
    // it.
    QTest::newRow("New Game over painting") << QStringList{"paint wall on 3", "New Game"} << true;
    QTest::newRow("New over a level loaded") << QStringList{"Load", "New"} << false;
    QTest::newRow("New over painting") << QStringList{"paint wall on 3", "New"} << true;
    QTest::newRow("painted and undone") << QStringList{"paint wall on 3", "Undo"} << false;
    QTest::newRow("painted, undone, redone")
        << QStringList{"paint wall on 3", "Undo", "Redo"} << true;
    // The level before the painting holds nothing painted, and the painting is in the file.
    QTest::newRow("saved, then the painting undone")
        << QStringList{"paint wall on 3", "Save", "Undo"} << false;
    // The file holds the wall and the door. After the Undo the board has the wall alone, a painted
    // level that no file contains.
    QTest::newRow("saved, then the second painting undone")
        << QStringList{"paint wall on 3", "paint door on 4", "Save", "Undo"} << true;
    QTest::newRow("saved, undone, redone")
        << QStringList{"paint wall on 3", "Save", "Undo", "Redo"} << false;
    QTest::newRow("a level loaded") << QStringList{"Load"} << false;
    QTest::newRow("painted, then a level loaded") << QStringList{"paint wall on 3", "Load"}
                                                   << false;
    // The unsaved mark goes back with the step: Undo returns the painting and with it the fact
    // that it was never saved.
    QTest::newRow("the load undone over painting")
        << QStringList{"paint wall on 3", "Load", "Undo"} << true;
    QTest::newRow("the load undone over nothing") << QStringList{"Load", "Undo"} << false;
    QTest::newRow("painted over a loaded level") << QStringList{"Load", "paint wall on 3"} << true;
    QTest::newRow("a file that ends early") << QStringList{"Load a file that ends early"}
                                            << false;
    // Such a file replaces only part of the board, so unlike a whole level it does not clear the
    // mark.
    QTest::newRow("a file that ends early, over painting")
        << QStringList{"paint wall on 3", "Load a file that ends early"} << true;
}

void TestHistory::unsavedPainting()
{
    QFETCH(QStringList, commands);
    QFETCH(bool, unsaved);
    Fixture f;
    for (const QString &command : commands)
        f.run(command);
    QCOMPARE(f.history.hasUnsavedEdits(), unsaved);
}

void TestHistory::closing_data()
{
    QTest::addColumn<bool>("painted");
    QTest::addColumn<Prompter::CloseAnswer>("answer");
    QTest::addColumn<bool>("fileChosen");
    QTest::addColumn<bool>("mayClose");
    QTest::addColumn<bool>("written");
    // The answer is Cancel on purpose: if the question were asked after all, closing would be
    // refused and the row would fail.
    QTest::newRow("nothing painted: no question")
        << false << Prompter::CloseAnswer::Cancel << false << true << false;
    QTest::newRow("Save") << true << Prompter::CloseAnswer::Save << true << true << true;
    QTest::newRow("Save, its dialog cancelled")
        << true << Prompter::CloseAnswer::Save << false << false << false;
    QTest::newRow("Don't Save") << true << Prompter::CloseAnswer::DontSave << false << true
                                << false;
    QTest::newRow("Cancel") << true << Prompter::CloseAnswer::Cancel << false << false << false;
}

void TestHistory::closing()
{
    QFETCH(bool, painted);
    QFETCH(Prompter::CloseAnswer, answer);
    QFETCH(bool, fileChosen);
    Fixture f;
    // Some play in each row, so that the row without painting also proves that play alone raises
    // no question.
    f.walk(Key::Down, 1);
    if (painted)
        f.run(QStringLiteral("paint wall on 3"));
    f.prompter.closeAnswers << answer;
    // Without a file set here the save dialog counts as cancelled, which must keep the window open
    // after the answer Save.
    if (fileChosen)
        f.dialogs.choose({f.dir.file(QStringLiteral("kept"))});
    QTEST(f.actions.mayClose(), "mayClose");
    QCOMPARE(f.prompter.closeQuestions, painted ? 1 : 0);
    QTEST(QFileInfo::exists(f.dir.file(QStringLiteral("kept.lev"))), "written");
    if (QFileInfo::exists(f.dir.file(QStringLiteral("kept.lev"))))
        QCOMPARE(f.dir.read(QStringLiteral("kept.lev")), f.level.levelBytes());
    // Asked again, a saved level needs no question.
    f.prompter.closeQuestions = 0;
    f.actions.mayClose();
    // Don't Save allows closing but doesn't mark the level as saved, so a second attempt asks
    // again. With the painting saved, or nothing painted, the count stays 0.
    QCOMPARE(f.prompter.closeQuestions, painted && !fileChosen ? 1 : 0);
}

// The moc output is included after this because the Q_OBJECT class is defined in a .cpp; without
// it the class's meta-object would be missing when linking.
QTEST_MAIN(TestHistory)
#include "tst_history.moc"
