// Install Game Pack: a pack copied from where its maker put it into the program folder.
#include "gamefolders.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace glimbo;
using namespace glimbo::test;

class TestInstaller : public QObject
{
    Q_OBJECT
private slots:
    void installCopiesThePackBesideTheProgram();
    void installAgainAsksBeforeReplacing_data();
    void installAgainAsksBeforeReplacing();
    void installRefusesNamesThatMakeNoPackFolder_data();
    void installRefusesNamesThatMakeNoPackFolder();
    void installWithoutLevelsStillCopiesTheList();
    void failedCopiesAreToldAndTheRestGoesOn();
    void installCarriesThePicturesIntoThePackFolder();
    void theEndMessageNamesTheLevels_data();
    void theEndMessageNamesTheLevels();
    void aWritableProgramFolderTakesThePack();
    void installIntoThePlayersFolderMakesIt();
    void theFolderAPlayerMayWriteTakesThePack_data();
    void theFolderAPlayerMayWriteTakesThePack();
};

void TestInstaller::installCopiesThePackBesideTheProgram()
{
    CommandFixture f;
    ProgramFolder source;
    source.write(QStringLiteral("Desert2.pak"), "Dunes\r\nOasis\r\n");
    source.write(QStringLiteral("Level1.lev"), simpleLevel(2, 18));
    source.write(QStringLiteral("Level2.lev"), simpleLevel(3, 18));
    source.write(QStringLiteral("Other.lev"), "x");
    QDir().mkpath(source.file(QStringLiteral("Folder.lev"))); // only files are copied
    f.focus.stop();
    f.answer({source.file(QStringLiteral("Desert2.pak"))});
    f.installer.install();
    QCOMPARE(QDir(f.dir.file(QStringLiteral("Desert2"))).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
             (QStringList{"Level1.lev", "Level2.lev", "Other.lev"}));
    QCOMPARE(f.dir.read(QStringLiteral("Desert2/Level2.lev")), simpleLevel(3, 18));
    QCOMPARE(f.dir.read(QStringLiteral("Desert2.pak")), QByteArray("Dunes\r\nOasis\r\n"));
    // One message at the end: where the pack went, what it is, and when it shows.
    QCOMPARE(f.prompter.titles, QStringList{"Install Game Pack"});
    QCOMPARE(f.prompter.messages,
             QStringList{QStringLiteral("The game pack \"Desert2\" is installed in %1.\n"
                                        "Its 2 levels: Dunes, Oasis.\n"
                                        "The New Game menu lists it from the next start of the "
                                        "game.")
                             .arg(QDir::toNativeSeparators(f.dir.path()))});
    QVERIFY(f.prompter.replaceQuestions.isEmpty());
    QVERIFY(f.focus.running());
}

void TestInstaller::installAgainAsksBeforeReplacing_data()
{
    // The pack's second file is a level or a picture beside the list: both are asked about
    // in the same way.
    using A = Prompter::ReplaceAnswer;
    QTest::addColumn<QString>("second");
    QTest::addColumn<QList<A>>("answers");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QStringList>("replaced"); // of Level1.lev, the second file, P.pak
    // What the message at the end names as kept; no message at all after a Cancel.
    QTest::addColumn<bool>("told");
    QTest::addColumn<QStringList>("kept");
    QTest::newRow("yes, yes, yes") << "Level2.lev" << QList<A>{A::Yes, A::Yes, A::Yes}
                                   << QStringList{"Level1.lev", "Level2.lev", "P.pak"}
                                   << QStringList{"Level1.lev", "Level2.lev", "P.pak"} << true
                                   << QStringList{};
    QTest::newRow("yes to all answers the list too")
        << "Level2.lev" << QList<A>{A::YesToAll, A::No} << QStringList{"Level1.lev"}
        << QStringList{"Level1.lev", "Level2.lev", "P.pak"} << true << QStringList{};
    QTest::newRow("yes, then yes to all from the second file on")
        << "Level2.lev" << QList<A>{A::Yes, A::YesToAll, A::No}
        << QStringList{"Level1.lev", "Level2.lev"}
        << QStringList{"Level1.lev", "Level2.lev", "P.pak"} << true << QStringList{};
    QTest::newRow("no, yes, no") << "Level2.lev" << QList<A>{A::No, A::Yes, A::No}
                                 << QStringList{"Level1.lev", "Level2.lev", "P.pak"}
                                 << QStringList{"Level2.lev"} << true
                                 << QStringList{"Level1.lev", "P.pak"};
    QTest::newRow("cancel ends the install")
        << "Level2.lev" << QList<A>{A::Cancel, A::Yes} << QStringList{"Level1.lev"}
        << QStringList{} << false << QStringList{};
    // Cancel ends it with nothing changed, even after Yes to the levels: the pack stays whole.
    QTest::newRow("cancel at the list keeps the old pack")
        << "Level2.lev" << QList<A>{A::Yes, A::Yes, A::Cancel}
        << QStringList{"Level1.lev", "Level2.lev", "P.pak"} << QStringList{} << false
        << QStringList{};
    QTest::newRow("yes to all takes the picture too")
        << "brick.png" << QList<A>{A::YesToAll, A::No} << QStringList{"Level1.lev"}
        << QStringList{"Level1.lev", "brick.png", "P.pak"} << true << QStringList{};
    QTest::newRow("no to the level, yes to the picture")
        << "brick.png" << QList<A>{A::No, A::Yes, A::No}
        << QStringList{"Level1.lev", "brick.png", "P.pak"} << QStringList{"brick.png"} << true
        << QStringList{"Level1.lev", "P.pak"};
    QTest::newRow("cancel at the level keeps the old picture")
        << "brick.png" << QList<A>{A::Cancel, A::Yes} << QStringList{"Level1.lev"}
        << QStringList{} << false << QStringList{};
}

