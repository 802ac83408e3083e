// Files made by other people, at their worst: each reader and each file operation of the game
// meets them with a clear outcome, in bounded time and memory, and loses no file.
#include "hostilesupport.h"
#include "packmenu.h"

using namespace glimbo;
using namespace glimbo::hostile;
using namespace glimbo::test;

// Drives the game's level readers and pack menus with broken, oversized and oddly placed files,
// one table row at a time. Each function ending in _data() fills a table, and Qt Test calls its
// partner once per row; the partner builds its own Fixture, so no row sees what another left
// behind. A test first puts files into the fixture's folder, then makes the game read them. For
// packs the order is readPackFiles(), prepareNewGameMenu() and, where a level is chosen,
// levelEntryClicked(). Outcomes are read back from the board, the game state, the messages told
// and the texts shown.
class TestHostile : public QObject
{
    Q_OBJECT
private slots:
    void levelFiles_data();
    void levelFiles();
    void levelPaths_data();
    void levelPaths();
    void packLists_data();
    void packLists();
    void packFolders_data();
    void packFolders();
};

// ---- level files ---------------------------------------------------------------------------

void TestHostile::levelFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("cells");  // cells 1..4 and 288 after the load, all 'h' before
    QTest::addColumn<QString>("border"); // "old.bmp" before

    // Cells 1 to 4 stand before the bar, cell 288 after it. The good level has no 'h' in these
    // five places, so a cell the load never wrote can be told from one it did.
    const QString untouched = QStringLiteral("hhhh|h");
    const QString level = QStringLiteral("E#..|t");
    // The outcome travels through the table as a number; levelFiles() turns it back into a
    // LevelLoad to look up its text.
    const int ok = int(LevelLoad::Ok);

    QTest::newRow("binary") << noise(4096, 7) << int(LevelLoad::MissingCells) << untouched
                            << QStringLiteral("old.bmp");
    QTest::newRow("a picture saved as a level")
        << pictureBytes("PNG") << int(LevelLoad::MissingCells) << untouched
        << QStringLiteral("old.bmp");
    // With no line ending the 10 MB count as a single line, far short of the 288 cells.
    QTest::newRow("one 10 MB line") << QByteArray(10 << 20, 'x') << int(LevelLoad::MissingCells)
                                    << untouched << QStringLiteral("old.bmp");
    QList<QByteArray> longThird = levelLines();
    longThird[2] = QByteArray(10 << 20, '3');
    QTest::newRow("a 10 MB line among the cells")
        << joined(longThird) << ok << QStringLiteral("E#h.|t") << QStringLiteral("pic.bmp");
    // A lone CR ends a line just as a lone LF does, so both rows expect the same board as the
    // usual ending.
    QTest::newRow("CR only") << joined(levelLines(), "\r") << ok << level << QStringLiteral("pic.bmp");
    QTest::newRow("LF only") << joined(levelLines(), "\n") << ok << level << QStringLiteral("pic.bmp");
    // Every character comes with a NUL byte: no line is a tile code, and line 289 is what
    // is left of cell 145's line between two NULs.
    QTest::newRow("UTF-16 with a byte-order mark")
        << utf16WithBom(joined(levelLines())) << int(LevelLoad::NoPlayer) << untouched
        << QString(QChar(0)) + QLatin1Char('2') + QChar(0);
    // The length 3 is needed, as the literal would otherwise end at its first NUL. The NUL stays
    // part of each line, so no cell line is a tile code and no player is found, yet the border
    // path is still taken, with its NUL.
    QTest::newRow("NUL after every line")
        << joined(levelLines(), QByteArray("\0\r\n", 3)) << int(LevelLoad::NoPlayer) << untouched
        << QStringLiteral("pic.bmp") + QChar(0);
    // Nine bytes, given by hand because of the NULs inside. The path must arrive whole, not cut to
    // "pi".
    QTest::newRow("NUL bytes in the border path")
        << joined(levelLines(QByteArray("pi\0c.bmp\0", 9))) << ok << level
        << QStringLiteral("pi") + QChar(0) + QStringLiteral("c.bmp") + QChar(0);
    QTest::newRow("288 lines") << joined(levelLines().mid(0, 288)) << int(LevelLoad::MissingBorder)
                               << level << QStringLiteral("old.bmp");
    // The lines added hold numbers from 0 to 13. What follows the border line must change neither
    // the cells nor the path.
    QList<QByteArray> many = levelLines();
    while (many.size() < 10000)
        many << QByteArray::number(many.size() % 14);
    QTest::newRow("10,000 lines") << joined(many) << ok << level << QStringLiteral("pic.bmp");
    QTest::newRow("empty") << QByteArray() << int(LevelLoad::MissingCells) << untouched
                           << QStringLiteral("old.bmp");
}

