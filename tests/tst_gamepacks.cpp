/*
 * Checks how game packs are found and listed, and how play moves from level to level, against real
 * files in temporary folders. A test writes packs, calls start, which reads them, and then
 * prepareNewGameMenu, which fills the level entries from the marked pack. Clicking a pack entry
 * marks that pack; clicking a level entry starts a level, and NextLevel stands for walking through
 * its door. Which level is running is read off the player's cell, because the levels differ in
 * just that. The pack marked in the menu and the pack being played are separate state, and several
 * tests pull the two apart.
 */
#include "board.h"
#include "levelfile.h"
#include "packmenu.h"
#include "progression.h"
#include "testsupport.h"

#include <QFile>
#include <QDir>
#include <QImage>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>

using namespace glimbo;
using namespace glimbo::test;

namespace {

// A level told apart by where its player stands: level k has the player in cell k + 1 and a
// door in cell 18.
QByteArray numberedLevel(int k)
{
    // Level 3, for example, has its player in cell 4. The number must not be 17, which would put
    // the player into the door's cell.
    return simpleLevel(k + 1, 18);
}

// Adds readers for what the menu shows and where the player stands to the shared game fixture.
struct Fixture : GameFixture
{
    // The menu has a fixed set of entries, and those without a pack are hidden. Counting visible
    // ones alone gives what a player would see, in order.
    QStringList packCaptions() const
    {
        QStringList out;
        for (const auto &e : packs.menuItemGP())
            if (e.visible)
                out << e.caption;
        return out;
    }
    // The level entries work the same way. An entry with an empty caption still counts if it is
    // visible, which levelList relies on.
    QStringList levelCaptions() const
    {
        QStringList out;
        for (const auto &e : packs.menuItemLevel())
            if (e.visible)
                out << e.caption;
        return out;
    }
    // One more than the number of a level made by numberedLevel; 1 on the board after a reset.
    int playerAt() const { return board.PlayerCell(); }
};

} // namespace

// The tests need no window: menu entries are clicked by calling their handlers, message boxes and
// file dialogs are answered by the fixture, and announcements such as the end of a pack are
// gathered in shown.
class TestGamePacks : public QObject
{
    Q_OBJECT
private slots:
    void noPacksMeansAnEmptySubmenuAndNoLevels();
    void packsAreListedByNameAndTheFirstIsMarked();
    void packsBeyondTheMenuHaveNoEntry();
    void levelList_data();
    void levelList();
    void choosingALevelResetsAndLoadsIt();
    void doorsLeadThroughThePackToYouWon();
    void fewerNamesThanLevelFilesStillMovesOn();
    void repeatedNamesDoNotLoop();
    void theMarkedPackSurvivesNewGamePresses();
    void aPackWhoseListIsGoneListsNoLevels();
    void theRunningLevelStaysInItsPack_data();
    void theRunningLevelStaysInItsPack();
    void listFileEndingInCapitalsIsRead();
    void missingLevelIsTheEndOfThePack();
    void brokenLevelIsReportedNotWon_data();
    void brokenLevelIsReportedNotWon();
    void doorWithNoPackLevelRunningKeepsTheKeysAlive();
    void lastLifeRestartsTheRunningLevel();
    void failuresAPlayerCouldWonderAboutAreLogged_data();
    void failuresAPlayerCouldWonderAboutAreLogged();
    void packsOfBothFolders_data();
    void packsOfBothFolders();
    void aPackOfThePlayersPlaysFromTheirFolder();
    void aPlayersFolderThatIsTheProgramFolderListsOnce();
};

void TestGamePacks::noPacksMeansAnEmptySubmenuAndNoLevels()
{
    Fixture f;
    f.start();
    f.packs.prepareNewGameMenu();
    QVERIFY(f.packCaptions().isEmpty());
    QVERIFY(!f.packs.sep2Visible());
    QVERIFY(f.levelCaptions().isEmpty());
    QVERIFY(!f.packs.sep1Visible());
    // Starting a level without any pack must do nothing at all: no end of a pack is announced, and
    // the reset board stays.
    f.state.ResetGame();
    f.progression.StartLevel(1);
    QVERIFY(f.shown.isEmpty());
    QCOMPARE(f.playerAt(), 1);
}

