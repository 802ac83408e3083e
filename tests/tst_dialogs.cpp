#include "filechoosers.h"
#include "filedialogservice.h"
#include "qtfiledialogbackend.h"
#include "testsupport.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QWidget>

using namespace glimbo;
using namespace glimbo::test;

class TestDialogs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cancelGivesNothing();
    void oneFileGivesAFolderEndingInASeparator();
    void severalFilesGiveTheBareFolderAndTheChooserTakesTheFirst();
    void tooManyFilesFail();
    void choosersAskWhatTheyAskFor_data();
    void choosersAskWhatTheyAskFor();
    void everyDialogStartsWithAnEmptyName();
    void editorDialogsStartWhereTheMakerMaySave_data();
    void editorDialogsStartWhereTheMakerMaySave();

    void qtDialogOpensANewNameAfterAskingByClick_data();
    void qtDialogOpensANewNameAfterAskingByClick();
    void qtSaveDialogReplacesWithoutAsking();
    void qtDialogIsCentredOverItsOwner();
    void qtDialogKeepsNoSettings();
    void qtSaveDialogEmptiesTheNameOfAFolderItEnters_data();
    void qtSaveDialogEmptiesTheNameOfAFolderItEnters();
    void qtOpenDialogTakesAWholePathTyped_data();
    void qtOpenDialogTakesAWholePathTyped();
    void qtDialogShowsEveryColumnWhole_data();
    void qtDialogShowsEveryColumnWhole();

private:
    // The user's settings folder for this run, set before anything reads settings.
    QTemporaryDir m_config;
};

void TestDialogs::initTestCase()
{
    QVERIFY(m_config.isValid());
    qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
}

namespace {

// Plays the user's part in the modal windows the code under test opens, one step a window, in
// the order they open; a window beyond the steps is closed. A window that comes back to the
// front after the one in front of it closed is not met again.
class ModalScript : public QObject
{
    Q_OBJECT
public:
    using Step = std::function<void(QWidget *)>;
    explicit ModalScript(QList<Step> steps) : m_steps(std::move(steps))
    {
        m_poll.setInterval(10);
        connect(&m_poll, &QTimer::timeout, this, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible())
                return;
            if (m_unexpected) {
                // After a window the user did not expect, every window is turned down, so
                // that the test ends and fails.
                QTimer::singleShot(0, modal, &QWidget::close);
                return;
            }
            if (m_met.contains(modal))
                return;
            m_met.insert(modal);
            seen << modal->windowTitle();
            if (m_steps.isEmpty()) {
                m_unexpected = true;
                QTimer::singleShot(0, modal, &QWidget::close);
                return;
            }
            // Out of this timer's call: a step that opens the next window blocks in it, and
            // Qt runs no timer inside its own handler.
            QTimer::singleShot(0, modal, [step = m_steps.takeFirst(), modal] { step(modal); });
        });
        m_poll.start();
    }
    QStringList seen; // captions of the windows met
    bool done() const { return m_steps.isEmpty(); }

private:
    QList<Step> m_steps;
    QTimer m_poll;
    QSet<QWidget *> m_met;
    bool m_unexpected = false;
};

// The dialog's Open or Save button.
QPushButton *acceptButton(QWidget *dialog)
{
    auto *box = dialog->findChild<QDialogButtonBox *>();
    for (QAbstractButton *b : box->buttons()) {
        if (box->buttonRole(b) == QDialogButtonBox::AcceptRole)
            return qobject_cast<QPushButton *>(b);
    }
    return nullptr;
}

FileDialogRequest requestIn(const QTemporaryDir &dir, bool save)
{
    FileDialogRequest r;
    r.save = save;
    r.title = save ? QStringLiteral("Save Level") : QStringLiteral("Open Level");
    r.description = QStringLiteral("Level Files (*.lev)");
    r.patterns = {QStringLiteral("*.lev")};
    r.directory = dir.path() + QLatin1Char('/');
    r.multiSelect = !save;
    r.createPrompt = !save;
    return r;
}

} // namespace

void TestDialogs::qtDialogOpensANewNameAfterAskingByClick_data()
{
    QTest::addColumn<bool>("agree");
    QTest::newRow("yes") << true;
    QTest::newRow("no, then cancel") << false;
}