// Sends the same bytes in by three ways: read directly, loaded in the editor, and played from a
// pack. The editor keeps quiet about a broken level, while play must report it.
void TestHostile::levelFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, result);
    QFETCH(QString, cells);

    Fixture f;
    f.dir.write(QStringLiteral("x.lev"), bytes);
    // Run before the direct load and again before the editor's. Without the second run, the cells
    // left by the first load would let the editor's checks pass even if it had loaded nothing.
    auto prepare = [&] {
        // Cells are numbered from 1, so the last one, Board::Cells, is included.
        for (int n = 1; n <= Board::Cells; ++n)
            f.board.SetCellImage(n, TileImage::Health);
        f.board.setBorderPath(QStringLiteral("old.bmp"));
    };

    // Straight from the file.
    prepare();
    // The clock and the memory mark are taken after the file is written and the board filled, so
    // that only the load is measured.
    RowClock clock;
    const long memoryBefore = peakMemoryMB();
    QCOMPARE(int(f.progression.loadLevel(f.dir.file(QStringLiteral("x.lev")))), result);
    QVERIFY2(clock.withinBudget(), qPrintable(clock.spent()));
    // A long line costs no more than the reader's limit, not the line's length.
    QVERIFY2(peakMemoryMB() - memoryBefore < 64,
             qPrintable(QStringLiteral("%1 MB more").arg(peakMemoryMB() - memoryBefore)));
    QCOMPARE(row(f.board, 1, 4) + QLatin1Char('|') + row(f.board, 288, 1), cells);
    // QTEST compares with the row's "border" column by itself, which is why that column is not
    // fetched above.
    QTEST(f.board.borderPath(), "border");

    // Loaded in the editor: the board shows what could be read, without a word, and the
    // focus timer runs again whatever happened.
    prepare();
    // Stopped on purpose: the check for running() below then holds only if load() started the
    // timer again.
    f.focus.stop();
    f.dialogs.choose({f.dir.file(QStringLiteral("x.lev"))});
    f.commands.load();
    QVERIFY2(f.prompter.messages.isEmpty(), qPrintable(f.prompter.messages.join('\n')));
    QCOMPARE(row(f.board, 1, 4) + QLatin1Char('|') + row(f.board, 288, 1), cells);
    QVERIFY(f.focus.running());

    // Played as the first level of a pack: a broken level is told, never taken for the end of
    // the pack.
    f.prompter.messages.clear();
    // The pack has one name and one level, so menu entry 0 is level 1.
    f.dir.addPack(QStringLiteral("P"), {QStringLiteral("One")}, {bytes});
    f.packs.readPackFiles();
    f.packs.prepareNewGameMenu();
    f.progression.levelEntryClicked(0);
    QVERIFY(f.shown.isEmpty());
    // Only Ok starts the level. The "288 lines" row, which fills the board in the editor without a
    // word, must end in a message here.
    if (result == int(LevelLoad::Ok)) {
        QVERIFY(f.prompter.messages.isEmpty());
        QCOMPARE(f.state.runningLevel(), 1);
        QCOMPARE(f.state.levelName(), QStringLiteral("One"));
    } else {
        QCOMPARE(f.prompter.messages.size(), 1);
        QVERIFY(f.prompter.messages[0].contains(describeLevelLoad(LevelLoad(result))));
    }
    // Nothing the game did touched the file.
    QCOMPARE(f.dir.read(QStringLiteral("x.lev")), bytes);
}

