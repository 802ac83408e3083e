// Border pictures from other people, saves onto a disk that fails, and packs installed over
// what is in the way: each meets a clear outcome, in bounded time and memory, and loses no file.
#include "hostilesupport.h"

using namespace glimbo;
using namespace glimbo::hostile;
using namespace glimbo::test;

class TestHostileDisk : public QObject
{
    Q_OBJECT
private slots:
    void borderPictures_data();
    void borderPictures();
    void saves_data();
    void saves();
    void installs_data();
    void installs();
};

void TestHostileDisk::borderPictures_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("bytes"); // of the file, where it is one
    QTest::addColumn<QSize>("picture");    // what the board shows then; invalid: it fails

    const QSize fails;
    QTest::newRow("a folder") << QStringLiteral("folder") << QByteArray() << fails;
    QTest::newRow("a FIFO") << QStringLiteral("fifo") << QByteArray() << fails;
    // libjpeg fills in what is missing: the picture is shown at its size.
    const QByteArray jpeg = pictureBytes("JPEG");
    QTest::newRow("a truncated JPEG") << QStringLiteral("file") << jpeg.left(jpeg.size() / 2)
                                      << QSize(64, 48);
    QTest::newRow("a JPEG cut inside its header") << QStringLiteral("file") << jpeg.left(200)
                                                  << fails;
    QTest::newRow("30,000 x 30,000 PNG") << QStringLiteral("file") << hugePng() << fails;
    QTest::newRow("30,000 x 30,000 JPEG") << QStringLiteral("file") << hugeJpeg() << fails;
    QTest::newRow("30,000 x 30,000 GIF") << QStringLiteral("file") << hugeGif() << fails;
    QTest::newRow("30,000 x 30,000 BMP") << QStringLiteral("file") << hugeBmp() << fails;
    QTest::newRow("30,000 x 30,000 SVG") << QStringLiteral("file") << hugeSvg() << fails;
    QTest::newRow("a sound clip") << QStringLiteral("file") << waveBytes() << fails;
    QTest::newRow("a level file") << QStringLiteral("file") << joined(levelLines()) << fails;
    QTest::newRow("binary") << QStringLiteral("file") << noise(4096, 11) << fails;
    QTest::newRow("empty") << QStringLiteral("file") << QByteArray() << fails;
    // The content decides, not the name.
    QTest::newRow("a PNG named .bmp") << QStringLiteral("file") << pictureBytes("PNG")
                                      << QSize(64, 48);
}

void TestHostileDisk::borderPictures()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, picture);
    Fixture f;
    const QString path = f.dir.file(QStringLiteral("border.bmp"));
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(path));
    else if (kind == QLatin1String("fifo"))
        QVERIFY(makeFifo(path));
    else
        f.dir.write(QStringLiteral("border.bmp"), bytes);

    QImage old(4, 4, QImage::Format_RGB32);
    old.fill(Qt::red);
    std::optional<FifoRescue> rescue;
    if (kind == QLatin1String("fifo"))
        rescue.emplace(path);
    QElapsedTimer clock;
    clock.start();
    const long memoryBefore = peakMemoryMB();

    QImage read = old;
    QCOMPARE(LoadBorderPicture(path, read), picture.isValid());
    QCOMPARE(read.size(), picture.isValid() ? picture : old.size());

    // Named by a level: the level still loads, and the border shows the picture or keeps
    // what it showed.
    f.board.setBorderPicture(old);
    QByteArray level = joined(levelLines(QFile::encodeName(path)));
    QBuffer buffer(&level);
    buffer.open(QIODevice::ReadOnly);
    QCOMPARE(f.progression.loadLevel(buffer), LevelLoad::Ok);
    QCOMPARE(f.board.borderPicture().size(), picture.isValid() ? picture : old.size());
    QCOMPARE(f.board.borderPath(), path);

    // Chosen with "...": the same, and the path is taken either way.
    f.board.setBorderPicture(old);
    f.board.setBorderPath(QString());
    f.dialogs.choose({path});
    f.commands.chooseBorder();
    QCOMPARE(f.board.borderPicture().size(), picture.isValid() ? picture : old.size());
    QCOMPARE(f.board.borderPath(), path);

    QVERIFY2(!rescue || !rescue->finish(), "the game blocked on the FIFO");
    QVERIFY(clock.elapsed() < RowBudgetMs);
    // A header that claims gigabytes does not get them.
    QVERIFY2(peakMemoryMB() - memoryBefore < 200,
             qPrintable(QStringLiteral("%1 MB more").arg(peakMemoryMB() - memoryBefore)));
    if (kind == QLatin1String("file"))
        QCOMPARE(f.dir.read(QStringLiteral("border.bmp")), bytes);
}

