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
    QTest::addColumn<PathKind>("kind");
    QTest::addColumn<QByteArray>("bytes"); // of the file, where it is one
    QTest::addColumn<QSize>("picture");    // what the board shows then; invalid: it fails

    const QSize fails;
    QTest::newRow("a folder") << PathKind::Folder << QByteArray() << fails;
    QTest::newRow("a FIFO") << PathKind::Fifo << QByteArray() << fails;
    // libjpeg fills in what is missing: the picture is shown at its size.
    const QByteArray jpeg = pictureBytes("JPEG");
    QTest::newRow("a truncated JPEG") << PathKind::File << jpeg.left(jpeg.size() / 2)
                                      << QSize(64, 48);
    QTest::newRow("a JPEG cut inside its header") << PathKind::File << jpeg.left(200)
                                                  << fails;
    QTest::newRow("30,000 x 30,000 PNG") << PathKind::File << hugePng() << fails;
    QTest::newRow("30,000 x 30,000 JPEG") << PathKind::File << hugeJpeg() << fails;
    QTest::newRow("30,000 x 30,000 GIF") << PathKind::File << hugeGif() << fails;
    QTest::newRow("30,000 x 30,000 BMP") << PathKind::File << hugeBmp() << fails;
    QTest::newRow("30,000 x 30,000 SVG") << PathKind::File << hugeSvg() << fails;
    QTest::newRow("a sound clip") << PathKind::File << waveBytes() << fails;
    QTest::newRow("a level file") << PathKind::File << joined(levelLines()) << fails;
    QTest::newRow("binary") << PathKind::File << noise(4096, 11) << fails;
    QTest::newRow("empty") << PathKind::File << QByteArray() << fails;
    // The content decides, not the name.
    QTest::newRow("a PNG named .bmp") << PathKind::File << pictureBytes("PNG")
                                      << QSize(64, 48);
}

void TestHostileDisk::borderPictures()
{
    QFETCH(PathKind, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, picture);
    Fixture f;
    const QString path = f.dir.file(QStringLiteral("border.bmp"));
    if (kind == PathKind::Folder)
        QVERIFY(QDir().mkpath(path));
    else if (kind == PathKind::Fifo)
        QVERIFY(makeFifo(path));
    else
        f.dir.write(QStringLiteral("border.bmp"), bytes);

    QImage old(4, 4, QImage::Format_RGB32);
    old.fill(Qt::red);
    std::optional<FifoRescue> rescue;
    if (kind == PathKind::Fifo)
        rescue.emplace(path);
    RowClock clock;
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
    QVERIFY2(clock.withinBudget(), qPrintable(clock.spent()));
    // A header that claims gigabytes does not get them.
    QVERIFY2(peakMemoryMB() - memoryBefore < 200,
             qPrintable(QStringLiteral("%1 MB more").arg(peakMemoryMB() - memoryBefore)));
    if (kind == PathKind::File)
        QCOMPARE(f.dir.read(QStringLiteral("border.bmp")), bytes);
}

// ---- saves ---------------------------------------------------------------------------------

void TestHostileDisk::saves_data()
{
    QTest::addColumn<SaveTarget>("target");
    QTest::newRow("into a missing folder") << SaveTarget::MissingFolder;
    QTest::newRow("onto a folder's name") << SaveTarget::FolderName;
    QTest::newRow("onto a full disk") << SaveTarget::FullDisk;
    QTest::newRow("past the file size limit") << SaveTarget::SizeLimit;
}

void TestHostileDisk::saves()
{
    QFETCH(SaveTarget, target);
    Fixture f;
    std::unique_ptr<FullDisk> disk;
    std::unique_ptr<FileSizeLimit> limit;
    QString folder = f.dir.path();
    QString path;
    const QByteArray old = "the level that was there";
    if (target == SaveTarget::MissingFolder) {
        path = f.dir.file(QStringLiteral("no/such/folder/a.lev"));
    } else if (target == SaveTarget::FolderName) {
        path = f.dir.file(QStringLiteral("taken.lev"));
        f.dir.write(QStringLiteral("taken.lev/inside.lev"), old);
    } else if (target == SaveTarget::FullDisk) {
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
    QVERIFY(f.focus.running());

    // Nothing lost and nothing left behind: no temporary file, no half level.
    QCOMPARE(contents(folder), before);
    if (target == SaveTarget::FolderName)
        QCOMPARE(f.dir.read(QStringLiteral("taken.lev/inside.lev")), old);
    else if (target != SaveTarget::MissingFolder) {
        QFile kept(path);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), old);
    }
}

// ---- installs ------------------------------------------------------------------------------

