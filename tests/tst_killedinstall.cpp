// Install Game Pack killed at every step, from the first entry of an archive to the last rename:
// once the game starts again, the pack is the old one or the new one, whole, and nothing of the
// install is left behind.
#include "archivemaker.h"
#include "stagedinstall.h"
#include "testsupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace glimbo;
using namespace glimbo::test;

namespace {

QStringList listing(const QString &root) { return folderListing(root); }

// A pack of 21 levels, each with a picture of its own: the size of a real one, less the
// megabytes its pictures would have, which change nothing of the steps.
QList<ArchiveEntry> forestPack()
{
    QByteArray list;
    QList<ArchiveEntry> files;
    for (int k = 1; k <= 21; ++k) {
        list += "Clearing " + QByteArray::number(k) + "\r\n";
        files << fileEntry("Level" + QByteArray::number(k) + ".lev",
                           goodLevel("tree" + QByteArray::number(k) + ".png"))
              << fileEntry("tree" + QByteArray::number(k) + ".png", noise(48 * 1024, k));
    }
    files.prepend(fileEntry("Forest.pak", list));
    return files;
}

// The pack as the player had it before: another list, two old levels, a picture only the old
// pack has, and another pack beside it.
void installOldPack(const ProgramFolder &dir)
{
    dir.addPack(QStringLiteral("Forest"), {QStringLiteral("Old one"), QStringLiteral("Old two")},
                {"old 1", "old 2"});
    dir.write(QStringLiteral("Forest/moss.png"), "an old picture");
    dir.addPack(QStringLiteral("Other"), {QStringLiteral("Elsewhere")}, {goodLevel()});
}

enum class Source { Folder, Zip, TarGz };

// A game that has the old pack and installs `chosen` in a child process, which `kill` ends as
// the install goes (called in the child with 0 before the install, in the parent with the
// child); then the game starts again. What the folder holds then.
template <typename Kill>
QStringList killedInstall(const QString &chosen, Kill kill)
{
    GameFixture f;
    installOldPack(f.dir);
    f.dialogs.choose({chosen});
    const pid_t child = fork();
    if (child < 0)
        qFatal("fork failed");
    if (child == 0) {
        kill(f.installer, 0);
        f.installer.install();
        _exit(0);
    }
    kill(f.installer, child);
    int status = 0;
    if (waitpid(child, &status, 0) != child)
        qFatal("waitpid failed");
    f.start();
    return listing(f.dir.path());
}

} // namespace

class TestKilledInstall : public QObject
{
    Q_OBJECT
private slots:
    void aKillAtAnyStepLeavesTheOldPackOrTheNew_data();
    void aKillAtAnyStepLeavesTheOldPackOrTheNew();
    void aKillAtAnyMomentLeavesTheOldPackOrTheNew();
    void anInstallStillRunningIsLeftAlone();
};

void TestKilledInstall::aKillAtAnyStepLeavesTheOldPackOrTheNew_data()
{
    QTest::addColumn<Source>("source");
    QTest::newRow("from its folder") << Source::Folder;
    QTest::newRow("from a zip") << Source::Zip;
    QTest::newRow("from a tar.gz") << Source::TarGz;
}

void TestKilledInstall::aKillAtAnyStepLeavesTheOldPackOrTheNew()
{
    QFETCH(Source, source);
    ProgramFolder download(QStringLiteral("download"));
    QString chosen;
    if (source == Source::Folder) {
        for (const ArchiveEntry &e : forestPack())
            download.write(QStringLiteral("Forest/") + QString::fromUtf8(e.name), e.data);
        chosen = download.file(QStringLiteral("Forest/Forest.pak"));
    } else {
        const bool zip = source == Source::Zip;
        chosen = download.file(zip ? QStringLiteral("Forest.zip") : QStringLiteral("Forest.tar.gz"));
        download.write(QFileInfo(chosen).fileName(),
                       makeArchive(zip ? ArchiveKind::Zip : ArchiveKind::TarGz, forestPack()));
    }

    // The install to its end, counting its steps; every replace question is answered Yes.
    QStringList before, after;
    int steps = 0;
    {
        GameFixture f;
        installOldPack(f.dir);
        before = listing(f.dir.path());
        f.installer.setStep([&steps] { ++steps; });
        f.dialogs.choose({chosen});
        f.installer.install();
        QVERIFY2(f.prompter.messages.size() == 1
                     && f.prompter.messages.first().startsWith(QStringLiteral("The game pack")),
                 qPrintable(f.prompter.messages.join(QLatin1Char('\n'))));
        after = listing(f.dir.path());
    }
    QVERIFY(after != before);
    QVERIFY(after.contains(QStringLiteral("Forest/moss.png ")
                           + QString::fromLatin1(QCryptographicHash::hash(
                                                     "an old picture", QCryptographicHash::Sha1)
                                                     .toHex())));
    // Each file staged, a step each; an archive's entries twice besides; the renames.
    QVERIFY2(steps >= (source == Source::Folder ? 45 : 130), qPrintable(QString::number(steps)));

    int old = 0, whole = 0;
    for (int kill = 1; kill <= steps; ++kill) {
        // Killed by itself, at the step.
        const QStringList now = killedInstall(chosen, [kill](PackInstaller &installer, pid_t child) {
            if (child == 0)
                installer.setStep([step = 0, kill]() mutable {
                    if (++step == kill)
                        ::raise(SIGKILL);
                });
        });
        QVERIFY2(now == before || now == after,
                 qPrintable(QStringLiteral("killed at step %1 of %2:\n%3")
                                .arg(kill)
                                .arg(steps)
                                .arg(now.join(QLatin1Char('\n')))));
        // Once the new pack is there, a later kill leaves it too.
        QVERIFY2(now == after || whole == 0,
                 qPrintable(QStringLiteral("the old pack back at step %1").arg(kill)));
        (now == before ? old : whole)++;
    }
    // Both outcomes were met: the kills reached into the renames.
    QVERIFY(old > 0);
    QVERIFY(whole > 0);
    qInfo("%d kills left the old pack, %d the new one", old, whole);
}