// ---- saves ---------------------------------------------------------------------------------

void TestHostileDisk::saves_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("into a missing folder") << QStringLiteral("missing");
    QTest::newRow("onto a folder's name") << QStringLiteral("folder");
    QTest::newRow("onto a full disk") << QStringLiteral("full");
    QTest::newRow("past the file size limit") << QStringLiteral("limit");
}

void TestHostileDisk::saves()
{
    QFETCH(QString, target);
    Fixture f;
    std::unique_ptr<FullDisk> disk;
    std::unique_ptr<FileSizeLimit> limit;
    QString folder = f.dir.path();
    QString path;
    const QByteArray old = "the level that was there";
    if (target == QLatin1String("missing")) {
        path = f.dir.file(QStringLiteral("no/such/folder/a.lev"));
    } else if (target == QLatin1String("folder")) {
        path = f.dir.file(QStringLiteral("taken.lev"));
        f.dir.write(QStringLiteral("taken.lev/inside.lev"), old);
    } else if (target == QLatin1String("full")) {
        disk = std::make_unique<FullDisk>();
        if (!disk->mounted())
            QSKIP(qPrintable(QStringLiteral("no small file system can be mounted here (%1); "
                                            "the row \"past the file size limit\" fails the "
                                            "same write")
                                 .arg(disk->why())));
        folder = disk->path();
        path = folder + QStringLiteral("/a.lev");
        QFile existing(path);
        QVERIFY(existing.open(QIODevice::WriteOnly));
        QCOMPARE(existing.write(old), qint64(old.size()));
        existing.close();
        disk->fill();
    } else {
        path = f.dir.file(QStringLiteral("a.lev"));
        f.dir.write(QStringLiteral("a.lev"), old);
        // The old file fits, the new level (866 bytes) does not.
        limit = std::make_unique<FileSizeLimit>(100);
    }
    const QStringList before = contents(folder);

    QString error;
    QVERIFY(!SaveLevelFile(path, f.level.levelBytes(), &error));
    // The reason, not Qt's "Unknown error" of a write that stopped short.
    QVERIFY2(!error.isEmpty() && error != QFile().errorString(), qPrintable(error));

    // Through the editor's Save: the user is told where and why.
    f.dialogs.choose({path});
    f.commands.save();
    limit.reset();
    QCOMPARE(f.prompter.messages.size(), 1);
    QVERIFY2(f.prompter.messages[0].contains(QDir::toNativeSeparators(path)),
             qPrintable(f.prompter.messages[0]));
    QVERIFY(f.timer1.isActive());

    // Nothing lost and nothing left behind: no temporary file, no half level.
    QCOMPARE(contents(folder), before);
    if (target == QLatin1String("folder"))
        QCOMPARE(f.dir.read(QStringLiteral("taken.lev/inside.lev")), old);
    else if (target != QLatin1String("missing")) {
        QFile kept(path);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), old);
    }
}

// ---- installs ------------------------------------------------------------------------------

void TestHostileDisk::installs_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QStringList>("after");    // the program folder's contents
    QTest::addColumn<QStringList>("messages"); // a word from each message told

    QStringList thousand{QStringLiteral("P.pak"), QStringLiteral("P/")};
    for (int k = 1; k <= 1000; ++k)
        thousand << QStringLiteral("P/Level%1.lev").arg(k);
    thousand.sort();
    QTest::newRow("1,000 level files") << QStringLiteral("thousand") << thousand << QStringList{};
    QTest::newRow("a .lev that is a folder")
        << QStringLiteral("levfolder")
        << QStringList{"P.pak", "P/", "P/Level1.lev", "P/Level3.lev"} << QStringList{};
    QTest::newRow("a .lev that is a FIFO")
        << QStringLiteral("levfifo")
        << QStringList{"P.pak", "P/", "P/Level1.lev", "P/Level3.lev"} << QStringList{};
    // The user says Yes to replacing it; a file without write permission is still kept, by
    // root too.
    QTest::newRow("over a read-only file")
        << QStringLiteral("readonly")
        << QStringList{"P.pak", "P/", "P/Level1.lev", "P/Level2.lev", "P/Level3.lev"}
        << QStringList{"Level2.lev: the file it would replace is read-only"};
    // The levels are copied before the list, whose copy then fails and is told.
    QTest::newRow("a .pak that is a folder")
        << QStringLiteral("pakfolder")
        << QStringList{"P/", "P/Level1.lev", "P/Level2.lev", "P/Level3.lev"}
        << QStringList{"there is no such file"};
    // Every copy fails as on a full disk: each is told, and what was installed before stays.
    QTest::newRow("onto a full disk")
        << QStringLiteral("full")
        << QStringList{"P.pak", "P/", "P/Level1.lev", "P/Level2.lev", "P/Level3.lev"}
        << QStringList{"Level1.lev", "Level2.lev", "Level3.lev", "P.pak"};
    // The levels have nowhere to go; the list is still installed, as the next step.
    QTest::newRow("the pack folder's name is a file")
        << QStringLiteral("folderfile") << QStringList{"P", "P.pak"}
        << QStringList{"Cannot create the folder"};
}