void TestGamePacks::packsAreListedByNameAndTheFirstIsMarked()
{
    Fixture f;
    // The packs are written out of order, so that a list in the order of creation would fail.
    f.dir.addPack(QStringLiteral("Zeta"), {QStringLiteral("z")}, {numberedLevel(1)});
    f.dir.addPack(QStringLiteral("Alpha"), {QStringLiteral("a")}, {numberedLevel(1)});
    f.dir.addPack(QStringLiteral("Mid"), {QStringLiteral("m")}, {numberedLevel(1)});
    QDir().mkpath(f.dir.file(QStringLiteral("Folder.pak"))); // a folder is no pack
    f.dir.write(QStringLiteral("readme.txt"), "x");
    f.dir.write(QStringLiteral("old.pak.bak"), "x"); // ends otherwise
    f.dir.write(QStringLiteral("Caps.PAK"), "x");    // the ending matches in any case
    f.start();
    // Caps is listed although no level folder was made for it: the list file alone makes a pack.
    QCOMPARE(f.packCaptions(), (QStringList{"Alpha", "Caps", "Mid", "Zeta"}));
    // The mark is an index into the entries, counted from 0.
    QCOMPARE(f.packs.markedPack(), 0);
    QVERIFY(f.packs.sep2Visible());
}

void TestGamePacks::packsBeyondTheMenuHaveNoEntry()
{
    Fixture f;
    // One pack more than the menu has entries for. The last by name, Pack7, is left out.
    for (int i = 1; i <= 7; ++i)
        f.dir.addPack(QStringLiteral("Pack%1").arg(i), {QStringLiteral("x")}, {});
    f.start();
    QCOMPARE(f.packCaptions().size(), PackMenu::PackEntries);
    QCOMPARE(f.packCaptions().last(), QStringLiteral("Pack6"));
}

void TestGamePacks::levelList_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("CR LF") << QByteArray("One\r\nTwo\r\n") << QStringList{"One", "Two"};
    // A lone CR ends a line too, so splitting at LF alone would give one long name here.
    QTest::newRow("CR only") << QByteArray("One\rTwo\r") << QStringList{"One", "Two"};
    QTest::newRow("LF only") << QByteArray("One\nTwo\n") << QStringList{"One", "Two"};
    QTest::newRow("last line without ending") << QByteArray("One\r\nTwo")
                                              << QStringList{"One", "Two"};
    // The empty name has to keep its place. An entry's position gives the number of its level, so
    // dropping it would make Three start level 2 instead of 3.
    QTest::newRow("empty name in between") << QByteArray("One\r\n\r\nThree\r\n")
                                           << QStringList{"One", "", "Three"};
    // Neither an ampersand, markup nor surrounding blanks may be altered on the way to the
    // caption.
    QTest::newRow("names as written") << QByteArray("&Exit\r\n<b>x</b>\r\n a \r\n")
                                      << QStringList{"&Exit", "<b>x</b>", " a "};
    QByteArray many;
    QStringList first21;
    // The menu holds 21 level entries, so the 22nd name is cut off.
    for (int i = 1; i <= 22; ++i) {
        many += "Level " + QByteArray::number(i) + "\r\n";
        if (i <= 21)
            first21 << QStringLiteral("Level %1").arg(i);
    }
    QTest::newRow("22 names") << many << first21;
    // No names means no entries, and the separator that belongs to them is hidden as well.
    QTest::newRow("empty file") << QByteArray() << QStringList{};
}

void TestGamePacks::levelList()
{
    QFETCH(QByteArray, list);
    Fixture f;
    // A list without any level files is enough here, since names are listed without looking for
    // the levels.
    f.dir.write(QStringLiteral("P.pak"), list);
    f.start();
    f.packs.prepareNewGameMenu();
    QTEST(f.levelCaptions(), "names");
    QCOMPARE(f.packs.sep1Visible(), !f.levelCaptions().isEmpty());
}

void TestGamePacks::choosingALevelResetsAndLoadsIt()
{
    Fixture f;
    f.dir.addPack(QStringLiteral("Forest"), {"Entrance", "Maze", "Exit"},
                  {numberedLevel(1), numberedLevel(2), numberedLevel(3)});
    f.start();
    f.packs.prepareNewGameMenu();
    // Ammo and a wall are left over on purpose, to show that choosing a level resets both counters
    // and board before loading.
    f.counters.setAmmo(40);
    f.board.SetCellImage(200, TileImage::Wall);
    // Entries count from 0 and levels from 1: entry 1 is level 2, whose player stands in cell 3.
    f.progression.levelEntryClicked(1);
    QCOMPARE(f.playerAt(), 3);
    QCOMPARE(f.board.kindAt(200), TileKind::Empty);
    QCOMPARE(f.counters.ammo(), 0.0);
    QCOMPARE(f.state.levelName(), QStringLiteral("Maze"));
    QCOMPARE(f.state.runningLevel(), 2);
    QVERIFY(f.focus.running());
}