void TestDialogs::qtDialogOpensANewNameAfterAskingByClick()
{
    QFETCH(bool, agree);
    QTemporaryDir dir;
    QtFileDialogBackend backend;
    bool openEnabled = false;
    QString question;
    QPointer<QWidget> fileDialog;
    ModalScript user({
        [&](QWidget *dialog) {
            fileDialog = dialog;
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QTest::keyClicks(name, QStringLiteral("fresh.lev"));
            QPushButton *open = acceptButton(dialog);
            openEnabled = open->isEnabled();
            if (!openEnabled) {
                static_cast<QDialog *>(dialog)->reject(); // nothing to click
                return;
            }
            QTest::mouseClick(open, Qt::LeftButton); // a click, not Return
        },
        [&](QWidget *box) {
            auto *message = qobject_cast<QMessageBox *>(box);
            QAbstractButton *answer =
                message ? message->button(agree ? QMessageBox::Yes : QMessageBox::No) : nullptr;
            if (!answer) { // not the question: the user gives up
                box->close();
                QTimer::singleShot(0, fileDialog, [&] { fileDialog->close(); });
                return;
            }
            question = message->text();
            answer->click();
            // After No the dialog is back, and the user closes it.
            if (!agree)
                QTimer::singleShot(0, fileDialog, [&] { fileDialog->close(); });
        },
    });
    const FileDialogAnswer answer = backend.run(requestIn(dir, false));
    QVERIFY(openEnabled);
    QVERIFY(user.done());
    QCOMPARE(user.seen, (QStringList{"Open Level", "Open Level"}));
    QVERIFY(question.contains(QStringLiteral("Do you want to create it?")));
    QCOMPARE(answer.accepted, agree);
    if (agree)
        QCOMPARE(answer.paths, QStringList{dir.filePath(QStringLiteral("fresh.lev"))});
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("fresh.lev"))));
}

void TestDialogs::qtSaveDialogReplacesWithoutAsking()
{
    QTemporaryDir dir;
    QFile existing(dir.filePath(QStringLiteral("hall.lev")));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.close();
    QtFileDialogBackend backend;
    ModalScript user({[](QWidget *dialog) {
        QTest::keyClicks(dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")),
                         QStringLiteral("hall.lev"));
        QTest::mouseClick(acceptButton(dialog), Qt::LeftButton);
    }});
    const FileDialogAnswer answer = backend.run(requestIn(dir, true));
    QCOMPARE(user.seen, QStringList{"Save Level"}); // no second window asked anything
    QVERIFY(answer.accepted);
    QCOMPARE(answer.paths, QStringList{dir.filePath(QStringLiteral("hall.lev"))});
}

void TestDialogs::qtDialogIsCentredOverItsOwner()
{
    QTemporaryDir dir;
    QWidget owner;
    owner.setGeometry(40, 30, 793, 569);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    QtFileDialogBackend backend;
    for (const QPoint at : {QPoint(40, 30), QPoint(400, 300)}) {
        owner.move(at);
        QRect placed;
        ModalScript user({[&](QWidget *dialog) {
            placed = dialog->frameGeometry();
            static_cast<QDialog *>(dialog)->reject();
        }});
        FileDialogRequest r = requestIn(dir, false);
        r.owner = &owner;
        QVERIFY(!backend.run(r).accepted);
        QVERIFY(user.done());
        const QPoint off = placed.center() - owner.frameGeometry().center();
        QVERIFY2(off.manhattanLength() <= 2, qPrintable(QStringLiteral("%1, %2 px off")
                                                            .arg(off.x()).arg(off.y())));
    }
}

