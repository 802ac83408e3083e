#include "filechoosers.h"
#include "filedialogservice.h"
#include "testsupport.h"

#include <QTest>
#include <QWidget>

using namespace glimbo;
using namespace glimbo::test;

class TestDialogs : public QObject
{
    Q_OBJECT
private slots:
    void cancelGivesNothing();
    void oneFileGivesAFolderEndingInASeparator();
    void severalFilesGiveTheBareFolderAndTheChooserTakesTheFirst();
    void tooManyFilesFail();
    void choosersAskWhatTheyAskFor_data();
    void choosersAskWhatTheyAskFor();
    void theNameCarriesOverFromTheLastDialog();
};

void TestDialogs::cancelGivesNothing()
{
    ScriptedDialogs script;
    FileDialogService service(script);
    script.cancel();
    const FileDialogResult r = service.ShowOpen(nullptr, true);
    QVERIFY(r.cancelled);
    QCOMPARE(r.fileCount, 0);
    QVERIFY(r.directory.isEmpty());
    QVERIFY(r.fileNames.isEmpty());

    FileChoosers choosers(service, QStringLiteral("/games/glimbo"));
    choosers.chosenFile = QStringLiteral("old.lev");
    choosers.chosenDir = QStringLiteral("/old/");
    choosers.ChooseLevelToOpen(); // the script has no more answers: cancelled
    QVERIFY(choosers.chosenFile.isEmpty());
    QVERIFY(choosers.chosenDir.isEmpty());
}

void TestDialogs::oneFileGivesAFolderEndingInASeparator()
{
    ScriptedDialogs script;
    FileDialogService service(script);
    FileChoosers choosers(service, QStringLiteral("/games/glimbo"));
    script.choose({QStringLiteral("/home/ann/levels/hall.lev")});
    const FileDialogResult r = service.ShowOpen(nullptr, true);
    QVERIFY(!r.cancelled);
    QCOMPARE(r.fileCount, 1);
    QCOMPARE(r.directory, QStringLiteral("/home/ann/levels/"));
    QCOMPARE(r.fileNames, QStringList{"hall.lev"});

    script.choose({QStringLiteral("/home/ann/levels/hall.lev")});
    choosers.ChooseLevelToOpen();
    QCOMPARE(choosers.chosenDir + choosers.chosenFile, QStringLiteral("/home/ann/levels/hall.lev"));
}

void TestDialogs::severalFilesGiveTheBareFolderAndTheChooserTakesTheFirst()
{
    ScriptedDialogs script;
    FileDialogService service(script);
    script.choose({QStringLiteral("/p/b.lev"), QStringLiteral("/p/a.lev")});
    const FileDialogResult r = service.ShowOpen(nullptr, true);
    QCOMPARE(r.fileCount, 2);
    QCOMPARE(r.directory, QStringLiteral("/p"));
    QCOMPARE(r.fileNames, (QStringList{"b.lev", "a.lev"}));

    FileChoosers choosers(service, QStringLiteral("/games"));
    script.choose({QStringLiteral("/p/b.lev"), QStringLiteral("/p/a.lev")});
    choosers.ChooseLevelToOpen();
    QCOMPARE(choosers.chosenDir + choosers.chosenFile, QStringLiteral("/p/b.lev"));
}

void TestDialogs::tooManyFilesFail()
{
    ScriptedDialogs script;
    FileDialogService service(script);
    QStringList many;
    for (int i = 0; i <= MaxSelectedFiles; ++i)
        many << QStringLiteral("/p/%1.lev").arg(i);
    script.choose(many);
    FileChoosers choosers(service, QStringLiteral("/games"));
    choosers.ChooseLevelToOpen();
    QVERIFY(choosers.chosenFile.isEmpty());
}

void TestDialogs::choosersAskWhatTheyAskFor_data()
{
    QTest::addColumn<int>("chooser");
    QTest::addColumn<bool>("save");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QStringList>("patterns");
    QTest::addColumn<QString>("title");
    QTest::newRow("open level") << 0 << false << QStringLiteral("Level Files (*.lev)") << QStringList{"*.lev"}
                                << QStringLiteral("Open Level");
    QTest::newRow("border picture")
        << 1 << false << QStringLiteral("Picture Files")
        << QStringList{"*.bmp", "*.jpg", "*.dib", "*.gif", "*.ico", "*.cur", "*.wmf", "*.emf"}
        << QStringLiteral("Open Border Picture");
    QTest::newRow("save level") << 2 << true << QStringLiteral("Level Files(*.lev)") << QStringList{"*.lev"}
                                << QStringLiteral("Save Level");
    QTest::newRow("game pack") << 3 << false << QStringLiteral("Game Pack Files (*.pak)") << QStringList{"*.pak"}
                               << QStringLiteral("Install Game Pack");
}

void TestDialogs::choosersAskWhatTheyAskFor()
{
    QFETCH(int, chooser);
    QFETCH(bool, save);
    ScriptedDialogs script;
    FileDialogService service(script);
    QWidget owner;
    FileChoosers choosers(service, QStringLiteral("/games/glimbo"), &owner);
    void (FileChoosers::*choose[])() = {&FileChoosers::ChooseLevelToOpen,
                                        &FileChoosers::ChooseBorderPicture,
                                        &FileChoosers::ChooseLevelToSave,
                                        &FileChoosers::ChooseGamePack};
    (choosers.*choose[chooser])();
    QCOMPARE(script.requests.size(), 1);
    const FileDialogRequest &r = script.requests.first();
    QCOMPARE(r.save, save);
    QTEST(r.description, "description");
    QTEST(r.patterns, "patterns");
    QTEST(r.title, "title");
    QCOMPARE(r.directory, QStringLiteral("/games/glimbo/"));
    QCOMPARE(r.owner, &owner);
    QVERIFY(r.centreOnOwner);
    // Open dialogs take several files and ask before returning a name that doesn't exist;
    // the editor's save replaces a file without asking.
    QCOMPARE(r.multiSelect, !save);
    QCOMPARE(r.createPrompt, !save);
    QVERIFY(!r.overwritePrompt);
}

void TestDialogs::theNameCarriesOverFromTheLastDialog()
{
    ScriptedDialogs script;
    FileDialogService service(script);
    FileChoosers choosers(service, QStringLiteral("/games"));
    script.choose({QStringLiteral("/a/one.lev")});
    choosers.ChooseLevelToOpen();
    script.cancel();
    choosers.ChooseLevelToOpen();
    script.choose({QStringLiteral("/b/two.lev")});
    choosers.ChooseLevelToSave();
    choosers.ChooseGamePack();
    QStringList names;
    for (const auto &r : script.requests)
        names << r.initialName;
    QCOMPARE(names, (QStringList{"", "/a/one.lev", "", "/b/two.lev"}));
}

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