void TestInstaller::installAgainAsksBeforeReplacing()
{
    QFETCH(QString, second);
    QFETCH(QList<Prompter::ReplaceAnswer>, answers);
    QFETCH(QStringList, replaced);
    QFETCH(bool, told);
    QFETCH(QStringList, kept);
    CommandFixture f;
    ProgramFolder source;
    source.write(QStringLiteral("P.pak"), "new list");
    source.write(QStringLiteral("Level1.lev"), "new 1");
    source.write(second, "new 2");
    f.dir.write(QStringLiteral("P.pak"), "old list");
    f.dir.write(QStringLiteral("P/Level1.lev"), "old 1");
    f.dir.write(QStringLiteral("P/") + second, "old 2");
    f.prompter.replaceAnswers = answers;
    f.answer({source.file(QStringLiteral("P.pak"))});
    f.installer.install();
    QTEST(f.prompter.replaceQuestions, "asked");
    const QStringList files{"P/Level1.lev", QStringLiteral("P/") + second, "P.pak"};
    for (const QString &file : files) {
        const bool isNew = f.dir.read(file).startsWith("new");
        QCOMPARE(isNew, replaced.contains(file.section(QLatin1Char('/'), -1)));
    }
    QCOMPARE(f.prompter.messages.size(), told ? 1 : 0);
    if (told) {
        // The list the menu will read is the one installed now, old or new.
        const QString list = f.dir.read(QStringLiteral("P.pak"));
        QVERIFY2(f.prompter.messages[0].contains(QStringLiteral("Its level: %1.").arg(list)),
                 qPrintable(f.prompter.messages[0]));
        const QString keptLine = QStringLiteral("Kept as they were, as you chose: %1.")
                                     .arg(kept.join(QStringLiteral(", ")));
        QCOMPARE(f.prompter.messages[0].contains(keptLine), !kept.isEmpty());
        QCOMPARE(f.prompter.messages[0].contains(QStringLiteral("Kept")), !kept.isEmpty());
    }
    QVERIFY(f.focus.running());
}

void TestInstaller::installRefusesNamesThatMakeNoPackFolder_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("empty name") << QStringLiteral(".pak");
    QTest::newRow("dot") << QStringLiteral("..pak");
    QTest::newRow("dot dot") << QStringLiteral("...pak");
    // The pack is named after its list file less ".pak"; anything else names no pack. A
    // picture chosen so was once copied into a pack folder of its name.
    QTest::newRow("a picture") << QStringLiteral("moss.png");
    QTest::newRow("no ending") << QStringLiteral("Forest");
    QTest::newRow("a list's old copy") << QStringLiteral("Forest.pak.bak");
}