void TestDialogs::qtDialogKeepsNoSettings()
{
    // Qt's dialog stores its history in the user's settings as it closes; the game's doesn't,
    // neither here nor in the dialogs of the tests before.
    QtFileDialogBackend backend;
    ModalScript user({[](QWidget *dialog) { static_cast<QDialog *>(dialog)->reject(); }});
    QTemporaryDir dir;
    backend.run(requestIn(dir, false));
    QVERIFY(user.done());
    QCOMPARE(QDir(m_config.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{});
}

void TestDialogs::qtSaveDialogEmptiesTheNameOfAFolderItEnters_data()
{
    // The folder the dialog opens in, below the test's own, and what the maker types as the
    // name; "~" is the home folder, here the test's. The folder typed is "levels" in the one
    // the dialog opens in.
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("typed");
    QTest::newRow("from the home folder") << QString() << QStringLiteral("~/levels");
    QTest::newRow("a whole path") << QString() << QStringLiteral("<dir>/levels");
    QTest::newRow("a folder where the dialog is") << QString() << QStringLiteral("levels");
    // Qt's dialog marks each folder the typed path reaches as the typing goes on, and a folder
    // of one letter stayed marked as the path went on below it: Return then took the folder the
    // dialog was in, and the maker stayed there (a temporary folder /tmp/x did this).
    QTest::newRow("a whole path through a folder of one letter")
        << QStringLiteral("x") << QStringLiteral("<dir>/x/levels");
    QTest::newRow("a whole path with a folder of one letter above")
        << QStringLiteral("x/maps") << QStringLiteral("<dir>/x/maps/levels");
}

void TestDialogs::qtSaveDialogEmptiesTheNameOfAFolderItEnters()
{
    QFETCH(QString, start);
    QFETCH(QString, typed);
    QTemporaryDir dir;
    const QString opensIn = QDir::cleanPath(dir.filePath(start));
    const QString folder = opensIn + QStringLiteral("/levels");
    QVERIFY(QDir().mkpath(folder));
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", dir.path().toLocal8Bit());
    QtFileDialogBackend backend;
    QString nameInTheFolder, dialogFolder;
    ModalScript user({[&](QWidget *dialog) {
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QTest::keyClicks(name, QString(typed).replace(QStringLiteral("<dir>"), dir.path()));
        QTest::keyClick(name, Qt::Key_Return);
        nameInTheFolder = name->text();
        dialogFolder = static_cast<QFileDialog *>(dialog)->directory().absolutePath();
        // The next name typed is the level's whole name, saved in that folder.
        QTest::keyClicks(name, QStringLiteral("My Pack"));
        QTest::keyClick(name, Qt::Key_Return);
    }});
    FileDialogRequest request = requestIn(dir, true);
    request.directory = opensIn + QLatin1Char('/');
    const FileDialogAnswer answer = backend.run(request);
    qputenv("HOME", home);
    QVERIFY(user.done());
    QCOMPARE(dialogFolder, folder);
    QCOMPARE(nameInTheFolder, QString());
    QVERIFY(answer.accepted);
    QCOMPARE(answer.paths, QStringList{folder + QStringLiteral("/My Pack")});
}

void TestDialogs::qtOpenDialogTakesAWholePathTyped_data()
{
    // The folder the dialog opens in, below the test's own, where the file is; and whether the
    // dialog is the editor's, which takes several files and offers to create a new one, or
    // the installer's, which takes one existing file.
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("editors");
    QTest::newRow("the editor's") << QStringLiteral("maps") << true;
    QTest::newRow("the installer's") << QStringLiteral("maps") << false;
    // A folder of one letter on the path stayed marked as the typing went on below it, and
    // Return went into that folder instead of opening the file.
    QTest::newRow("the editor's, through a folder of one letter")
        << QStringLiteral("x") << true;
    QTest::newRow("the installer's, through a folder of one letter")
        << QStringLiteral("x") << false;
    QTest::newRow("the installer's, a folder of one letter above")
        << QStringLiteral("x/maps") << false;
}

void TestDialogs::qtOpenDialogTakesAWholePathTyped()
{
    QFETCH(QString, start);
    QFETCH(bool, editors);
    QTemporaryDir dir;
    const QString opensIn = QDir::cleanPath(dir.filePath(start));
    QVERIFY(QDir().mkpath(opensIn));
    const QString file = opensIn + QStringLiteral("/Forest.lev");
    QFile made(file);
    QVERIFY(made.open(QIODevice::WriteOnly));
    made.close();
    QtFileDialogBackend backend;
    QString leftIn;
    ModalScript user({[&](QWidget *dialog) {
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QTest::keyClicks(name, file);
        QTest::keyClick(name, Qt::Key_Return);
        if (dialog->isVisible()) { // Return opened nothing: the user gives up
            leftIn = static_cast<QFileDialog *>(dialog)->directory().absolutePath();
            static_cast<QDialog *>(dialog)->reject();
        }
    }});
    FileDialogRequest request = requestIn(dir, false);
    request.directory = opensIn + QLatin1Char('/');
    request.multiSelect = editors;
    request.createPrompt = editors;
    const FileDialogAnswer answer = backend.run(request);
    QVERIFY(user.done());
    QCOMPARE(user.seen, QStringList{"Open Level"}); // nothing asked
    QVERIFY2(answer.accepted, qPrintable(QStringLiteral("the dialog stayed open in ") + leftIn));
    QCOMPARE(answer.paths, QStringList{file});
}

void TestDialogs::qtDialogShowsEveryColumnWhole_data()
{
    QTest::addColumn<bool>("save");
    QTest::newRow("open") << false;
    QTest::newRow("save") << true;
}

void TestDialogs::qtDialogShowsEveryColumnWhole()
{
    QFETCH(bool, save);
    QTemporaryDir dir;
    // A size in bytes, a type described in words, a date and a level's name of some length:
    // Qt's own column widths once cut them ("873…tes").
    for (const auto &[name, size] : {std::pair{"Level1.lev", 873}, {"Last door: use all you know, and the maze.lev", 866}}) {
        QFile f(dir.filePath(QLatin1String(name)));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(size, '2'));
    }
    QtFileDialogBackend backend;
    QStringList cut;
    int rows = 0;
    ModalScript user({[&](QWidget *dialog) {
        auto *tree = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
        const QAbstractItemView *view = tree;
        QTRY_COMPARE(tree->model()->rowCount(tree->rootIndex()), 2);
        QTest::qWait(200); // the sizes, types and dates of the rows come in on their own
        rows = tree->model()->rowCount(tree->rootIndex());
        QHeaderView *header = tree->header();
        for (int c = 0; c < header->count(); ++c) {
            const int needs = std::max(view->sizeHintForColumn(c), header->sectionSizeHint(c));
            if (!header->isSectionHidden(c) && header->sectionSize(c) < needs)
                cut << QStringLiteral("%1: %2 of %3 px")
                           .arg(tree->model()->headerData(c, Qt::Horizontal).toString())
                           .arg(header->sectionSize(c))
                           .arg(needs);
        }
        if (header->length() > tree->viewport()->width())
            cut << QStringLiteral("all: %1 of %2 px")
                       .arg(tree->viewport()->width())
                       .arg(header->length());
        static_cast<QDialog *>(dialog)->reject();
    }});
    backend.run(requestIn(dir, save));
    QVERIFY(user.done());
    QCOMPARE(rows, 2);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
}