void TestGamePacks::doorsLeadThroughThePackToYouWon()
{
    Fixture f;
    f.dir.addPack(QStringLiteral("Forest"), {"Entrance", "Maze", "Exit"},
                  {numberedLevel(1), numberedLevel(2), numberedLevel(3)});
    f.start();
    f.packs.prepareNewGameMenu();
    f.progression.levelEntryClicked(0);
    QCOMPARE(f.playerAt(), 2);
    f.counters.setGrenades(5);
    // Called directly in place of a door. It goes on from the running level, so a level of the
    // pack must have been started first.
    f.progression.NextLevel();
    QCOMPARE(f.playerAt(), 3);
    QCOMPARE(f.state.levelName(), QStringLiteral("Maze"));
    QCOMPARE(f.counters.grenades(), 0.0); // nothing carries over
    QVERIFY(!f.state.inputBlocked());
    f.progression.NextLevel();
    QCOMPARE(f.state.levelName(), QStringLiteral("Exit"));
    QVERIFY(f.shown.isEmpty());
    // The third level was the last, so there is no Level 4 file and the pack is won.
    f.progression.NextLevel();
    QCOMPARE(f.shown, QStringList{"You won!!!"});
    QVERIFY(!f.focus.running());
    // After the win the game rests: the focus timer is stopped and the keys do nothing.
    QVERIFY(f.state.inputBlocked());
    QCOMPARE(f.playerAt(), 1); // the reset board
    // Winning is announced through shown, not through a message box, which is kept for failures.
    QVERIFY(f.prompter.messages.isEmpty());
}

void TestGamePacks::fewerNamesThanLevelFilesStillMovesOn()
{
    Fixture f;
    QList<QByteArray> levels;
    for (int k = 1; k <= 5; ++k)
        levels << numberedLevel(k);
    // Five level files but three names: the files decide how far the pack goes, the names are mere
    // labels.
    f.dir.addPack(QStringLiteral("P"), {"a", "b", "c"}, levels);
    f.start();
    f.packs.prepareNewGameMenu();
    f.progression.levelEntryClicked(2);
    // Subtracting 1 turns the player's cell back into the level's number. The reset board after
    // the win has the player in cell 1 and so counts as 0.
    QList<int> visited{f.playerAt() - 1};
    QStringList names{f.state.levelName()};
    for (int i = 0; i < 3; ++i) {
        f.progression.NextLevel();
        visited << f.playerAt() - 1;
        names << f.state.levelName();
    }
    QCOMPARE(visited, (QList<int>{3, 4, 5, 0}));
    // Levels 4 and 5 are played without a name, and after the win the name is empty too.
    QCOMPARE(names, (QStringList{"c", "", "", ""}));
    QCOMPARE(f.shown, QStringList{"You won!!!"});
}

void TestGamePacks::repeatedNamesDoNotLoop()
{
    Fixture f;
    // Finding the next level by looking up the current name would always hit the first Same and
    // lead back to level 2. Going on by number leads from 2 to 3.
    f.dir.addPack(QStringLiteral("P"), {"Same", "Same", "Last"},
                  {numberedLevel(1), numberedLevel(2), numberedLevel(3)});
    f.start();
    f.packs.prepareNewGameMenu();
    f.progression.levelEntryClicked(1);
    f.progression.NextLevel();
    QCOMPARE(f.playerAt(), 4);
    QCOMPARE(f.state.levelName(), QStringLiteral("Last"));
}

void TestGamePacks::theMarkedPackSurvivesNewGamePresses()
{
    Fixture f;
    f.dir.addPack(QStringLiteral("A"), {"a1"}, {numberedLevel(1)});
    // These levels are numbered 7 and 8, so the player's cell tells a level of this pack from one
    // of the other.
    f.dir.addPack(QStringLiteral("B"), {"b1", "b2"}, {numberedLevel(7), numberedLevel(8)});
    f.start();
    // The click just marks the pack. The level entries change with the next prepareNewGameMenu,
    // which must keep the mark and not fall back to the first pack.
    f.packs.packEntryClicked(1);
    QCOMPARE(f.packs.markedPack(), 1);
    f.packs.prepareNewGameMenu();
    QCOMPARE(f.packs.markedPack(), 1);
    QCOMPARE(f.levelCaptions(), (QStringList{"b1", "b2"}));
    f.progression.levelEntryClicked(0);
    QCOMPARE(f.playerAt(), 8);
    // And back to the first pack, which is marked again.
    f.packs.packEntryClicked(0);
    f.packs.prepareNewGameMenu();
    QCOMPARE(f.packs.markedPack(), 0);
    QCOMPARE(f.levelCaptions(), (QStringList{"a1"}));
}