void TestInstaller::installRefusesNamesThatMakeNoPackFolder()
{
    QFETCH(QString, name);
    CommandFixture f;
    ProgramFolder source;
    source.write(name, "list");
    source.write(QStringLiteral("Level1.lev"), "level");
    f.answer({source.file(name)});
    f.installer.install();
    QCOMPARE(f.prompter.messages.size(), 1);
    QVERIFY(f.prompter.messages[0].contains(name));
    QVERIFY(!QFile::exists(f.dir.file(QStringLiteral("Level1.lev"))));
    QVERIFY(!QFile::exists(f.dir.file(name)));
    QCOMPARE(QDir(f.dir.outside()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{"program"});
    QVERIFY(f.focus.running());
}

void TestInstaller::installWithoutLevelsStillCopiesTheList()
{
    CommandFixture f;
    ProgramFolder source;
    source.write(QStringLiteral("Lonely.pak"), "one\r\n");
    f.answer({source.file(QStringLiteral("Lonely.pak"))});
    f.installer.install();
    QVERIFY(QFileInfo(f.dir.file(QStringLiteral("Lonely"))).isDir());
    QCOMPARE(f.dir.read(QStringLiteral("Lonely.pak")), QByteArray("one\r\n"));
}

void TestInstaller::failedCopiesAreToldAndTheRestGoesOn()
{
    CommandFixture f;
    ProgramFolder source;
    source.write(QStringLiteral("P.pak"), "list");
    source.write(QStringLiteral("Level1.lev"), "one");
    source.write(QStringLiteral("Level2.lev"), "two");
    QDir().mkpath(f.dir.file(QStringLiteral("P/Level1.lev"))); // a folder in the way
    f.answer({source.file(QStringLiteral("P.pak"))});
    f.installer.install();
    // The failure is told, and the install is not then called done.
    QCOMPARE(f.prompter.messages.size(), 1);
    QVERIFY(f.prompter.messages[0].contains(QStringLiteral("Level1.lev")));
    QVERIFY(!f.prompter.messages[0].contains(QStringLiteral("installed")));
    QCOMPARE(f.dir.read(QStringLiteral("P/Level2.lev")), QByteArray("two"));
    QCOMPARE(f.dir.read(QStringLiteral("P.pak")), QByteArray("list"));
}

void TestInstaller::installCarriesThePicturesIntoThePackFolder()
{
    CommandFixture f;
    ProgramFolder source;
    source.write(QStringLiteral("Forest.pak"), "Entrance\r\n");
    source.write(QStringLiteral("Level1.lev"), simpleLevel(2, 18, "/home/maker/brick.png"));
    // Pictures by their ending, whatever its case, every one the editor's "..." offers; the
    // bytes are copied, not read.
    const QStringList pictures{"BARK.JPEG", "brick.png", "icon.ico", "leaf.gif", "moss.Jpg",
                               "old.bmp", "SKY.PNG", "stone.dib", "hand.CUR", "plan.wmf",
                               "map.emf"};
    for (const QString &name : pictures)
        source.write(name, "picture " + name.toLatin1());
    // A photo of a few hundred kilobytes, more than one read of the copy, arrives whole.
    QByteArray photo;
    for (int i = 0; photo.size() < 600 * 1024; ++i)
        photo += QByteArray::number(i) + ' ';
    source.write(QStringLiteral("SKY.PNG"), photo);
    source.write(QStringLiteral("notes.txt"), "not for the pack");
    source.write(QStringLiteral("drawing.svg"), "<svg/>");
    source.write(QStringLiteral("brick.png.bak"), "an old copy");
    QDir().mkpath(source.file(QStringLiteral("photos.png"))); // only files are copied
    f.answer({source.file(QStringLiteral("Forest.pak"))});
    f.installer.install();

    QStringList expected = pictures;
    expected << QStringLiteral("Level1.lev");
    expected.sort(Qt::CaseInsensitive);
    QStringList copied = QDir(f.dir.file(QStringLiteral("Forest")))
                             .entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    copied.sort(Qt::CaseInsensitive);
    QCOMPARE(copied, expected);
    QCOMPARE(f.dir.read(QStringLiteral("Forest/moss.Jpg")), QByteArray("picture moss.Jpg"));
    QCOMPARE(f.dir.read(QStringLiteral("Forest/SKY.PNG")), photo);
    // Only the list goes beside the program; nothing lands above the program folder.
    QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files), QStringList{"Forest.pak"});
    QDir parent(f.dir.path());
    parent.cdUp();
    QVERIFY(!QFile::exists(parent.filePath(QStringLiteral("brick.png"))));
    QCOMPARE(f.prompter.messages.size(), 1);
    QVERIFY(f.prompter.messages[0].startsWith(QStringLiteral("The game pack \"Forest\" is installed")));
    QVERIFY(f.focus.running());
}