void TestHostileDisk::installs_data()
{
    QTest::addColumn<InstallSetup>("setup");
    QTest::addColumn<QStringList>("after");    // the program folder's contents
    // A word from each message told; an install that failed anywhere ends without the word
    // that it is installed.
    QTest::addColumn<QStringList>("messages");

    QStringList thousand{QStringLiteral("P.pak"), QStringLiteral("P/")};
    for (int k = 1; k <= 1000; ++k)
        thousand << QStringLiteral("P/Level%1.lev").arg(k);
    thousand.sort();
    // What is not a level file is left behind without a word: the install is whole, and says
    // so at its end.
    const QStringList whole{"The game pack \"P\" is installed in"};
    QTest::newRow("1,000 level files") << InstallSetup::ThousandLevels << thousand << whole;
    QTest::newRow("a .lev that is a folder")
        << InstallSetup::LevFolder
        << QStringList{"P.pak", "P/", "P/Level1.lev", "P/Level3.lev"} << whole;
    QTest::newRow("a .lev that is a FIFO")
        << InstallSetup::LevFifo
        << QStringList{"P.pak", "P/", "P/Level1.lev", "P/Level3.lev"} << whole;
    // The user says Yes to replacing it; a file without write permission is still kept, by
    // root too.
    QTest::newRow("over a read-only file")
        << InstallSetup::ReadOnly
        << QStringList{"P.pak", "P/", "P/Level1.lev", "P/Level2.lev", "P/Level3.lev"}
        << QStringList{"Level2.lev: the file it would replace is read-only"};
    // The levels are copied before the list, whose copy then fails and is told.
    QTest::newRow("a .pak that is a folder")
        << InstallSetup::PakFolder
        << QStringList{"P/", "P/Level1.lev", "P/Level2.lev", "P/Level3.lev"}
        << QStringList{"there is no such file"};
    // Every copy fails as on a full disk: each is told, and what was installed before stays.
    QTest::newRow("onto a full disk")
        << InstallSetup::FullDisk
        << QStringList{"P.pak", "P/", "P/Level1.lev", "P/Level2.lev", "P/Level3.lev"}
        << QStringList{"Level1.lev", "Level2.lev", "Level3.lev", "P.pak"};
    // The levels have nowhere to go, and a list without them would make a pack of nothing:
    // nothing is installed.
    QTest::newRow("the pack folder's name is a file")
        << InstallSetup::FolderIsFile << QStringList{"P"}
        << QStringList{"Cannot create the folder"};
}

void TestHostileDisk::installs()
{
    QFETCH(InstallSetup, setup);
    QFETCH(QStringList, messages);
    Fixture f;
    ProgramFolder source;
    // Bigger than the file size limit of the full disk row, as the list is.
    const auto levelOf = [](int k) { return QByteArray(200, 'l') + QByteArray::number(k); };
    const int count = setup == InstallSetup::ThousandLevels ? 1000 : 3;
    for (int k = 1; k <= count; ++k) {
        const QString name = QStringLiteral("Level%1.lev").arg(k);
        if (k == 2 && setup == InstallSetup::LevFolder)
            source.write(name + QStringLiteral("/inside.lev"), "not copied");
        else if (k == 2 && setup == InstallSetup::LevFifo)
            QVERIFY(makeFifo(source.file(name)));
        else
            source.write(name, levelOf(k));
    }
    if (setup == InstallSetup::PakFolder)
        QVERIFY(QDir().mkpath(source.file(QStringLiteral("P.pak"))));
    else
        source.write(QStringLiteral("P.pak"), "One\r\nTwo\r\nThree\r\n");
    std::unique_ptr<ReadOnly> readOnly;
    if (setup == InstallSetup::ReadOnly) {
        f.dir.write(QStringLiteral("P/Level2.lev"), "kept");
        readOnly = std::make_unique<ReadOnly>(f.dir.file(QStringLiteral("P/Level2.lev")));
    } else if (setup == InstallSetup::FolderIsFile) {
        f.dir.write(QStringLiteral("P"), "kept");
    } else if (setup == InstallSetup::FullDisk) {
        for (const QString &name : QStringList{"P.pak", "P/Level1.lev", "P/Level2.lev", "P/Level3.lev"})
            f.dir.write(name, "kept");
    }
    std::unique_ptr<FileSizeLimit> full;
    if (setup == InstallSetup::FullDisk)
        full = std::make_unique<FileSizeLimit>(10);
    const QStringList sourceBefore = contents(source.path());

    std::optional<FifoRescue> rescue;
    if (setup == InstallSetup::LevFifo)
        rescue.emplace(source.file(QStringLiteral("Level2.lev")));
    RowClock clock;
    f.focus.stop();
    f.dialogs.choose({source.file(QStringLiteral("P.pak"))});
    f.installer.install();
    full.reset();
    QVERIFY2(!rescue || !rescue->finish(), "the installer blocked on the FIFO");
    QVERIFY2(clock.withinBudget(), qPrintable(clock.spent()));
    QVERIFY(f.focus.running());

    QVERIFY2(f.prompter.messages.size() == messages.size(), qPrintable(f.prompter.messages.join(QStringLiteral("\n---\n"))));
    for (int i = 0; i < messages.size(); ++i) {
        QVERIFY2(f.prompter.messages[i].contains(messages[i]), qPrintable(f.prompter.messages[i]));
        QVERIFY2(!f.prompter.messages[i].endsWith(QFile().errorString()),
                 qPrintable(f.prompter.messages[i]));
    }
    QTEST(contents(f.dir.path()), "after");
    for (int k = 1; k <= count; ++k) {
        const QString installed = QStringLiteral("P/Level%1.lev").arg(k);
        const bool kept = (setup == InstallSetup::ReadOnly && k == 2)
            || setup == InstallSetup::FullDisk;
        if (QFileInfo(f.dir.file(installed)).isFile())
            QCOMPARE(f.dir.read(installed), kept ? QByteArray("kept") : levelOf(k));
    }
    if (setup == InstallSetup::FullDisk)
        QCOMPARE(f.dir.read(QStringLiteral("P.pak")), QByteArray("kept"));
    if (setup == InstallSetup::FolderIsFile)
        QCOMPARE(f.dir.read(QStringLiteral("P")), QByteArray("kept"));
    // The pack it came from is as it was.
    QCOMPARE(contents(source.path()), sourceBefore);
}

QTEST_GUILESS_MAIN(TestHostileDisk)
#include "tst_hostiledisk.moc"