void TestGamePacks::aPackWhoseListIsGoneListsNoLevels()
{
    // The packs are read at start; a list deleted since lists nothing, not the last pack's.
    Fixture f;
    f.dir.addPack(QStringLiteral("A"), {"a1"}, {numberedLevel(1)});
    f.dir.addPack(QStringLiteral("B"), {"b1"}, {numberedLevel(7)});
    f.start();
    f.packs.prepareNewGameMenu();
    QCOMPARE(f.levelCaptions(), (QStringList{"a1"}));
    // Removed after start, so the pack keeps its entry and can still be marked. The list is read
    // again when the level entries are filled, and that is what fails here.
    QVERIFY(QFile::remove(f.dir.file(QStringLiteral("B.pak"))));
    f.packs.packEntryClicked(1);
    f.packs.prepareNewGameMenu();
    QCOMPARE(f.packs.markedPack(), 1);
    QCOMPARE(f.levelCaptions(), QStringList());
}

void TestGamePacks::theRunningLevelStaysInItsPack_data()
{
    // What the player does after starting level 1 of pack A, before walking into its door.
    QTest::addColumn<QString>("meanwhile");
    QTest::newRow("marks pack B") << "mark B";
    QTest::newRow("opens New Game on pack B and closes it") << "list B";
    QTest::newRow("marks pack B in the menu, then picks A's level 2") << "mark B, pick 2";
}

void TestGamePacks::theRunningLevelStaysInItsPack()
{
    QFETCH(QString, meanwhile);
    Fixture f;
    f.dir.addPack(QStringLiteral("A"), {"a1", "a2", "a3"},
                  {numberedLevel(1), numberedLevel(2), numberedLevel(3)});
    // With 11 to 13 the players stand in cells 12 to 14, so a level taken from the wrong pack
    // shows at once.
    f.dir.addPack(QStringLiteral("B"), {"b1", "b2", "b3"},
                  {numberedLevel(11), numberedLevel(12), numberedLevel(13)});
    f.start();
    f.packs.prepareNewGameMenu();
    f.progression.levelEntryClicked(0);
    QCOMPARE(f.playerAt(), 2);

    // From here on the marked pack and the pack being played differ.
    f.packs.packEntryClicked(1);
    if (meanwhile == QLatin1String("list B")) {
        f.packs.prepareNewGameMenu();
        QCOMPARE(f.levelCaptions(), (QStringList{"b1", "b2", "b3"}));
    } else if (meanwhile == QLatin1String("mark B, pick 2")) {
        // The entries still show A's list: the level picked is A's.
        f.progression.levelEntryClicked(1);
        QCOMPARE(f.playerAt(), 3);
        QCOMPARE(f.state.levelName(), QStringLiteral("a2"));
    }
    // The level being played: 1, or 2 in the row that picks another one. The door then leads to
    // before + 1, where the player stands in cell before + 2.
    const int before = f.state.runningLevel();
    f.progression.NextLevel();
    QCOMPARE(f.playerAt(), before + 2);
    QCOMPARE(f.state.levelName(), QStringLiteral("a%1").arg(before + 1));
    // A death restarts the same level of A.
    f.counters.setLives(1);
    // Health at 0 costs a life, and as it was the last one, the running level is restarted.
    f.counters.setHealth(0);
    QCOMPARE(f.playerAt(), before + 2);
    QCOMPARE(f.state.levelName(), QStringLiteral("a%1").arg(before + 1));
    QCOMPARE(f.progression.playingPack(), QStringLiteral("A"));
}

void TestGamePacks::listFileEndingInCapitalsIsRead()
{
    Fixture f;
    // Written by hand to get the ending in capitals. The levels lie in the folder named like the
    // list without its ending.
    f.dir.write(QStringLiteral("Loud.PAK"), "First\r\nSecond\r\n");
    f.dir.write(QStringLiteral("Loud/Level1.lev"), numberedLevel(1));
    f.dir.write(QStringLiteral("Loud/Level2.lev"), numberedLevel(2));
    f.start();
    QCOMPARE(f.packCaptions(), QStringList{"Loud"});
    f.packs.prepareNewGameMenu();
    QCOMPARE(f.levelCaptions(), (QStringList{"First", "Second"}));
    f.progression.levelEntryClicked(1);
    QCOMPARE(f.playerAt(), 3);
    QCOMPARE(f.state.levelName(), QStringLiteral("Second"));
}

void TestGamePacks::missingLevelIsTheEndOfThePack()
{
    Fixture f;
    // The list promises two levels but there is one file, so entry 1 leads to a level that doesn't
    // exist.
    f.dir.addPack(QStringLiteral("P"), {"one", "two"}, {numberedLevel(1)});
    f.start();
    f.packs.prepareNewGameMenu();
    f.board.SetCellImage(100, TileImage::Wall);
    f.progression.levelEntryClicked(1);
    QCOMPARE(f.shown, QStringList{"You won!!!"});
    // The board is reset although no level was loaded, and the wall set beforehand is gone.
    QCOMPARE(f.board.kindAt(100), TileKind::Empty);
    QCOMPARE(f.playerAt(), 1);
}