void TestHostileDisk::installs()
{
    QFETCH(QString, setup);
    QFETCH(QStringList, messages);
    Fixture f;
    ProgramFolder source;
    // Bigger than the file size limit of the full disk row, as the list is.
    const auto levelOf = [](int k) { return QByteArray(200, 'l') + QByteArray::number(k); };
    const int count = setup == QLatin1String("thousand") ? 1000 : 3;
    for (int k = 1; k <= count; ++k) {
        const QString name = QStringLiteral("Level%1.lev").arg(k);
        if (k == 2 && setup == QLatin1String("levfolder"))
            source.write(name + QStringLiteral("/inside.lev"), "not copied");
        else if (k == 2 && setup == QLatin1String("levfifo"))
            QVERIFY(makeFifo(source.file(name)));
        else
            source.write(name, levelOf(k));
    }
    if (setup == QLatin1String("pakfolder"))
        QVERIFY(QDir().mkpath(source.file(QStringLiteral("P.pak"))));
    else
        source.write(QStringLiteral("P.pak"), "One\r\nTwo\r\nThree\r\n");
    std::unique_ptr<ReadOnly> readOnly;
    if (setup == QLatin1String("readonly")) {
        f.dir.write(QStringLiteral("P/Level2.lev"), "kept");
        readOnly = std::make_unique<ReadOnly>(f.dir.file(QStringLiteral("P/Level2.lev")));
    } else if (setup == QLatin1String("folderfile")) {
        f.dir.write(QStringLiteral("P"), "kept");
    } else if (setup == QLatin1String("full")) {
        for (const QString &name : QStringList{"P.pak", "P/Level1.lev", "P/Level2.lev", "P/Level3.lev"})
            f.dir.write(name, "kept");
    }
    std::unique_ptr<FileSizeLimit> full;
    if (setup == QLatin1String("full"))
        full = std::make_unique<FileSizeLimit>(10);
    const QStringList sourceBefore = contents(source.path());

    std::optional<FifoRescue> rescue;
    if (setup == QLatin1String("levfifo"))
        rescue.emplace(source.file(QStringLiteral("Level2.lev")));
    QElapsedTimer clock;
    clock.start();
    f.timer1.stop();
    f.dialogs.choose({source.file(QStringLiteral("P.pak"))});
    f.installer.install();
    full.reset();
    QVERIFY2(!rescue || !rescue->finish(), "the installer blocked on the FIFO");
    QVERIFY(clock.elapsed() < RowBudgetMs);
    QVERIFY(f.timer1.isActive());

    QCOMPARE(f.prompter.messages.size(), messages.size());
    for (int i = 0; i < messages.size(); ++i) {
        QVERIFY2(f.prompter.messages[i].contains(messages[i]), qPrintable(f.prompter.messages[i]));
        QVERIFY2(!f.prompter.messages[i].endsWith(QFile().errorString()),
                 qPrintable(f.prompter.messages[i]));
    }
    QTEST(contents(f.dir.path()), "after");
    for (int k = 1; k <= count; ++k) {
        const QString installed = QStringLiteral("P/Level%1.lev").arg(k);
        const bool kept = (setup == QLatin1String("readonly") && k == 2)
            || setup == QLatin1String("full");
        if (QFileInfo(f.dir.file(installed)).isFile())
            QCOMPARE(f.dir.read(installed), kept ? QByteArray("kept") : levelOf(k));
    }
    if (setup == QLatin1String("full"))
        QCOMPARE(f.dir.read(QStringLiteral("P.pak")), QByteArray("kept"));
    if (setup == QLatin1String("folderfile"))
        QCOMPARE(f.dir.read(QStringLiteral("P")), QByteArray("kept"));
    // The pack it came from is as it was.
    QCOMPARE(contents(source.path()), sourceBefore);
}

QTEST_GUILESS_MAIN(TestHostileDisk)
#include "tst_hostiledisk.moc"