void TestDialogs::cancelGivesNothing()
{
    ScriptedDialogs script;
    FileDialogService service(script);
    script.cancel();
    const FileDialogResult r = service.ShowOpen({}, nullptr, true);
    QVERIFY(r.cancelled);
    QCOMPARE(r.fileCount, 0);
    QVERIFY(r.directory.isEmpty());
    QVERIFY(r.fileNames.isEmpty());

    // A chooser used before hands back nothing of then.
    FileChoosers choosers(service, QStringLiteral("/games/glimbo"));
    script.choose({QStringLiteral("/old/old.lev")});
    QCOMPARE(choosers.ChooseLevelToOpen().path(), QStringLiteral("/old/old.lev"));
    const ChosenFile none = choosers.ChooseLevelToOpen(); // the script has no more answers
    QVERIFY(none.none());
    QVERIFY(none.chosenFile.isEmpty());
    QVERIFY(none.chosenDir.isEmpty());
}

void TestDialogs::oneFileGivesAFolderEndingInASeparator()
{
    ScriptedDialogs script;
    FileDialogService service(script);
    FileChoosers choosers(service, QStringLiteral("/games/glimbo"));
    script.choose({QStringLiteral("/home/ann/levels/hall.lev")});
    const FileDialogResult r = service.ShowOpen({}, nullptr, true);
    QVERIFY(!r.cancelled);
    QCOMPARE(r.fileCount, 1);
    QCOMPARE(r.directory, QStringLiteral("/home/ann/levels/"));
    QCOMPARE(r.fileNames, QStringList{"hall.lev"});

    script.choose({QStringLiteral("/home/ann/levels/hall.lev")});
    const ChosenFile chosen = choosers.ChooseLevelToOpen();
    QCOMPARE(chosen.chosenDir + chosen.chosenFile, QStringLiteral("/home/ann/levels/hall.lev"));
}