void TestGamePacks::brokenLevelIsReportedNotWon_data()
{
    QTest::addColumn<bool>("throughTheDoor");
    QTest::newRow("through the door of the level before") << true;
    QTest::newRow("from its entry in the menu") << false;
}

void TestGamePacks::brokenLevelIsReportedNotWon()
{
    QFETCH(bool, throughTheDoor);
    Fixture f;
    QByteArray noPlayer = simpleLevel(2, 18);
    // Changing this one line leaves the level without a player. The file is there and can be read,
    // so this is a different case from a missing level, which counts as the end of the pack.
    noPlayer.replace("\r\n1\r\n", "\r\n2\r\n");
    f.dir.addPack(QStringLiteral("Forest"), {"one", "two"}, {numberedLevel(1), noPlayer});
    f.start();
    f.packs.prepareNewGameMenu();
    if (throughTheDoor)
        f.progression.levelEntryClicked(0);
    // Starts as true so that the check further down fails if no message ever comes up.
    bool timerDuringMessage = true;
    // Runs while the message box is open and notes whether the focus timer is going. It has to
    // rest meanwhile and run again once the box is closed.
    f.prompter.onMessage = [&] { timerDuringMessage = f.focus.running(); };
    if (throughTheDoor)
        f.progression.NextLevel();
    else
        f.progression.levelEntryClicked(1);
    QVERIFY(f.shown.isEmpty());
    QCOMPARE(f.prompter.messages.size(), 1);
    // The message has to name the level, the pack and the reason, so that the player can tell
    // which file is at fault.
    QVERIFY(f.prompter.messages[0].contains(QStringLiteral("Level 2")));
    QVERIFY(f.prompter.messages[0].contains(QStringLiteral("\"Forest\"")));
    QVERIFY(f.prompter.messages[0].contains(QStringLiteral("no player")));
    QVERIFY(!timerDuringMessage);
    QVERIFY(f.focus.running());
    // The door blocked the keys on its way to the next level; they stay blocked.
    if (throughTheDoor)
        QVERIFY(f.state.inputBlocked());
}

void TestGamePacks::doorWithNoPackLevelRunningKeepsTheKeysAlive()
{
    Fixture f;
    f.dir.addPack(QStringLiteral("P"), {"one", "two"}, {numberedLevel(1), numberedLevel(2)});
    f.start();
    f.packs.prepareNewGameMenu();
    // Loaded as a plain file, the level belongs to no pack, although one is marked in the menu. So
    // there is no next level to go to.
    QVERIFY(f.progression.LoadLevelFile(f.dir.file(QStringLiteral("P/Level2.lev"))));
    f.board.SetCellImage(100, TileImage::Wall);
    // Stopped by hand, so that the check below shows NextLevel starting it again.
    f.focus.stop();
    f.progression.NextLevel();
    QVERIFY(!f.state.inputBlocked());
    QVERIFY(f.focus.running());
    // The board is left as it was, wall included, so the player can go on where they stand.
    QCOMPARE(f.board.kindAt(100), TileKind::Wall);
    QVERIFY(f.shown.isEmpty());
}

void TestGamePacks::lastLifeRestartsTheRunningLevel()
{
    Fixture f;
    f.dir.addPack(QStringLiteral("P"), {"one", "two", "three"},
                  {numberedLevel(1), numberedLevel(2), numberedLevel(3)});
    f.start();
    f.packs.prepareNewGameMenu();
    f.progression.levelEntryClicked(1);
    // A wall the level doesn't have; it shows whether the restart really loads the level again.
    f.board.SetCellImage(100, TileImage::Wall);
    f.counters.setLives(1);
    f.counters.setHealth(0);
    QCOMPARE(f.playerAt(), 3);
    QCOMPARE(f.board.kindAt(100), TileKind::Empty);
    QCOMPARE(f.state.levelName(), QStringLiteral("two"));
    // Lives and health are back at their starting values, not at what the level was entered with.
    QCOMPARE(f.counters.lives(), 3.0);
    QCOMPARE(f.counters.health(), 100.0);
    QCOMPARE(f.state.status(), QStringLiteral("You are dead!"));

    // A level opened in the editor has no level of the pack to go back to, though a pack is
    // marked: the game is over, no level is started, nor is the pack's end announced.
    f.progression.loadEditorLevel(f.dir.file(QStringLiteral("P/Level3.lev")));
    // The same death as before, now without a level to return to.
    f.counters.setLives(1);
    f.counters.setHealth(0);
    QCOMPARE(f.state.status(), QStringLiteral("You are dead!"));
    QCOMPARE(f.playerAt(), 1); // the reset board
    QVERIFY(f.shown.isEmpty());
    QVERIFY(f.prompter.messages.isEmpty());
}

