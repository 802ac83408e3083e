// The level file read with no game around it, the line reader under it, and where the
// border picture a level names is found.
#include "board.h"
#include "levelfile.h"
#include "linereader.h"
#include "testsupport.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QTest>

#include <algorithm>
#include <cstring>

using namespace glimbo;
using namespace glimbo::test;

namespace {

// A device like a pipe: it can't tell how much is still to come and says only what it has at
// hand, and it gives its bytes a few hundred at a time.
class PipeDevice : public QIODevice
{
    Q_OBJECT
public:
    PipeDevice(const QByteArray &bytes, qint64 atHand) : m_bytes(bytes), m_atHand(atHand)
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override
    {
        return std::min(m_atHand, qint64(m_bytes.size()) - m_pos) + QIODevice::bytesAvailable();
    }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 n = std::min({maxSize, qint64(300), qint64(m_bytes.size()) - m_pos});
        if (n <= 0)
            return -1;
        memcpy(data, m_bytes.constData() + m_pos, size_t(n));
        m_pos += n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_atHand;
    qint64 m_pos = 0;
};

} // namespace

class TestLevelRead : public QObject
{
    Q_OBJECT
private slots:
    void borderLoaderOpensOnlyRegularPictureFiles();
    void borderPictureIsFoundBesideTheLevelFile_data();
    void borderPictureIsFoundBesideTheLevelFile();
    void readerTakesTheFileAlone();
    void lineReaderCutsLinesAtItsLimit_data();
    void lineReaderCutsLinesAtItsLimit();
    void lineReaderCutsAtTheLimitExactly_data();
    void lineReaderCutsAtTheLimitExactly();
    void lineReaderReadsADeviceThatCannotTellItsLength_data();
    void lineReaderReadsADeviceThatCannotTellItsLength();
};

void TestLevelRead::borderLoaderOpensOnlyRegularPictureFiles()
{
    ProgramFolder dir;
    dir.write(QStringLiteral("notes.bmp"), "this is not a picture");
    QDir().mkpath(dir.file(QStringLiteral("folder.bmp")));
    QImage picture;
    QVERIFY(LoadBorderPicture(QString(), picture));
    QVERIFY(picture.isNull());
    QVERIFY(!LoadBorderPicture(dir.file(QStringLiteral("notes.bmp")), picture));
    QVERIFY(!LoadBorderPicture(dir.file(QStringLiteral("folder.bmp")), picture));
    QVERIFY(!LoadBorderPicture(dir.file(QStringLiteral("none.bmp")), picture));
}

void TestLevelRead::borderPictureIsFoundBesideTheLevelFile_data()
{
    // %elsewhere is a folder that holds pictures of the same names as the level's folder;
    // what the board shows tells which was read: "beside" the level (8 x 6), "elsewhere"
    // (5 x 5), or nothing new ("old", 4 x 4).
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("the maker's path") << QStringLiteral("/home/maker/pics/brick.png") << "beside";
    QTest::newRow("a Windows path") << QStringLiteral("C:\\Users\\maker\\brick.png") << "beside";
    QTest::newRow("both separators") << QStringLiteral("C:\\pics/old\\brick.png") << "beside";
    QTest::newRow("the name alone") << QStringLiteral("brick.png") << "beside";
    QTest::newRow("a path that works is kept") << QStringLiteral("%elsewhere/brick.png")
                                               << "elsewhere";
    QTest::newRow("a path to no picture") << QStringLiteral("%elsewhere/notes.png") << "beside";
    QTest::newRow("nothing of that name beside")
        << QStringLiteral("/home/maker/pics/stone.png") << "old";
    QTest::newRow("a folder of that name beside") << QStringLiteral("/home/maker/sub") << "old";
    QTest::newRow("a path ending in a separator") << QStringLiteral("/home/maker/pics/") << "old";
    QTest::newRow("the name in another case") << QStringLiteral("/home/maker/BRICK.PNG") << "old";
}