void TestDialogs::severalFilesGiveTheBareFolderAndTheChooserTakesTheFirst()
{
    ScriptedDialogs script;
    FileDialogService service(script);
    script.choose({QStringLiteral("/p/b.lev"), QStringLiteral("/p/a.lev")});
    const FileDialogResult r = service.ShowOpen({}, nullptr, true);
    QCOMPARE(r.fileCount, 2);
    QCOMPARE(r.directory, QStringLiteral("/p"));
    QCOMPARE(r.fileNames, (QStringList{"b.lev", "a.lev"}));

    FileChoosers choosers(service, QStringLiteral("/games"));
    script.choose({QStringLiteral("/p/b.lev"), QStringLiteral("/p/a.lev")});
    const ChosenFile chosen = choosers.ChooseLevelToOpen();
    QCOMPARE(chosen.chosenDir + chosen.chosenFile, QStringLiteral("/p/b.lev"));
}

void TestDialogs::tooManyFilesFail()
{
    // Up to 200 chosen files fit the dialog's answer, and the first one is opened; one more
    // and the choice fails as a whole.
    for (const int count : {200, 201}) {
        ScriptedDialogs script;
        FileDialogService service(script);
        QStringList many;
        for (int i = 0; i < count; ++i)
            many << QStringLiteral("/p/%1.lev").arg(i);
        script.choose(many);
        FileChoosers choosers(service, QStringLiteral("/games"));
        QStringList told;
        choosers.setTeller([&told](const QString &title, const QString &text) {
            told << title + QStringLiteral(": ") + text;
        });
        QCOMPARE(choosers.ChooseLevelToOpen().chosenFile,
                 count <= 200 ? QStringLiteral("0.lev") : QString());
        // A choice that failed as a whole says why.
        QCOMPARE(told, count <= 200 ? QStringList()
                                    : QStringList{QStringLiteral(
                                          "Open Level: More than 200 files were chosen at once: a "
                                          "choice takes at most 200, and the first of them is the "
                                          "one opened. Nothing was opened.")});
    }
}

void TestDialogs::choosersAskWhatTheyAskFor_data()
{
    QTest::addColumn<int>("chooser");
    QTest::addColumn<bool>("save");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QStringList>("patterns");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QList<FileDialogFilter>>("otherFilters");
    QTest::newRow("open level") << 0 << false << QStringLiteral("Level Files (*.lev)") << QStringList{"*.lev"}
                                << QStringLiteral("Open Level") << QList<FileDialogFilter>{};
    QTest::newRow("border picture")
        << 1 << false << QStringLiteral("Picture Files")
        << QStringList{"*.bmp", "*.jpg", "*.dib", "*.gif", "*.ico", "*.cur", "*.wmf", "*.emf",
                       "*.png", "*.jpeg"}
        << QStringLiteral("Open Border Picture") << QList<FileDialogFilter>{};
    QTest::newRow("save level") << 2 << true << QStringLiteral("Level Files(*.lev)") << QStringList{"*.lev"}
                                << QStringLiteral("Save Level") << QList<FileDialogFilter>{};
    // Everything the installer takes, as the dialog starts; then the list files alone, as they
    // were the only entry once, and the archives alone.
    const QStringList archives{"*.zip", "*.tar", "*.tar.gz", "*.tgz", "*.tar.xz", "*.txz",
                               "*.tar.bz2", "*.tbz2"};
    QTest::newRow("game pack")
        << 3 << false << QStringLiteral("Game Packs and Archives")
        << QStringList{"*.pak"} + archives << QStringLiteral("Install Game Pack")
        << QList<FileDialogFilter>{{QStringLiteral("Game Pack Files (*.pak)"), {"*.pak"}},
                                   {QStringLiteral("Game Pack Archives"), archives}};
}