// Each failure that leaves the player looking at a board that does not do what they expected
// is logged in its area's category; what goes as it should is not. The warnings show as they
// are, as a desktop program's do, unless QT_LOGGING_RULES (here: the filter rules) turns them
// off.
void TestGamePacks::failuresAPlayerCouldWonderAboutAreLogged_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<QString>("rules");
    QTest::addColumn<QString>("warning"); // a pattern; empty: no warning at all
    // Each rule switches on the warnings of one category. The install and editor areas have their
    // own.
    const QString levels = QStringLiteral("glimbo.levels.warning=true");
    const QString install = QStringLiteral("glimbo.install.warning=true");
    QTest::newRow("a broken level of a pack") << "broken" << levels
        << R"(^Level 1 of the game pack "Forest" can't be played: The level has no player\. )"
           R"(\(.*/Forest/Level1\.lev\)$)";
    QTest::newRow("shown without any rules") << "broken" << QString()
        << R"(^Level 1 of the game pack "Forest" can't be played: The level has no player\. )"
           R"(\(.*/Forest/Level1\.lev\)$)";
    // The same broken level as above. With its category switched off it must stay silent.
    QTest::newRow("turned off by the rules")
        << "broken" << QStringLiteral("glimbo.levels.warning=false") << QString();
    QTest::newRow("the end of a pack is no failure") << "won" << levels << QString();
    QTest::newRow("a level the editor loads, cut short") << "editor load" << levels
        << R"(^The level .*/short\.lev can't be played: The file is cut short: it ends before )"
           R"(the last cell of the board\.$)";
    // The path in the level is a Windows path with backslashes, yet the picture is looked for
    // beside the level by its bare file name, moss.png.
    QTest::newRow("a border found nowhere") << "no border" << levels
        << R"(^The border picture C:\\Pics\\moss\.png can't be read, nor .*/Forest/moss\.png )"
           R"(beside the level: the border stays as it was$)";
    QTest::newRow("a border found beside the level is no failure") << "border beside" << levels
                                                                    << QString();
    QTest::newRow("a pack list that is gone") << "list gone" << levels
        << R"(^The game pack list .*/B\.pak can't be read \(it is no file\): the menu lists no )"
           R"(level of it$)";
    QTest::newRow("a program folder that is gone") << "no program folder" << levels
        << R"(^The program folder .*/program can't be read: no game pack is listed$)";
    QTest::newRow("a pack that brings no level") << "no levels" << install
        << R"(^The game pack "Lonely" brings no level: .* holds no \.lev file$)";
    QTest::newRow("a file the installer can't copy") << "folder in the way" << install
        << R"(^Cannot copy Level1\.lev: a folder of that name is in the way\.$)";
    QTest::newRow("a border picture the editor can't read") << "editor border"
        << QStringLiteral("glimbo.editor.warning=true")
        << R"(^The border picture .*/notapicture\.png can't be read: the border stays as it )"
           R"(was, the level names the picture all the same\.$)";
}

