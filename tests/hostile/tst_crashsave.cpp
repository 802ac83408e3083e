// A save that is killed half way must leave the level file whole: the old level or the new
// one, never a mix or a file cut short.
#include "twolevels.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <thread>

using namespace glimbo::hostile;

class TestCrashSave : public QObject
{
    Q_OBJECT
private slots:
    void killedSavesLeaveAWholeLevel();
};

void TestCrashSave::killedSavesLeaveAWholeLevel()
{
    const QByteArray first = alternateLevel(false);
    const QByteArray second = alternateLevel(true);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("level.lev"));

    int seenFirst = 0, seenSecond = 0;
    QStringList strays;
    for (int kill = 0; kill < 50; ++kill) {
        QProcess saver;
        saver.start(QStringLiteral(GLIMBO_SAVER), {path});
        QVERIFY2(saver.waitForStarted(5000), qPrintable(saver.errorString()));
        QVERIFY2(saver.waitForReadyRead(10000), qPrintable(saver.readAllStandardError()));
        QCOMPARE(saver.readAllStandardOutput(), QByteArray("ready\n"));
        // The kills fall after 0 to 20 ms of saving, in turn, so that they meet the saving
        // loop in its different places.
        std::this_thread::sleep_for(std::chrono::milliseconds(kill % 21));
        ::kill(pid_t(saver.processId()), SIGKILL);
        QVERIFY(saver.waitForFinished(5000));
        QCOMPARE(saver.exitStatus(), QProcess::CrashExit);

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY2(bytes == first || bytes == second,
                 qPrintable(QStringLiteral("kill %1: %2 bytes, neither level").arg(kill).arg(bytes.size())));
        (bytes == first ? seenFirst : seenSecond)++;

        // QSaveFile writes into an unnamed file and, as the level file is there already, links
        // it under a temporary name before renaming it over the level: a kill between the two
        // leaves that name behind, holding the whole new level. Anything else is a fault. The
        // leftovers are counted and cleared away, so that each kill is judged on its own.
        for (const QString &name : QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden
                                                              | QDir::System | QDir::NoDotAndDotDot)) {
            if (name == QLatin1String("level.lev"))
                continue;
            QVERIFY2(name.startsWith(QLatin1String("level.lev.")), qPrintable(name));
            QFile stray(dir.filePath(name));
            QVERIFY(stray.open(QIODevice::ReadOnly));
            const QByteArray left = stray.readAll();
            QVERIFY2(left == first || left == second, qPrintable(name));
            strays << name;
            QVERIFY(stray.remove());
        }
    }
    // How the kills fell depends on the machine's pace; it is told, not judged.
    qInfo("after 50 kills the file held the first level %d times and the second %d times; "
          "%lld temporary files were left behind",
          seenFirst, seenSecond, static_cast<long long>(strays.size()));
}

QTEST_GUILESS_MAIN(TestCrashSave)
#include "tst_crashsave.moc"