void TestLevelRead::borderPictureIsFoundBesideTheLevelFile()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    ProgramFolder pack, elsewhere;
    QImage beside(8, 6, QImage::Format_RGB32), other(5, 5, QImage::Format_RGB32);
    beside.fill(Qt::blue);
    other.fill(Qt::green);
    QVERIFY(beside.save(pack.file(QStringLiteral("brick.png")), "PNG"));
    QVERIFY(beside.save(pack.file(QStringLiteral("notes.png")), "PNG"));
    QDir().mkpath(pack.file(QStringLiteral("sub")));
    QVERIFY(other.save(elsewhere.file(QStringLiteral("brick.png")), "PNG"));
    elsewhere.write(QStringLiteral("notes.png"), "not a picture");
    stored.replace(QStringLiteral("%elsewhere"), elsewhere.path());
    const QByteArray bytes = simpleLevel(20, 18, stored.toLocal8Bit());
    pack.write(QStringLiteral("Level1.lev"), bytes);

    GameFixture f;
    QImage old(4, 4, QImage::Format_RGB32);
    old.fill(Qt::red);
    f.board.setBorderPicture(old);
    QCOMPARE(f.progression.loadLevel(pack.file(QStringLiteral("Level1.lev"))), LevelLoad::Ok);
    const QSize size = f.board.borderPicture().size();
    QCOMPARE(size == QSize(8, 6) ? "beside" : size == QSize(5, 5) ? "elsewhere"
             : size == QSize(4, 4)                                ? "old"
                                                                  : "something else",
             shown);
    // The level keeps the path as its file spells it.
    QCOMPARE(f.board.borderPath(), stored);
    QCOMPARE(f.level.levelBytes(), bytes);
}

void TestLevelRead::readerTakesTheFileAlone()
{
    // Read with no board around it: the codes by line, how far the file goes, the border line
    // as it is spelled.
    QList<QByteArray> lines = emptyLevelLines("C:\\pics\\wood.bmp");
    lines[4] = "13";
    lines[5] = "01";
    QBuffer device;
    device.setData(joined(lines));
    QVERIFY(device.open(QIODevice::ReadOnly));
    const LevelRead read = ReadLevel(device);
    QCOMPARE(read.cellLines, Board::Cells);
    QCOMPARE(read.codes[0], TileCode::Player);
    QCOMPARE(read.codes[1], TileCode::Empty);
    QCOMPARE(read.codes[4], TileCode::Trap);
    QCOMPARE(read.codes[5], TileCode::None);
    QVERIFY(read.borderLine);
    QCOMPARE(*read.borderLine, QByteArray("C:\\pics\\wood.bmp"));

    QBuffer shortFile;
    shortFile.setData(joined(lines.mid(0, 10)));
    QVERIFY(shortFile.open(QIODevice::ReadOnly));
    const LevelRead cut = ReadLevel(shortFile);
    QCOMPARE(cut.cellLines, 10);
    QCOMPARE(cut.codes[10], TileCode::None);
    QVERIFY(!cut.borderLine);

    // An empty file has no lines at all (the checker says it ends after 0 of them).
    QBuffer emptyFile;
    QVERIFY(emptyFile.open(QIODevice::ReadOnly));
    const LevelRead none = ReadLevel(emptyFile);
    QCOMPARE(none.cellLines, 0);
    QCOMPARE(none.codes[0], TileCode::None);
    QVERIFY(!none.borderLine);
}

void TestLevelRead::lineReaderCutsLinesAtItsLimit_data()
{
    QTest::addColumn<QByteArray>("ending");
    QTest::newRow("CR LF") << QByteArray("\r\n");
    QTest::newRow("CR") << QByteArray("\r");
    QTest::newRow("LF") << QByteArray("\n");
}