void TestGamePacks::failuresAPlayerCouldWonderAboutAreLogged()
{
    QFETCH(QString, scenario);
    QFETCH(QString, rules);
    QFETCH(QString, warning);
    Fixture f;
    // A second folder, from which packs and pictures are picked in the dialogs; f.dir is the
    // program folder they are installed into.
    ProgramFolder source;
    QByteArray noPlayer = simpleLevel(2, 18);
    noPlayer.replace("\r\n1\r\n", "\r\n2\r\n");
    // Makes a pack of one level and starts that level through the menu, the way a player would.
    const auto playFirstLevel = [&f](const QByteArray &level) {
        f.dir.addPack(QStringLiteral("Forest"), {"one"}, {level});
        f.start();
        f.packs.prepareNewGameMenu();
        f.progression.levelEntryClicked(0);
    };
    // Each row names one of these and just that one is run. The checks inside return from the
    // lambda alone, so the clean-up at the end of the test is still reached when one fails.
    const QHash<QString, std::function<void()>> scenarios{
        {"broken", [&] { playFirstLevel(noPlayer); }},
        {"won", [&] {
             playFirstLevel(numberedLevel(1));
             f.progression.NextLevel();
             QCOMPARE(f.shown, QStringList{"You won!!!"});
         }},
        {"editor load", [&] {
             f.start();
             // The first 100 lines of a good level, which stops before the board is complete.
             f.dir.write(QStringLiteral("short.lev"), joined(lineList(goodLevel()).mid(0, 100)));
             f.progression.loadEditorLevel(f.dir.file(QStringLiteral("short.lev")));
         }},
        {"no border", [&] { playFirstLevel(simpleLevel(2, 18, "C:\\Pics\\moss.png")); }},
        {"border beside", [&] {
             QImage moss(4, 4, QImage::Format_RGB32);
             moss.fill(Qt::darkGreen);
             // The picture has to lie in the pack's level folder before the level is loaded, so
             // the folder is made ahead of addPack.
             QDir().mkpath(f.dir.file(QStringLiteral("Forest")));
             QVERIFY(moss.save(f.dir.file(QStringLiteral("Forest/moss.png"))));
             playFirstLevel(simpleLevel(2, 18, "C:\\Pics\\moss.png"));
             // A silent log isn't enough: the picture beside the level must really have been
             // taken.
             QVERIFY(!f.board.borderPicture().isNull());
         }},
        {"list gone", [&] {
             f.dir.addPack(QStringLiteral("A"), {"a1"}, {numberedLevel(1)});
             f.dir.addPack(QStringLiteral("B"), {"b1"}, {numberedLevel(7)});
             f.start();
             QVERIFY(QFile::remove(f.dir.file(QStringLiteral("B.pak"))));
             f.packs.packEntryClicked(1);
             f.packs.prepareNewGameMenu();
         }},
        {"no program folder", [&] {
             // Taken away before start, so that reading the packs finds no folder at all.
             QVERIFY(QDir(f.dir.path()).removeRecursively());
             f.start();
         }},
        {"no levels", [&] {
             // The list names a level, but the folder it is picked from holds no level file.
             source.write(QStringLiteral("Lonely.pak"), "one\r\n");
             // Prepares the answer of the file dialog, so it must come before the call that opens
             // the dialog.
             f.dialogs.choose({source.file(QStringLiteral("Lonely.pak"))});
             f.installer.install();
         }},
        {"folder in the way", [&] {
             source.write(QStringLiteral("P.pak"), "one\r\n");
             source.write(QStringLiteral("Level1.lev"), numberedLevel(1));
             // A folder now has the very name the level file would be copied to.
             QVERIFY(QDir().mkpath(f.dir.file(QStringLiteral("P/Level1.lev"))));
             f.dialogs.choose({source.file(QStringLiteral("P.pak"))});
             f.installer.install();
             QCOMPARE(f.prompter.messages.size(), 1); // the box says it too
         }},
        {"editor border", [&] {
             f.start();
             source.write(QStringLiteral("notapicture.png"), "text, not a picture");
             f.dialogs.choose({source.file(QStringLiteral("notapicture.png"))});
             f.commands.chooseBorder();
             // The maker reads it where they look, as well.
             QCOMPARE(f.prompter.titles, QStringList{"Open Border Picture"});
             QVERIFY(f.prompter.messages.first().contains(QStringLiteral("notapicture.png can't be read")));
         }},
    };
    // Looking up an unknown name in the const hash would give an empty function, and calling that
    // throws. A mistyped row fails here instead.
    QVERIFY(scenarios.contains(scenario));

    // The rules hold for the whole process, not for one test, which is why they are cleared again
    // at the end.
    QLoggingCategory::setFilterRules(rules);
    // An expected message that never arrives fails the test, so this demands the warning rather
    // than merely allowing it.
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
    // Once, and nothing else.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    scenarios[scenario]();
    QLoggingCategory::setFilterRules(QString());
}

void TestGamePacks::packsOfBothFolders_data()
{
    // The packs of the program folder and of the player's folder, by name, and what the
    // pack entries show.
    QTest::addColumn<QStringList>("program");
    QTest::addColumn<QStringList>("player");
    QTest::addColumn<QStringList>("captions");
    // The folders aren't mixed: Beta comes after Zeta because it is the player's.
    QTest::newRow("the program folder's first, each by name")
        << QStringList{"Zeta", "Alpha"} << QStringList{"Mine", "Beta"}
        << QStringList{"Alpha", "Zeta", "Beta", "Mine"};
    QTest::newRow("the player's folder alone") << QStringList{} << QStringList{"Mine"}
                                               << QStringList{"Mine"};
    // Trail keeps its place among the program folder's packs and takes no second entry.
    QTest::newRow("a name in both is listed once, where the program folder has it")
        << QStringList{"Alpha", "Trail", "Zeta"} << QStringList{"Beta", "Trail"}
        << QStringList{"Alpha", "Trail", "Zeta", "Beta"};
    // Names are compared as written: these are two packs.
    QTest::newRow("names differ in case") << QStringList{"Trail"} << QStringList{"trail"}
                                          << QStringList{"Trail", "trail"};
    // Seven packs for six entries: the program folder's come first, so the player's last one, Q3,
    // drops out.
    QTest::newRow("six entries for both folders")
        << QStringList{"P1", "P2", "P3", "P4"} << QStringList{"Q1", "Q2", "Q3"}
        << QStringList{"P1", "P2", "P3", "P4", "Q1", "Q2"};
}