void TestKilledInstall::aKillAtAnyMomentLeavesTheOldPackOrTheNew()
{
    // The steps above are where the install says it is; a kill comes between them too, as
    // the player's would, at any moment: 66 kills spread over the time a whole install takes,
    // a zip of 21 levels with a picture of a megabyte each.
    QList<ArchiveEntry> pack = forestPack();
    quint32 seed = 0;
    for (ArchiveEntry &e : pack) {
        if (e.name.endsWith(".png"))
            e.data = noise(1024 * 1024, ++seed);
    }
    ProgramFolder download(QStringLiteral("download"));
    const QString chosen = download.file(QStringLiteral("Forest.zip"));
    download.write(QStringLiteral("Forest.zip"), makeArchive(ArchiveKind::Zip, pack));
    QStringList before, after;
    QElapsedTimer clock;
    qint64 wholeUs = 0;
    {
        GameFixture f;
        installOldPack(f.dir);
        before = listing(f.dir.path());
        f.dialogs.choose({chosen});
        clock.start();
        f.installer.install();
        wholeUs = clock.nsecsElapsed() / 1000;
        after = listing(f.dir.path());
    }
    constexpr int Kills = 66;
    int old = 0, whole = 0;
    for (int kill = 0; kill < Kills; ++kill) {
        // From at once to a little past the end, which leaves a few installs whole.
        const qint64 afterUs = wholeUs * 12 / 10 * kill / (Kills - 1);
        const QStringList now = killedInstall(chosen, [afterUs](PackInstaller &, pid_t child) {
            if (child != 0) {
                ::usleep(useconds_t(afterUs));
                ::kill(child, SIGKILL);
            }
        });
        QVERIFY2(now == before || now == after,
                 qPrintable(QStringLiteral("killed %1 us in:\n%2")
                                .arg(afterUs)
                                .arg(now.join(QLatin1Char('\n')))));
        (now == before ? old : whole)++;
    }
    QVERIFY(old > 0);
    qInfo("an install took %lld ms; %d kills left the old pack, %d the new one", wholeUs / 1000,
          old, whole);
}

void TestKilledInstall::anInstallStillRunningIsLeftAlone()
{
    // Another game installing into the same folder, stopped between two steps: a start of
    // this game leaves its folder, which the other then finishes or removes as it goes on.
    ProgramFolder dir;
    dir.write(QStringLiteral(".unpacking-Ab12Cd/Level1.lev"), "left by an earlier version");
    int toChild[2], toParent[2];
    QCOMPARE(pipe(toChild), 0);
    QCOMPARE(pipe(toParent), 0);
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        StagedInstall stage(dir.path());
        char c = stage.valid() ? 'y' : 'n';
        if (write(toParent[1], &c, 1) != 1 || read(toChild[0], &c, 1) != 1)
            _exit(2);
        _exit(0); // the stage is left behind: no destructor runs
    }
    char ready = 0;
    QCOMPARE(read(toParent[0], &ready, 1), 1);
    QCOMPARE(ready, 'y');
    const auto stages = [&dir] {
        return QDir(dir.path()).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    };
    QCOMPARE(stages().size(), 2);
    RecoverInstalls(dir.path());
    // The earlier version's folder is gone, the running install's is there.
    QCOMPARE(stages().size(), 1);
    QVERIFY(stages().first().startsWith(QStringLiteral(".installing-")));
    QCOMPARE(write(toChild[1], "x", 1), 1);
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QCOMPARE(WEXITSTATUS(status), 0);
    // Its game is gone: the folder is stale now, and removed.
    RecoverInstalls(dir.path());
    QCOMPARE(stages(), QStringList());
}

QTEST_GUILESS_MAIN(TestKilledInstall)
#include "tst_killedinstall.moc"