void TestHostile::levelPaths_data()
{
    QTest::addColumn<PathKind>("kind");
    QTest::addColumn<int>("result");
    // The result alone does not settle this, as four rows give CannotOpen. A folder or a FIFO is
    // there but cannot be read, which calls for a message; where nothing is there, the pack has
    // come to its end.
    QTest::addColumn<bool>("won"); // as level 1 of a pack: the end of the pack, or a message
    QTest::newRow("a folder") << PathKind::Folder << int(LevelLoad::CannotOpen) << false;
    QTest::newRow("a FIFO") << PathKind::Fifo << int(LevelLoad::CannotOpen) << false;
    // The link exists but its target does not, so it counts as no level at all, like the "missing"
    // row.
    QTest::newRow("a link to nowhere") << PathKind::DanglingLink << int(LevelLoad::CannotOpen)
                                       << true;
    QTest::newRow("a link to a level") << PathKind::Link << int(LevelLoad::Ok) << false;
    QTest::newRow("missing") << PathKind::Missing << int(LevelLoad::CannotOpen) << true;
}

// The odd path is placed at P/Level1.lev, so that the direct load, the editor and the pack all
// meet the very same one.
void TestHostile::levelPaths()
{
    QFETCH(PathKind, kind);
    QFETCH(int, result);
    QFETCH(bool, won);
    Fixture f;
    f.dir.addPack(QStringLiteral("P"), {QStringLiteral("One")}, {});
    f.dir.write(QStringLiteral("real.lev"), joined(levelLines()));
    const QString path = f.dir.file(QStringLiteral("P/Level1.lev"));
    // addPack() was given no levels, so the folder is made here; a link or a FIFO cannot be
    // created without its parent.
    QDir().mkpath(f.dir.file(QStringLiteral("P")));
    switch (kind) {
    case PathKind::Folder: QVERIFY(QDir().mkpath(path)); break;
    case PathKind::Fifo: QVERIFY(makeFifo(path)); break;
    case PathKind::DanglingLink:
        QVERIFY(QFile::link(f.dir.file(QStringLiteral("nowhere.lev")), path));
        break;
    case PathKind::Link: QVERIFY(QFile::link(f.dir.file(QStringLiteral("real.lev")), path)); break;
    // No row uses File, and Missing needs nothing made.
    case PathKind::File:
    case PathKind::Missing: break;
    }

    // Opening a FIFO for reading can block until a writer comes, so the rescue must be in place
    // before the first load. A true finish() at the end fails the row.
    std::optional<FifoRescue> rescue;
    if (kind == PathKind::Fifo)
        rescue.emplace(path);
    // Covers all three ways in, where levelFiles() times the direct load only.
    RowClock clock;
    QCOMPARE(int(f.progression.loadLevel(path)), result);

    f.dialogs.choose({path});
    f.commands.load();
    QVERIFY(f.prompter.messages.isEmpty());

    f.prompter.messages.clear();
    f.packs.readPackFiles();
    f.packs.prepareNewGameMenu();
    f.progression.levelEntryClicked(0);
    QCOMPARE(f.shown, won ? QStringList{QStringLiteral("You won!!!")} : QStringList{});
    // A missing level shows the winning text and no message, a folder gives one message and no
    // text, and a link to a level gives neither.
    QCOMPARE(f.prompter.messages.size(), won || result == int(LevelLoad::Ok) ? 0 : 1);
    QVERIFY2(!rescue || !rescue->finish(), "the game blocked on the FIFO");
    QVERIFY2(clock.withinBudget(), qPrintable(clock.spent()));
}