void TestDialogs::choosersAskWhatTheyAskFor()
{
    QFETCH(int, chooser);
    QFETCH(bool, save);
    ScriptedDialogs script;
    FileDialogService service(script);
    QWidget owner;
    FileChoosers choosers(service, QStringLiteral("/games/glimbo"), &owner);
    ChosenFile (FileChoosers::*choose[])() = {&FileChoosers::ChooseLevelToOpen,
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
    QTEST(r.otherFilters, "otherFilters");
    QCOMPARE(r.directory, QStringLiteral("/games/glimbo/"));
    QCOMPARE(r.owner, &owner);
    QVERIFY(r.centreOnOwner);
    // Open dialogs take several files and ask before returning a name that doesn't exist;
    // the editor's save replaces a file without asking.
    QCOMPARE(r.multiSelect, !save);
    QCOMPARE(r.createPrompt, !save);
    QVERIFY(!r.overwritePrompt);
}

void TestDialogs::everyDialogStartsWithAnEmptyName()
{
    ScriptedDialogs script;
    FileDialogService service(script);
    FileChoosers choosers(service, QStringLiteral("/games"));
    script.choose({QStringLiteral("/pics/moss.png")});
    choosers.ChooseBorderPicture();
    // The last file chosen is no answer to the next dialog, whose filter may not even list
    // it: a picture was once installed as a pack that way. Open dialogs go on in its folder.
    choosers.ChooseGamePack();
    choosers.ChooseLevelToOpen();
    script.choose({QStringLiteral("/b/two.lev")});
    choosers.ChooseLevelToSave();
    script.choose({QStringLiteral("/c/x.lev"), QStringLiteral("/c/y.lev")});
    choosers.ChooseLevelToOpen();
    choosers.ChooseGamePack();
    choosers.ChooseLevelToSave();
    QStringList folders;
    for (const auto &r : script.requests)
        folders << r.directory;
    // An open dialog goes on in the folder of the last file chosen; a save dialog starts where
    // the last of the editor's dialogs ended.
    QCOMPARE(folders, (QStringList{"/games/", "/pics/", "/pics/", "/pics/", "/b/", "/c/",
                                   "/c/"}));
}

void TestDialogs::editorDialogsStartWhereTheMakerMaySave_data()
{
    // Dialogs in order (open, border, save, pack), each chosen (a path) or cancelled (""),
    // and the folder each one starts in. The maker's folder is /home/ann/glimbo; the program
    // folder is /usr/share/games/glimbo.
    QTest::addColumn<QString>("dialogs");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("folders");
    const QString maker = QStringLiteral("/home/ann/glimbo/");
    const QString program = QStringLiteral("/usr/share/games/glimbo/");
    QTest::newRow("each editor dialog starts in the maker's folder")
        << "obs" << QStringList{"", "", ""} << QStringList{maker, maker, maker};
    QTest::newRow("the pack chooser starts in the program folder")
        << "p" << QStringList{""} << QStringList{program};
    QTest::newRow("then where the last editor dialog ended")
        << "sob" << QStringList{"/home/ann/levels/hall.lev", "", "/home/ann/pics/moss.png"}
        << QStringList{maker, "/home/ann/levels/", "/home/ann/levels/"};
    // As every open dialog does, the pack chooser goes on where the last file was chosen, and
    // so does the next open dialog of the editor; a save dialog goes on where the editor's
    // dialogs ended.
    QTest::newRow("after a chosen file, open dialogs go on in its folder")
        << "opos" << QStringList{"/a/one.lev", "/b/P.pak", "", ""}
        << QStringList{maker, "/a/", "/b/", "/a/"};
}

void TestDialogs::editorDialogsStartWhereTheMakerMaySave()
{
    QFETCH(QString, dialogs);
    QFETCH(QStringList, answers);
    ScriptedDialogs script;
    FileDialogService service(script);
    FileChoosers choosers(service, QStringLiteral("/usr/share/games/glimbo"));
    choosers.setMakersFolder([] { return QStringLiteral("/home/ann/glimbo"); });
    for (int i = 0; i < dialogs.size(); ++i) {
        if (answers[i].isEmpty())
            script.cancel();
        else
            script.choose({answers[i]});
        switch (dialogs[i].toLatin1()) {
        case 'o': choosers.ChooseLevelToOpen(); break;
        case 'b': choosers.ChooseBorderPicture(); break;
        case 's': choosers.ChooseLevelToSave(); break;
        default: choosers.ChooseGamePack(); break;
        }
    }
    QStringList folders;
    for (const FileDialogRequest &r : script.requests)
        folders << r.directory;
    QTEST(folders, "folders");
}

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