void TestInstaller::theEndMessageNamesTheLevels_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<int>("levelFiles"); // Level1.lev to this one
    QTest::addColumn<QStringList>("lines"); // the message's lines between the first and last
    QTest::newRow("one level") << QByteArray("Entrance\r\n") << 1
                               << QStringList{"Its level: Entrance."};
    QTest::newRow("three levels") << QByteArray("Entrance\r\nMaze\rExit") << 3
                                  << QStringList{"Its 3 levels: Entrance, Maze, Exit."};
    QTest::newRow("an empty list") << QByteArray() << 1 << QStringList{"Its list names no level."};
    // Names as the menu shows them: a tab reads as a space, an ampersand stays one.
    QTest::newRow("names as the menu shows them")
        << QByteArray("Tab\there\r\n&Exit\r\n") << 2
        << QStringList{"Its 2 levels: Tab here, &Exit."};
    QByteArray menuFull;
    QStringList first21;
    for (int i = 1; i <= 21; ++i) {
        menuFull += "L" + QByteArray::number(i) + "\r\n";
        first21 << QStringLiteral("L%1").arg(i);
    }
    QTest::newRow("21 levels, all in the menu")
        << menuFull << 21
        << QStringList{QStringLiteral("Its 21 levels: %1.").arg(first21.join(QStringLiteral(", ")))};
    QTest::newRow("22 levels, one past the menu")
        << menuFull + "L22\r\n" << 22
        << QStringList{QStringLiteral("Its first 21 levels, which the New Game menu lists: %1; "
                                      "its list names more.")
                           .arg(first21.join(QStringLiteral(", ")))};
    // The menu lists every name, but play ends at the first level without its file: the
    // message says which levels the player will never reach.
    QTest::newRow("the last level's file missing")
        << QByteArray("Into the woods\r\nThe clearing\r\n") << 1
        << QStringList{"Its 2 levels: Into the woods, The clearing.",
                       "The list names The clearing as level 2, but there is no Level2.lev: the "
                       "pack ends before it."};
    QTest::newRow("a file missing in the middle")
        << QByteArray("One\r\nTwo\r\nThree\r\n") << -2 // all but Level2.lev
        << QStringList{"Its 3 levels: One, Two, Three.",
                       "The list names 2 more levels from level 2 on (Two, Three), but there is "
                       "no Level2.lev: the pack ends before them."};
    QByteArray fifteen = "A\r\n";
    for (int i = 2; i <= 15; ++i)
        fifteen += "L" + QByteArray::number(i) + "\r\n";
    QTest::newRow("many levels missing")
        << fifteen << 1
        << QStringList{"Its 15 levels: A, L2, L3, L4, L5, L6, L7, L8, L9, L10, L11, L12, L13, L14, "
                       "L15.",
                       "The list names 14 more levels from level 2 on (L2, L3, L4, L5, L6, L7, "
                       "L8, L9, L10, L11, and 4 more), but there is no Level2.lev: the pack ends "
                       "before them."};
}

void TestInstaller::theEndMessageNamesTheLevels()
{
    QFETCH(QByteArray, list);
    QFETCH(int, levelFiles);
    QFETCH(QStringList, lines);
    CommandFixture f;
    ProgramFolder source;
    source.write(QStringLiteral("Forest.pak"), list);
    for (int k = 1; k <= std::abs(levelFiles); ++k) {
        if (levelFiles > 0 || k != 2)
            source.write(QStringLiteral("Level%1.lev").arg(k), simpleLevel(2, 18));
    }
    if (levelFiles < 0)
        source.write(QStringLiteral("Level3.lev"), simpleLevel(2, 18));
    f.answer({source.file(QStringLiteral("Forest.pak"))});
    f.installer.install();
    QCOMPARE(f.prompter.messages.size(), 1);
    QStringList message = f.prompter.messages[0].split(QLatin1Char('\n'));
    QVERIFY(message.takeFirst().startsWith(QStringLiteral("The game pack \"Forest\" is installed")));
    QCOMPARE(message.takeLast(),
             QStringLiteral("The New Game menu lists it from the next start of the game."));
    QCOMPARE(message, lines);
}

void TestInstaller::aWritableProgramFolderTakesThePack()
{
    // The build and an install of the player's own: the program folder is theirs to write,
    // so the pack goes there and the player's folder is not even made.
    CommandFixture f;
    QCOMPARE(f.installer.installFolder(), f.dir.path());
    ProgramFolder source;
    source.write(QStringLiteral("Forest.pak"), "Entrance\r\n");
    source.write(QStringLiteral("Level1.lev"), simpleLevel(2, 18));
    f.answer({source.file(QStringLiteral("Forest.pak"))});
    f.installer.install();
    QVERIFY(QFileInfo(f.dir.file(QStringLiteral("Forest/Level1.lev"))).isFile());
    QVERIFY(!QFileInfo::exists(f.player.path()));
}