// ---- pack lists and pack folders -----------------------------------------------------------

void TestHostile::packLists_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QStringList>("names"); // the level entries of the New Game menu

    // Both lists are built in one loop and must show the same captions, since first21 stops at
    // PackMenu::LevelEntries: names past the last entry are dropped, be it one or thousands.
    QByteArray list22, list10000;
    QStringList first21;
    for (int i = 1; i <= 10000; ++i) {
        const QByteArray line = "Level " + QByteArray::number(i) + "\r\n";
        if (i <= 22)
            list22 += line;
        list10000 += line;
        if (i <= PackMenu::LevelEntries)
            first21 << QStringLiteral("Level %1").arg(i);
    }
    QTest::newRow("22 names") << list22 << first21;
    QTest::newRow("10,000 names") << list10000 << first21;
    // A name is cut where the menu could never show it; the next line is still the next name.
    QTest::newRow("a name of 1 MB")
        << QByteArray(1 << 20, 'n') + "\r\nSecond\r\n"
        << QStringList{QString(1024, QLatin1Char('n')), QStringLiteral("Second")};
    // The rest of the overlong line is thrown away; it must not turn up as further names.
    QTest::newRow("one line of 10 MB, no ending")
        << QByteArray(10 << 20, 'n') << QStringList{QString(1024, QLatin1Char('n'))};
    // Eight bytes, two lines. The second holds nothing but a NUL and still counts as a name.
    QTest::newRow("NUL bytes") << QByteArray("A\0B\r\n\0\r\n", 8)
                               << QStringList{QStringLiteral("A") + QChar(0) + QLatin1Char('B'),
                                              QString(QChar(0))};
}

void TestHostile::packLists()
{
    QFETCH(QByteArray, list);
    Fixture f;
    f.dir.write(QStringLiteral("P.pak"), list);
    f.packs.readPackFiles();
    // Started after readPackFiles(), so the time and memory limits apply to prepareNewGameMenu()
    // alone.
    RowClock clock;
    const long memoryBefore = peakMemoryMB();
    f.packs.prepareNewGameMenu();
    QVERIFY2(clock.withinBudget(), qPrintable(clock.spent()));
    QVERIFY(peakMemoryMB() - memoryBefore < 64);
    QStringList shown;
    // Only visible entries count as shown, so a list of two names must give exactly two captions.
    for (const auto &e : f.packs.menuItemLevel())
        if (e.visible)
            shown << e.caption;
    QTEST(shown, "names");
    QCOMPARE(f.dir.read(QStringLiteral("P.pak")), list);
}

void TestHostile::packFolders_data()
{
    QTest::addColumn<PackSetup>("setup");
    QTest::addColumn<QStringList>("packs"); // the Game Pack submenu
    QTest::addColumn<LevelStart>("level1"); // what choosing the first level does

    // The setup writes seven packs, but the submenu has room for PackMenu::PackEntries; the last
    // one is left out without harm to the others.
    QStringList six;
    for (int i = 1; i <= PackMenu::PackEntries; ++i)
        six << QStringLiteral("Pack%1").arg(i);
    QTest::newRow("seven packs") << PackSetup::SevenPacks << six << LevelStart::Plays;
    QTest::newRow("a .pak that is a folder") << PackSetup::PakFolder
                                             << QStringList{QStringLiteral("Real")}
                                             << LevelStart::Plays;
    QTest::newRow("only a .pak that is a folder") << PackSetup::OnlyPakFolder
                                                  << QStringList{} << LevelStart::Nothing;
    QTest::newRow("a pack folder that is a file") << PackSetup::FolderIsFile
                                                  << QStringList{QStringLiteral("P")}
                                                  << LevelStart::Message;
    // A pack whose folder is missing is broken and gets a message. Where the folder exists but
    // holds no level, as in the next row, the pack counts as finished.
    QTest::newRow("a pack without its folder") << PackSetup::NoFolder
                                               << QStringList{QStringLiteral("P")}
                                               << LevelStart::Message;
    QTest::newRow("a pack folder without levels") << PackSetup::NoLevels
                                                  << QStringList{QStringLiteral("P")}
                                                  << LevelStart::Won;
}

