// glimbo-check, the pack checker: its lines and exit status for small packs, and for a level
// checked by itself.
#include "packcheck.h"
#include "packnames.h"
#include "testsupport.h"

#include <QDir>
#include <QImage>
#include <QTest>
#include <QTextStream>

using namespace glimbo;
using namespace glimbo::test;

namespace {

// The first count lines of cells of a level. Each cell holds the one-digit code 2, so with its
// line end a line takes three bytes and the cut falls between lines: lines(100) is 300 bytes.
// lines(288) has the cells complete but stops before the border picture's line. Another code in
// the fill must also be a single digit, or the cut lands inside a line.
QByteArray lines(int count)
{
    return levelBytes(QList<int>(Board::Cells, 2)).left(3 * count);
}

// Writes a small PNG. The format is given by name, so it does not hang on the ending of the path.
// A failed write ends the test program at once through qFatal: without the picture, a row would
// fail with a misleading line about a missing border picture.
void savePicture(const QString &path)
{
    QImage picture(6, 4, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    if (!picture.save(path, "PNG"))
        qFatal("cannot write %s", qPrintable(path));
}

// What one run of the checker gave: its status, its standard lines split one to an entry, and its
// error text whole. The status starts at -1, which no row expects, so a result that was never
// filled in cannot pass for a good one.
struct Output
{
    int status = -1;
    QStringList out;
    QString err;
};

// Runs the checker as its program would, with every folder of the test spelled as a mark.
Output runChecker(const QStringList &arguments, const QList<std::pair<QString, QString>> &marks)
{
    // The streams append straight to these strings, so both can be read and changed once Run has
    // returned, with no flush.
    QString out, err;
    QTextStream o(&out), e(&err);
    Output result;
    // The program's name goes in front because Run takes the whole argument list, as a program
    // receives it; the caller's arguments start at index 1.
    result.status = check::Run(QStringList{QStringLiteral("glimbo-check")} + arguments, o, e);
    // Folder paths differ from run to run, so the marks are what make the expected lines fixed
    // text. The marks are applied in the order given: if one path were the start of another, the
    // longer one would have to come first.
    for (const auto &[path, mark] : marks) {
        out.replace(path, mark);
        err.replace(path, mark);
    }
    // Text that ends in a newline splits into its lines and one empty entry, which is dropped
    // here. Only one goes, so an extra blank line at the end still shows up as a difference. Empty
    // output splits into a single empty entry and so becomes an empty list.
    result.out = out.split(QLatin1Char('\n'));
    if (result.out.last().isEmpty())
        result.out.removeLast();
    result.err = err;
    return result;
}

} // namespace

// Each test is a pair of slots, tied by name: the one ending in _data fills a table, and QTest
// calls the other once for each row. Renaming one without the other cuts the test off from its
// rows. The tests make their folders inside the call, so a row finds no files of the row before.
class TestPackCheck : public QObject
{
    Q_OBJECT
private slots:
    void packs_data();
    void packs();
    void aLevelByItself_data();
    void aLevelByItself();
    void packNamesAsTheMenuShowsThem_data();
    void packNamesAsTheMenuShowsThem();
};

// One row for each kind of pack. The values of a row must follow the order and the types of the
// columns. The expected lines are a heading, then the levels in order, then the verdict on the
// pack. The status follows that last line: 1 when it says FAILED, 0 for ok and for a warning.
void TestPackCheck::packs_data()
{
    // The pack is P.pak with these lines, and Level1.lev, ... with these contents, shared
    // (levels beside the list) unless installed (in the folder P); "FOLDER" is a folder.
    // pictures: PNG files made beside the levels, and in another folder, <other>; a name
    // ending in .lev is made a level file that every check would pass.
    QTest::addColumn<QByteArray>("list");
    // Entry 0 becomes Level1.lev, entry 1 Level2.lev and so on, without gaps. A level that should
    // be missing can therefore only be left off the end of this list.
    QTest::addColumn<QList<QByteArray>>("levels");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<QStringList>("pictures");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("status");

    // The heading of every row but the installed one. The list is named without its folder, while
    // the folder of the levels is given in full and so appears as the mark.
    const QString shared = QStringLiteral("P.pak: a pack as shared, its levels in <dir>");
    // Walls round a door on the right edge.
    const QString corner = QString(17, QLatin1Char('.')) + QLatin1Char('#');
    QTest::newRow("good") << QByteArray("Hall\r\n") << QList<QByteArray>{goodLevel()} << false
                          << QStringList{}
                          << QStringList{shared,
                                         "Level1.lev \"Hall\": ok: loads; 1 player; a door in "
                                         "reach; no border picture",
                                         "P.pak: ok: 1 level"}
                          << 0;
    // The same files as in the row before, with the level moved into P. Only the heading tells the
    // two apart; the level's line and the verdict stay the same.
    QTest::newRow("installed")
        << QByteArray("Hall\r\n") << QList<QByteArray>{goodLevel()} << true << QStringList{}
        << QStringList{"P.pak: a pack as installed, its levels in <dir>/P",
                       "Level1.lev \"Hall\": ok: loads; 1 player; a door in reach; no border "
                       "picture",
                       "P.pak: ok: 1 level"}
        << 0;
    // Without a player the level does not load, and the line then says nothing of the door,
    // although one is drawn.
    QTest::newRow("no player")
        << QByteArray("Hall\r\n") << QList<QByteArray>{drawnLevel({"", ".....D"})} << false
        << QStringList{}
        << QStringList{shared, "Level1.lev \"Hall\": FAILED: does not load: no player; no "
                               "border picture",
                       "P.pak: FAILED: 1 level, 1 failed"}
        << 1;
    // A second player does not stop the level from loading, so the door is still looked for and
    // reported. The count alone makes the level fail.
    QTest::newRow("two players")
        << QByteArray("Hall\r\n") << QList<QByteArray>{drawnLevel({"", "P.P..D"})} << false
        << QStringList{}
        << QStringList{shared, "Level1.lev \"Hall\": FAILED: loads; 2 players: a level needs "
                               "exactly one; a door in reach; no border picture",
                       "P.pak: FAILED: 1 level, 1 failed"}
        << 1;
    // After the reset before a level, cell 1 shows the player whatever its line holds.
    QTest::newRow("no code in cell 1, a player elsewhere")
        << QByteArray("Hall\r\n") << QList<QByteArray>{drawnLevel({"_", "..P..D"})} << false
        << QStringList{}
        << QStringList{shared, "Level1.lev \"Hall\": FAILED: loads; 2 players: a level needs "
                               "exactly one; a door in reach; no border picture",
                       "P.pak: FAILED: 1 level, 1 failed"}
        << 1;
    // The wording differs from that of a door which is there but cannot be reached, as in the next
    // row.
    QTest::newRow("no door")
        << QByteArray("Hall\r\n") << QList<QByteArray>{drawnLevel({"", "..P"})} << false
        << QStringList{}
        << QStringList{shared, "Level1.lev \"Hall\": FAILED: loads; 1 player; no door; no "
                               "border picture",
                       "P.pak: FAILED: 1 level, 1 failed"}
        << 1;
    // A row of the board has 18 cells. The # of corner is the last of them, directly above and
    // below D, and the # before D closes the left side. The player comes from the left and has to
    // pass just that one wall, hence "1 wall in the way" although three surround the door.
    QTest::newRow("walled-in door")
        << QByteArray("Hall\r\n")
        << QList<QByteArray>{drawnLevel({corner, "..P.............#D", corner})}
        << false << QStringList{}
        << QStringList{shared, "Level1.lev \"Hall\": FAILED: loads; 1 player; no door in "
                               "reach: 1 wall in the way, and no grenade; no border picture",
                       "P.pak: FAILED: 1 level, 1 failed"}
        << 1;
    // The board of the row before with one cell changed: a grenade beside the player. The same
    // wall can now be opened, which turns the failure into a warning, and the status is 0.
    QTest::newRow("grenade-only door")
        << QByteArray("Hall\r\n")
        << QList<QByteArray>{drawnLevel({corner, ".gP.............#D", corner})}
        << false << QStringList{}
        << QStringList{shared, "Level1.lev \"Hall\": warning: loads; 1 player; a door only "
                               "through 1 wall, which a grenade in reach can open; no border "
                               "picture",
                       "P.pak: warning: 1 level, 1 with warnings"}
        << 0;
    // The pack holds a picture, but under another name. Only the file name at the end of the
    // stored path, brick.png, is looked for beside the level, so stone.png does not help.
    QTest::newRow("missing picture")
        << QByteArray("Hall\r\n") << QList<QByteArray>{goodLevel("/home/maker/pics/brick.png")}
        << false << QStringList{"stone.png"}
        << QStringList{shared, "Level1.lev \"Hall\": FAILED: loads; 1 player; a door in reach; "
                               "border picture missing: \"/home/maker/pics/brick.png\" is no "
                               "picture here, and no \"brick.png\" is beside the level",
                       "P.pak: FAILED: 1 level, 1 failed"}
        << 1;
    // The stored path is written with backslashes, and the name after the last one must be found
    // on any platform.
    QTest::newRow("picture beside the level")
        << QByteArray("Hall\r\n") << QList<QByteArray>{goodLevel("C:\\maker\\brick.png")} << false
        << QStringList{"brick.png"}
        << QStringList{shared, "Level1.lev \"Hall\": ok: loads; 1 player; a door in reach; "
                               "border picture found beside the level: <dir>/brick.png",
                       "P.pak: ok: 1 level"}
        << 0;
    // The mark stands for the real folder: packs() puts the path into the level before writing it,
    // and runChecker() turns it back into the mark in the output. The stored path itself leads to
    // the picture here, so the line does not say "found beside the level".
    QTest::newRow("picture where the level says, in its folder")
        << QByteArray("Hall\r\n") << QList<QByteArray>{goodLevel("<dir>/brick.png")} << false
        << QStringList{"brick.png"}
        << QStringList{shared, "Level1.lev \"Hall\": ok: loads; 1 player; a door in reach; "
                               "border picture <dir>/brick.png",
                       "P.pak: ok: 1 level"}
        << 0;
    // The picture opens on this machine, so the level is not at fault, but its folder would not be
    // shared along with the pack. That gives a warning and status 0.
    QTest::newRow("picture only outside the pack")
        << QByteArray("Hall\r\n") << QList<QByteArray>{goodLevel("<other>/brick.png")} << false
        << QStringList{"<other>/brick.png"}
        << QStringList{shared, "Level1.lev \"Hall\": warning: loads; 1 player; a door in reach; "
                               "border picture <other>/brick.png, outside the level's folder: "
                               "it stays behind when the pack is shared, unless a copy goes "
                               "beside the level",
                       "P.pak: warning: 1 level, 1 with warnings"}
        << 0;
    // The copy beside the level removes the warning of the row before. The stored path is still
    // the one reported first.
    QTest::newRow("picture outside, and a copy beside")
        << QByteArray("Hall\r\n") << QList<QByteArray>{goodLevel("<other>/brick.png")} << false
        << QStringList{"<other>/brick.png", "brick.png"}
        << QStringList{shared, "Level1.lev \"Hall\": ok: loads; 1 player; a door in reach; "
                               "border picture <other>/brick.png, and a copy beside the level",
                       "P.pak: ok: 1 level"}
        << 0;
    // Four names and three entries, so Level4.lev does not exist. A level that fails does not end
    // the check, and a folder named Level3.lev counts as present but unreadable: the pack ends
    // only at Level4.lev. A single missing level gets a line with its own name; several share one
    // line, as in a later row.
    QTest::newRow("unreadable levels")
        << QByteArray("Cut\r\nShort\r\nFolder\r\nGone\r\n")
        << QList<QByteArray>{lines(100), lines(288), "FOLDER"} << false << QStringList{}
        << QStringList{shared,
                       "Level1.lev \"Cut\": FAILED: does not load: the file ends after 100 of "
                       "the 288 lines of cells",
                       "Level2.lev \"Short\": FAILED: does not load: the file ends before its "
                       "last line, the border picture's",
                       "Level3.lev \"Folder\": FAILED: does not load: not a file",
                       "Level4.lev \"Gone\": FAILED: missing: the list names it, but there is "
                       "no such file, so the pack ends before it",
                       "P.pak: FAILED: 4 levels, 4 failed"}
        << 1;
    // goodLevel() ends in an empty picture line, and taking off its last two bytes removes just
    // that line end. All the cells are still there, so the player and the door are reported
    // although the level does not load.
    QTest::newRow("the end of a level's lines but a player and a door")
        << QByteArray("Short\r\n") << QList<QByteArray>{goodLevel().chopped(2)} << false
        << QStringList{}
        << QStringList{shared,
                       "Level1.lev \"Short\": FAILED: does not load: the file ends before its "
                       "last line, the border picture's; 1 player; a door in reach",
                       "P.pak: FAILED: 1 level, 1 failed"}
        << 1;
    // The limit for a level's name is 60 characters. The 61 n's are cut to 59 and an ellipsis, 60
    // in all, while the 60 w's fit and bring no warning. A tab is written as \t in the checker's
    // own lines but shown as a space by the menu.
    QTest::newRow("long and tabbed names")
        << QByteArray("Left\tRight\r\n") + QByteArray(61, 'n') + "\r\n" + QByteArray(60, 'w')
               + "\r\n"
        << QList<QByteArray>{goodLevel(), goodLevel(), goodLevel()} << false << QStringList{}
        << QStringList{shared,
                       "Level1.lev \"Left\\tRight\": warning: loads; 1 player; a door in reach; "
                       "no border picture; the New Game menu shows the name as \"Left Right\"",
                       "Level2.lev \"" + QString(61, QLatin1Char('n')) + "\": warning: loads; "
                           "1 player; a door in reach; no border picture; the New Game menu "
                           "shows the name as \"" + QString(59, QLatin1Char('n')) + QChar(0x2026)
                           + "\"",
                       "Level3.lev \"" + QString(60, QLatin1Char('w')) + "\": ok: loads; 1 "
                           "player; a door in reach; no border picture",
                       "P.pak: warning: 3 levels, 2 with warnings"}
        << 0;
    // More files than names: the second level is checked and counted too. With the rows of missing
    // files, this shows that the number of levels is the larger of the names listed and the files
    // found in unbroken sequence.
    QTest::newRow("a level without a name")
        << QByteArray("Hall\r\n") << QList<QByteArray>{goodLevel(), goodLevel()} << false
        << QStringList{}
        << QStringList{shared,
                       "Level1.lev \"Hall\": ok: loads; 1 player; a door in reach; no border "
                       "picture",
                       "Level2.lev: warning: loads; 1 player; a door in reach; no border "
                       "picture; no name in the list: it plays without one",
                       "P.pak: warning: 2 levels, 1 with warnings"}
        << 0;
    // The game never opens Level02.lev for level 2, so the pack's files end at Level1.lev
    // and the names after it are missing together, however the files with zeros are named.
    QTest::newRow("level files numbered with leading zeros")
        << QByteArray("Hall\r\nCellar\r\nAttic\r\n") << QList<QByteArray>{goodLevel()} << false
        << QStringList{"Level02.lev", "Level03.lev"}
        << QStringList{shared,
                       "Level1.lev \"Hall\": ok: loads; 1 player; a door in reach; no border "
                       "picture",
                       "Level2.lev to Level3.lev: FAILED: missing: the list names 2 more "
                       "levels, but there are no such files, so the pack ends before them",
                       "P.pak: FAILED: 3 levels, 2 failed"}
        << 1;
    // With neither names nor files there is nothing to check, and that is a failure, not an empty
    // success.
    QTest::newRow("no levels") << QByteArray() << QList<QByteArray>{} << false << QStringList{}
                               << QStringList{shared, "P.pak: FAILED: no levels: the list names "
                                                      "none, and there is no Level1.lev"}
                               << 1;

    QByteArray names;
    // The heading sits at index 0, so the line of level k is many[k]. The rows below that cut or
    // change this list rely on it.
    QStringList many{shared};
    for (int k = 1; k <= 22; ++k) {
        names += "Room " + QByteArray::number(k) + "\r\n";
        // Both places are marked %1, so a single arg(k) fills in the number of the file and that
        // of the name.
        many << QStringLiteral("Level%1.lev \"Room %1\": ok: loads; 1 player; a door in reach; "
                               "no border picture")
                    .arg(k);
    }
    // The menu's limit concerns the pack and no single level, so it gets a line of its own, and
    // the verdict after it counts no levels with warnings.
    many << "P.pak: warning: 22 levels: the New Game menu lists the first 21, the others are "
            "reached only through doors and play without a name above the board"
         << "P.pak: warning: 22 levels";
    QTest::newRow("22 levels") << names << QList<QByteArray>(22, goodLevel()) << false
                               << QStringList{} << many << 0;
    // The first 22 entries are the heading and levels 1 to 21. The line of level 22 and the two
    // closing lines fall away, and the plain verdict takes their place: 21 levels still fit the
    // menu.
    QStringList twentyOne = many.mid(0, 22);
    twentyOne << "P.pak: ok: 21 levels";
    // Cutting the list where "Room 22" starts leaves 21 complete names, each with its line end.
    QTest::newRow("21 levels") << names.left(names.indexOf("Room 22"))
                               << QList<QByteArray>(21, goodLevel())
                               << false << QStringList{} << twentyOne << 0;
    // The menu never shows the name of level 22, so nothing is said of how it would.
    QStringList tabbed = many;
    tabbed[22] = QStringLiteral("Level22.lev \"Room\\t22\": ok: loads; 1 player; a door in "
                                "reach; no border picture");
    // replace() changes names itself, so this row has to come after the one that searches it for
    // "Room 22".
    QTest::newRow("a tab in a name the menu does not show")
        << names.replace("Room 22", "Room\t22") << QList<QByteArray>(22, goodLevel()) << false
        << QStringList{} << tabbed << 0;

    // Long lists are read to their end: level 1001 has its name, and every name counts.
    const auto roomLines = [](int from, int to) {
        QStringList lines;
        for (int k = from; k <= to; ++k)
            lines << QStringLiteral("Level%1.lev \"Room %1\": ok: loads; 1 player; a door in "
                                    "reach; no border picture")
                         .arg(k);
        return lines;
    };
    const auto roomNames = [](int count) {
        QByteArray list;
        for (int k = 1; k <= count; ++k)
            list += "Room " + QByteArray::number(k) + "\r\n";
        return list;
    };
    // The %1 stays open here; each row fills in its own number of levels.
    const QString menuWarning = QStringLiteral("P.pak: warning: %1 levels: the New Game menu "
                                               "lists the first 21, the others are reached only "
                                               "through doors and play without a name above "
                                               "the board");
    // A warning and a failure in one pack: the menu's line is still printed, but the verdict is
    // FAILED and the status 1. The 1002 levels counted include the one that is only a name.
    QTest::newRow("1002 names, 1001 levels")
        << roomNames(1002) << QList<QByteArray>(1001, goodLevel()) << false << QStringList{}
        << (QStringList{shared} << roomLines(1, 1001)
                                << "Level1002.lev \"Room 1002\": FAILED: missing: the list "
                                   "names it, but there is no such file, so the pack ends "
                                   "before it"
                                << menuWarning.arg(1002) << "P.pak: FAILED: 1002 levels, 1 failed")
        << 1;
    // The names past the last level file are told in one line, however many there are.
    QTest::newRow("10000 names, 2 levels")
        << roomNames(10000) << QList<QByteArray>(2, goodLevel()) << false << QStringList{}
        << (QStringList{shared} << roomLines(1, 2)
                                << "Level3.lev to Level10000.lev: FAILED: missing: the list "
                                   "names 9998 more levels, but there are no such files, so "
                                   "the pack ends before them"
                                << menuWarning.arg(10000)
                                << "P.pak: FAILED: 10000 levels, 9998 failed")
        << 1;
}

// Builds the pack of the row on disk, runs the checker on its list file and compares lines, status
// and error text. The files have to be complete before the run, the paths inside the levels
// included.
void TestPackCheck::packs()
{
    QFETCH(QByteArray, list);
    QFETCH(QList<QByteArray>, levels);
    QFETCH(bool, installed);
    QFETCH(QStringList, pictures);
    // Two separate folders, so that a picture in other is truly outside the folder of the levels.
    ProgramFolder dir, other;
    // Empty for a shared pack, so that the same joining of names puts the levels beside the list.
    const QString levelFolder = installed ? QStringLiteral("P/") : QString();
    dir.write(QStringLiteral("P.pak"), list);
    if (installed)
        QDir().mkpath(dir.file(QStringLiteral("P")));
    for (int k = 1; k <= levels.size(); ++k) {
        const QString file = levelFolder + QStringLiteral("Level%1.lev").arg(k);
        QByteArray bytes = levels[k - 1];
        // A level stores the picture's path as bytes, so the folder's path is put in using the
        // local 8-bit encoding. Levels without a mark pass through unchanged.
        bytes.replace("<dir>", dir.path().toLocal8Bit())
            .replace("<other>", other.path().toLocal8Bit());
        // The bytes serve as a sign here and are not written: a folder is made under the level's
        // name.
        if (bytes == "FOLDER")
            QDir().mkpath(dir.file(file));
        else
            dir.write(file, bytes);
    }
    // This comes after the levels, so a .lev name that matched one of them would overwrite it.
    // "<other>/" is 8 characters long, and mid(8) leaves the bare file name for the other folder.
    // Names without that mark go wherever the levels are.
    for (const QString &picture : pictures) {
        if (picture.endsWith(QLatin1String(".lev")))
            dir.write(levelFolder + picture, goodLevel());
        else
            savePicture(picture.startsWith(QLatin1String("<other>/"))
                            ? other.file(picture.mid(8))
                            : dir.file(levelFolder + picture));
    }

    const Output result =
        runChecker({dir.file(QStringLiteral("P.pak"))},
                   {{dir.path(), "<dir>"}, {other.path(), "<other>"}});
    // QTEST compares with the named column of the current row, which is why lines and status are
    // not fetched above. A difference ends the call, so the status is compared only once the lines
    // agree.
    QTEST(result.out, "lines");
    QTEST(result.status, "status");
    // Failures of a pack belong to the ordinary output, so the error text stays empty even in rows
    // with status 1.
    QVERIFY(result.err.isEmpty());
}

// A level given in place of a list: its line starts with the full path and carries no name in
// quotes, since no list supplies one.
void TestPackCheck::aLevelByItself_data()
{
    QTest::addColumn<QByteArray>("level");
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("status");
    QTest::newRow("good") << goodLevel() << "<dir>/Hall.lev: ok: loads; 1 player; a door in reach; "
                                       "no border picture"
                          << 0;
    QTest::newRow("broken") << lines(5) << "<dir>/Hall.lev: FAILED: does not load: the file "
                                           "ends after 5 of the 288 lines of cells"
                            << 1;
    // The empty bytes tell the test to write no file. The fault is worded as a failure to load,
    // not as "missing", which is said of a level that a list names.
    QTest::newRow("no such file") << QByteArray() << "<dir>/Hall.lev: FAILED: does not load: no "
                                                     "such file"
                                  << 1;
}

void TestPackCheck::aLevelByItself()
{
    QFETCH(QByteArray, level);
    QFETCH(QString, line);
    ProgramFolder dir;
    if (!level.isEmpty())
        dir.write(QStringLiteral("Hall.lev"), level);
    const Output result =
        runChecker({dir.file(QStringLiteral("Hall.lev"))}, {{dir.path(), "<dir>"}});
    // The whole list is compared, so a heading or a verdict, as a pack has them, would make this
    // fail.
    QCOMPARE(result.out, QStringList{line});
    QTEST(result.status, "status");
}

// The name of a pack is that of its file without .pak, and the menu alters it as it does the names
// of levels. Only the warning's text is given here; the test puts the file name in front.
void TestPackCheck::packNamesAsTheMenuShowsThem_data()
{
    QTest::addColumn<QString>("pack");
    QTest::addColumn<QString>("warning"); // none: the menu shows the name as it is
    QTest::newRow("plain") << QStringLiteral("Forest") << QString();
    QTest::newRow("a tab") << QStringLiteral("Dark\tForest")
                           << QStringLiteral("the New Game menu shows the pack as \"Dark Forest\"");
    // One character too many costs two: MenuNameLongest - 1 letters stay, and the ellipsis brings
    // the shown name to exactly MenuNameLongest.
    QTest::newRow("longer than the menu shows")
        << QString(MenuNameLongest + 1, QLatin1Char('f'))
        << QStringLiteral("the New Game menu shows the pack as \"%1\"")
               .arg(QString(MenuNameLongest - 1, QLatin1Char('f')) + QChar(0x2026));
}

// The pack holds one good level with a plain name, so any warning can only come from the name of
// the pack itself.
void TestPackCheck::packNamesAsTheMenuShowsThem()
{
    QFETCH(QString, pack);
    QFETCH(QString, warning);
    ProgramFolder dir;
    // This name is used both for the file and in the expected lines. A tab therefore appears there
    // as it is, unlike in a level's name, where the checker writes \t.
    const QString list = pack + QStringLiteral(".pak");
    dir.write(list, "Hall\r\n");
    dir.write(QStringLiteral("Level1.lev"), goodLevel());
    QStringList expected{list + QStringLiteral(": a pack as shared, its levels in <dir>"),
                         QStringLiteral("Level1.lev \"Hall\": ok: loads; 1 player; a door in "
                                        "reach; no border picture")};
    // A warning adds a line: first the one about the name, then the verdict, which changes from ok
    // to warning but counts no level with warnings.
    if (warning.isEmpty())
        expected << list + QStringLiteral(": ok: 1 level");
    else
        expected << list + QStringLiteral(": warning: ") + warning
                 << list + QStringLiteral(": warning: 1 level");
    const Output result = runChecker({dir.file(list)}, {{dir.path(), "<dir>"}});
    QCOMPARE(result.out, expected);
    // A name that the menu shows differently is no failure, so the status is 0 in all the rows.
    QCOMPARE(result.status, 0);
}

// Starts the tests with a core application only, so no display is needed; QImage works without
// one. The moc include after it is required because the class with Q_OBJECT is declared in a
// source file.
QTEST_GUILESS_MAIN(TestPackCheck)
#include "tst_packcheck.moc"