void TestInstaller::installIntoThePlayersFolderMakesIt()
{
    // A pack installed into the player's folder, which is not there yet, as the installer
    // installs where the program folder can't be written (which folder it takes:
    // theFolderAPlayerMayWriteTakesThePack): the folder is made, and nothing lands anywhere
    // else.
    CommandFixture f;
    ProgramFolder source;
    source.write(QStringLiteral("Forest.pak"), "Entrance\r\nMaze\r\n");
    source.write(QStringLiteral("Level1.lev"), simpleLevel(2, 18));
    source.write(QStringLiteral("Level2.lev"), simpleLevel(3, 18));
    source.write(QStringLiteral("moss.png"), "picture");
    QVERIFY(f.installer.installPack(source.file(QStringLiteral("Forest.pak")), f.player.path()));
    QCOMPARE(QDir(f.player.outside()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{"glimbo"});
    QCOMPARE(QDir(f.player.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             (QStringList{"Forest", "Forest.pak"}));
    QCOMPARE(QDir(f.player.file(QStringLiteral("Forest"))).entryList(QDir::Files),
             (QStringList{"Level1.lev", "Level2.lev", "moss.png"}));
    QCOMPARE(QDir(f.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{});
    QCOMPARE(f.prompter.messages.size(), 1);
    QVERIFY(f.prompter.messages[0].startsWith(
        QStringLiteral("The game pack \"Forest\" is installed in %1.\n")
            .arg(QDir::toNativeSeparators(f.player.path()))));
}

namespace {

// The user "nobody", whom no folder of root's lets write.
constexpr uid_t Nobody = 65534;
constexpr gid_t NobodysGroup = 65534;

// What a child process reports through its exit status.
enum Choice { ProgramFolderChosen, PlayersFolderChosen, NeitherChosen, CantDropRoot, Unreached };

} // namespace

void TestInstaller::theFolderAPlayerMayWriteTakesThePack_data()
{
    // The program folder, made by root with this mode and owner.
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("playersOwn");
    QTest::addColumn<bool>("programFolder"); // chosen; else the player's folder, made
    QTest::newRow("an install for the whole system") << 0755 << false << false;
    QTest::newRow("a folder every user may write") << 0777 << false << true;
    QTest::newRow("an install into the player's own folders") << 0755 << true << true;
}

void TestInstaller::theFolderAPlayerMayWriteTakesThePack()
{
    // For root every folder is writable, so the choice is seen as a player sees it: by a child
    // that has dropped to another user.
    if (geteuid() != 0)
        QSKIP("Only root can run the check as another user; as an ordinary user it would see "
              "just the folders it may write itself");
    QFETCH(int, mode);
    QFETCH(bool, playersOwn);
    QFETCH(bool, programFolder);
    QTemporaryDir base;
    QVERIFY(base.isValid());
    QCOMPARE(::chmod(QFile::encodeName(base.path()).constData(), 0755), 0);
    const QString program = base.filePath(QStringLiteral("program"));
    const QString home = base.filePath(QStringLiteral("home"));
    const QString player = home + QStringLiteral("/glimbo");
    QVERIFY(QDir().mkpath(program));
    QVERIFY(QDir().mkpath(home));
    QCOMPARE(::chmod(QFile::encodeName(program).constData(), mode_t(mode)), 0);
    if (playersOwn)
        QCOMPARE(::chown(QFile::encodeName(program).constData(), Nobody, NobodysGroup), 0);
    QCOMPARE(::chown(QFile::encodeName(home).constData(), Nobody, NobodysGroup), 0);

    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        // No return into the test from here, and none of its clean-up: only _exit.
        int choice = CantDropRoot;
        if (setgroups(0, nullptr) == 0 && setgid(NobodysGroup) == 0 && setuid(Nobody) == 0) {
            if (access(QFile::encodeName(home).constData(), W_OK | X_OK) != 0) {
                choice = Unreached;
            } else {
                const QString chosen = WritableGameFolder(program, player);
                choice = chosen == program ? ProgramFolderChosen
                    : chosen == player     ? PlayersFolderChosen
                                           : NeitherChosen;
            }
        }
        _exit(choice);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    if (WEXITSTATUS(status) == Unreached)
        QSKIP("The temporary folder is out of reach of the user nobody");
    QCOMPARE(WEXITSTATUS(status), programFolder ? int(ProgramFolderChosen)
                                                : int(PlayersFolderChosen));
    // The player's folder is made only when it takes the pack.
    QCOMPARE(QFileInfo(player).isDir(), !programFolder);
}

QTEST_MAIN(TestInstaller)
#include "tst_installer.moc"