void TestGamePacks::packsOfBothFolders()
{
    QFETCH(QStringList, program);
    QFETCH(QStringList, player);
    Fixture f;
    for (const QString &name : program)
        f.dir.addPack(name, {QStringLiteral("x")}, {numberedLevel(1)});
    for (const QString &name : player)
        f.player.addPack(name, {QStringLiteral("y")}, {numberedLevel(2)});
    f.start();
    QTEST(f.packCaptions(), "captions");
    // The first entry is marked, whichever folder it comes from. A mark of -1 stands for an empty
    // list.
    QCOMPARE(f.packs.markedPack(), f.packCaptions().isEmpty() ? -1 : 0);
}

void TestGamePacks::aPackOfThePlayersPlaysFromTheirFolder()
{
    // The shipped pack in the program folder, the player's own copy of it and a pack of the
    // player's alone: each plays its own folder's levels under its own list's names.
    Fixture f;
    // Both folders have a pack of this name, with levels 1 and 2 here and 11 and 12 there, so
    // names and player's cell both tell which copy is played.
    f.dir.addPack(QStringLiteral("Trail"), {"shipped 1", "shipped 2"},
                  {numberedLevel(1), numberedLevel(2)});
    f.player.addPack(QStringLiteral("Trail"), {"mine 1", "mine 2"},
                     {numberedLevel(11), numberedLevel(12)});
    f.player.addPack(QStringLiteral("Own"), {"own 1"}, {numberedLevel(21)});
    f.start();
    // Trail stands first, where the program folder puts it, although the player's copy is the one
    // that is listed and played.
    QCOMPARE(f.packCaptions(), (QStringList{"Trail", "Own"}));
    f.packs.prepareNewGameMenu();
    QCOMPARE(f.levelCaptions(), (QStringList{"mine 1", "mine 2"}));
    f.progression.levelEntryClicked(0);
    QCOMPARE(f.playerAt(), 12);
    f.progression.NextLevel();
    // The door stays in the player's folder as well: level 12 puts the player in cell 13, the
    // shipped level 2 would give 3.
    QCOMPARE(f.playerAt(), 13);
    QCOMPARE(f.state.levelName(), QStringLiteral("mine 2"));
    f.progression.NextLevel();
    QCOMPARE(f.shown, QStringList{"You won!!!"});

    // Entry 1 is Own, a pack the program folder doesn't have.
    f.packs.packEntryClicked(1);
    f.packs.prepareNewGameMenu();
    QCOMPARE(f.levelCaptions(), QStringList{"own 1"});
    f.progression.levelEntryClicked(0);
    QCOMPARE(f.playerAt(), 22);
    // A death restarts it from the same folder.
    f.counters.setLives(1);
    f.counters.setHealth(0);
    // Level 21 again, so the restart remembers the folder along with the pack and the level.
    QCOMPARE(f.playerAt(), 22);
    QCOMPARE(f.state.levelName(), QStringLiteral("own 1"));
}

void TestGamePacks::aPlayersFolderThatIsTheProgramFolderListsOnce()
{
    // Someone whose data folder is where the game is installed, through a link even.
    Fixture f;
    f.dir.addPack(QStringLiteral("Trail"), {"x"}, {numberedLevel(1)});
    const QString link = f.player.outside() + QStringLiteral("/link");
    // The link gives the same folder a second path, so comparing the two paths as text would not
    // show that they are one.
    QVERIFY(QFile::link(f.dir.path(), link));
    // A menu of its own, since the fixture's is already tied to its two folders. It gets the real
    // path as program folder and the link as player's folder.
    PackMenu packs(f.dir.path(), link);
    // Reading comes first: RefreshGamePacks fills the entries from what was read.
    packs.readPackFiles();
    packs.RefreshGamePacks();
    QStringList captions;
    for (const auto &e : packs.menuItemGP())
        if (e.visible)
            captions << e.caption;
    QCOMPARE(captions, QStringList{"Trail"});
}

// Runs with a core application, so no display is needed; QImage works without one.
QTEST_GUILESS_MAIN(TestGamePacks)
#include "tst_gamepacks.moc"