void TestLevelRead::lineReaderCutsLinesAtItsLimit()
{
    QFETCH(QByteArray, ending);
    // A line of a megabyte, far past the limit and past the reader's own 64 KB reads, between
    // two short ones: it comes back cut at the limit and flagged, and the next line is whole.
    const QByteArray huge(1 << 20, 'x');
    QBuffer device;
    device.setData("first" + ending + huge + ending + "third" + ending);
    QVERIFY(device.open(QIODevice::ReadOnly));
    LineReader reader(device, 100);
    QByteArray line;
    bool overlong = true;
    QVERIFY(reader.next(line, &overlong));
    QCOMPARE(line, QByteArray("first"));
    QVERIFY(!overlong);
    QVERIFY(reader.next(line, &overlong));
    QCOMPARE(line, huge.left(100));
    QVERIFY(overlong);
    QVERIFY(reader.next(line, &overlong));
    QCOMPARE(line, QByteArray("third"));
    QVERIFY(!overlong);
    QVERIFY(!reader.next(line));
}

void TestLevelRead::lineReaderCutsAtTheLimitExactly_data()
{
    // The file, the reader's limit, the lines it gives and for each whether it was cut ('c')
    // or whole ('w').
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QList<QByteArray>>("lines");
    QTest::addColumn<QString>("cut");
    QTest::newRow("a line of the limit is whole")
        << QByteArray("abcdef\nxy\n") << 6 << QList<QByteArray>{"abcdef", "xy"} << "ww";
    QTest::newRow("one more is cut") << QByteArray("abcdefg\nxy\n") << 6
                                     << QList<QByteArray>{"abcdef", "xy"} << "cw";
    QTest::newRow("a short line after a long one is whole")
        << QByteArray("abcdefgh\nxy\nabcdef\n") << 6
        << QList<QByteArray>{"abcdef", "xy", "abcdef"} << "cww";
    // The reader takes 64 KB at a time: the second line starts 5 bytes before the end of the
    // first read and goes on in the next.
    const QByteArray first(64 * 1024 - 6, 'a');
    QTest::newRow("cut across two reads") << first + "\nbcdefghij\n" << 6
                                          << QList<QByteArray>{"aaaaaa", "bcdefg"} << "cc";
    QTest::newRow("the limit across two reads")
        << first + "\nbcdefg\n" << 6 << QList<QByteArray>{"aaaaaa", "bcdefg"} << "cw";
}

void TestLevelRead::lineReaderCutsAtTheLimitExactly()
{
    QFETCH(QByteArray, file);
    QFETCH(int, limit);
    QFETCH(QList<QByteArray>, lines);
    QFETCH(QString, cut);
    QBuffer device;
    device.setData(file);
    QVERIFY(device.open(QIODevice::ReadOnly));
    LineReader reader(device, limit);
    QList<QByteArray> read;
    QString flags;
    QByteArray line;
    bool overlong = false;
    while (reader.next(line, &overlong)) {
        read << line;
        flags += overlong ? QLatin1Char('c') : QLatin1Char('w');
    }
    QCOMPARE(read, lines);
    QCOMPARE(flags, cut);
}

void TestLevelRead::lineReaderReadsADeviceThatCannotTellItsLength_data()
{
    QTest::addColumn<qint64>("atHand");
    QTest::newRow("says nothing") << qint64(0);
    QTest::newRow("says a few bytes") << qint64(5);
    QTest::newRow("says a few kilobytes") << qint64(5000);
}

void TestLevelRead::lineReaderReadsADeviceThatCannotTellItsLength()
{
    QFETCH(qint64, atHand);
    // Far more than one read takes, with every kind of ending, and lines of every length up to
    // past the limit, so that endings (a CR LF too) fall on the ends of reads.
    QList<QByteArray> lines;
    QByteArray file;
    const QByteArray endings[] = {"\r\n", "\r", "\n"};
    for (int i = 0; file.size() < 200 * 1024; ++i) {
        const QByteArray line(i % 1300, char('a' + i % 26));
        lines << line.left(1024);
        file += line + endings[i % 3];
    }
    PipeDevice device(file, atHand);
    LineReader reader(device, 1024);
    QList<QByteArray> read;
    QByteArray line;
    while (reader.next(line))
        read << line;
    QCOMPARE(read.size(), lines.size());
    QCOMPARE(read, lines);
}

QTEST_GUILESS_MAIN(TestLevelRead)
#include "tst_levelread.moc"