void TestHostile::packFolders()
{
    QFETCH(PackSetup, setup);
    QFETCH(LevelStart, level1);
    Fixture f;
    const QByteArray level = joined(levelLines());
    switch (setup) {
    case PackSetup::SevenPacks:
        for (int i = 1; i <= 7; ++i)
            f.dir.addPack(QStringLiteral("Pack%1").arg(i), {QStringLiteral("One")}, {level});
        break;
    case PackSetup::PakFolder:
        // The good pack is added first, then the fall through adds the false one, so the two rows
        // differ only in whether "Real" is there.
        f.dir.addPack(QStringLiteral("Real"), {QStringLiteral("One")}, {level});
        [[fallthrough]];
    case PackSetup::OnlyPakFolder:
        QDir().mkpath(f.dir.file(QStringLiteral("Folder.pak")));
        // The false pack gets its level folder too, which leaves the .pak being a folder as the
        // only thing wrong with it.
        QDir().mkpath(f.dir.file(QStringLiteral("Folder")));
        break;
    case PackSetup::FolderIsFile:
    case PackSetup::NoFolder:
    case PackSetup::NoLevels:
        // Writes the list without any level. NoFolder needs no more than that; the other two put a
        // file or an empty folder at P.
        f.dir.addPack(QStringLiteral("P"), {QStringLiteral("One")}, {});
        if (setup == PackSetup::FolderIsFile)
            f.dir.write(QStringLiteral("P"), "not a folder");
        else if (setup == PackSetup::NoLevels)
            QDir().mkpath(f.dir.file(QStringLiteral("P")));
        break;
    }
    // Taken once the setup is complete, for the comparison at the end: the game may not, for
    // instance, create the missing folder P.
    const QStringList before = contents(f.dir.path());

    f.packs.readPackFiles();
    f.packs.prepareNewGameMenu();
    QStringList captions;
    for (const auto &e : f.packs.menuItemGP())
        if (e.visible)
            captions << e.caption;
    QTEST(captions, "packs");

    // Choosing a level starts from the reset board, which has no wall.
    f.progression.levelEntryClicked(0);
    switch (level1) {
    case LevelStart::Plays:
        // Cell 2 is the '#' of "E#..", so a wall there shows that the level was really read.
        QCOMPARE(f.board.kindAt(2), TileKind::Wall);
        QCOMPARE(f.state.runningLevel(), 1);
        QCOMPARE(f.state.levelName(), QStringLiteral("One"));
        QVERIFY(f.prompter.messages.isEmpty());
        QVERIFY(f.shown.isEmpty());
        break;
    case LevelStart::Nothing:
        // 0 means that no level is running. With no pack in the menu, a click on its first entry
        // must pass without any effect.
        QCOMPARE(f.state.runningLevel(), 0);
        QVERIFY(f.prompter.messages.isEmpty());
        QVERIFY(f.shown.isEmpty());
        break;
    case LevelStart::Message:
        QCOMPARE(f.state.runningLevel(), 0);
        QVERIFY(f.shown.isEmpty());
        QCOMPARE(f.prompter.messages.size(), 1);
        QVERIFY(f.prompter.messages[0].contains(describeLevelLoad(LevelLoad::CannotOpen)));
        break;
    case LevelStart::Won:
        QCOMPARE(f.shown, QStringList{QStringLiteral("You won!!!")});
        QVERIFY(f.prompter.messages.isEmpty());
        break;
    }
    QCOMPARE(contents(f.dir.path()), before);
}

// ---- border pictures -----------------------------------------------------------------------

QTEST_GUILESS_MAIN(TestHostile)
#include "tst_hostile.moc"
