// Files made by other people, at their worst: each reader and each file operation of the game
// meets them with a clear outcome, in bounded time and memory, and loses no file.
#include "board.h"
#include "editorcommands.h"
#include "filechoosers.h"
#include "filedialogservice.h"
#include "gamepacks.h"
#include "levelfile.h"
#include "packinstaller.h"
#include "statuscounters.h"
#include "testsupport.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <csignal>
#include <memory>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace glimbo;
using namespace glimbo::test;

namespace {

// Every row must be over long before a user would think the game hung; the sanitizer build is
// several times slower than the ordinary one, so the bound leaves room for it.
constexpr qint64 RowBudgetMs = 5000;

struct Fixture
{
    ProgramFolder dir;
    Board board;
    StatusCounters counters{board};
    QTimer timer1;
    LevelFile file{board, counters, timer1};
    ScriptedDialogs dialogs;
    FileDialogService service{dialogs};
    FileChoosers choosers{service, dir.path()};
    ScriptedPrompter prompter;
    EditorCommands commands{board, counters, file, choosers, timer1, prompter};
    PackInstaller installer{dir.path(), choosers, timer1, prompter};
    QStringList shown; // the self-closing message window
    GamePacks packs{dir.path(), counters, file, timer1, prompter,
                    [this](const QString &t) { shown << t; }};

    Fixture() { counters.ResetGame(); }
};

long peakMemoryMB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

// Opens the writing end of a FIFO when the reader has been stuck on it for a while, so that a
// reader which blocks makes its test fail instead of hanging the whole run.
class FifoRescue
{
public:
    explicit FifoRescue(const QString &path) : m_path(QFile::encodeName(path))
    {
        m_thread = std::thread([this] {
            for (int i = 0; i < 60 && !m_done; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            if (m_done)
                return;
            m_rescued = true;
            const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
        });
    }
    ~FifoRescue() { finish(); }
    // True when the reader had to be let go.
    bool finish()
    {
        m_done = true;
        if (m_thread.joinable())
            m_thread.join();
        return m_rescued;
    }

private:
    QByteArray m_path;
    std::atomic<bool> m_done{false};
    std::atomic<bool> m_rescued{false};
    std::thread m_thread;
};

bool makeFifo(const QString &path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
}

// The relative paths of everything under a folder, folders marked with a trailing '/'.
QStringList contents(const QString &folder)
{
    QStringList out;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QString rel = QDir(folder).relativeFilePath(it.filePath());
        out << (it.fileInfo().isDir() && !it.fileInfo().isSymLink() ? rel + QLatin1Char('/') : rel);
    }
    out.sort();
    return out;
}

// Bytes that look like nothing in particular: a fixed sequence, so that every run reads the
// same "binary file".
QByteArray noise(int size, quint32 seed)
{
    QByteArray out(size, Qt::Uninitialized);
    for (char &c : out) {
        seed = seed * 1664525u + 1013904223u;
        c = char(seed >> 24);
    }
    return out;
}

// The level the rows start from: the player in cell 1, a wall in cell 2, a trap in cell 288.
QList<QByteArray> levelLines(const QByteArray &border = "pic.bmp")
{
    QList<QByteArray> lines;
    for (int n = 1; n <= Board::Cells; ++n)
        lines << (n == 1 ? "1" : n == 2 ? "3" : n == 288 ? "13" : "2");
    lines << border;
    return lines;
}

QByteArray joined(const QList<QByteArray> &lines, const QByteArray &ending = "\r\n")
{
    QByteArray out;
    for (const QByteArray &l : lines)
        out += l + ending;
    return out;
}

QByteArray utf16WithBom(const QByteArray &latin1)
{
    QByteArray out("\xff\xfe", 2);
    for (char c : latin1) {
        out += c;
        out += '\0';
    }
    return out;
}

// A picture file as a maker's program writes it.
QByteArray pictureBytes(const char *format, int w = 64, int h = 48)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(x * 4, y * 5, (x * y) & 255));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 90);
    return bytes;
}

quint32 crc32(const QByteArray &data)
{
    quint32 crc = 0xffffffffu;
    for (char ch : data) {
        crc ^= quint8(ch);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray be32(quint32 v)
{
    QByteArray out(4, '\0');
    for (int i = 0; i < 4; ++i)
        out[i] = char(v >> (24 - 8 * i));
    return out;
}

// Small files whose headers claim a picture of 30,000 x 30,000 pixels, 3.6 GB once decoded.
QByteArray hugePng()
{
    auto chunk = [](const QByteArray &type, const QByteArray &data) {
        return be32(quint32(data.size())) + type + data + be32(crc32(type + data));
    };
    QByteArray ihdr = be32(30000) + be32(30000);
    ihdr += QByteArray("\x08\x02\x00\x00\x00", 5);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", ihdr)
        + chunk("IDAT", qCompress(QByteArray(100, '\0')).mid(4)) + chunk("IEND", {});
}

QByteArray hugeJpeg()
{
    // A real JPEG with its frame header patched to the huge size, and cut in half.
    QByteArray bytes = pictureBytes("JPEG");
    const qsizetype sof = bytes.indexOf("\xff\xc0");
    Q_ASSERT(sof > 0);
    for (int at : {5, 7}) {
        bytes[sof + at] = char(30000 >> 8);
        bytes[sof + at + 1] = char(30000 & 0xff);
    }
    return bytes.left(bytes.size() / 2);
}

QByteArray hugeGif()
{
    QByteArray out("GIF89a");
    const QByteArray size("\x30\x75\x30\x75", 4); // 30000, 30000 little-endian
    out += size + QByteArray("\x00\x00\x00", 3);
    out += ',' + QByteArray(4, '\0') + size + QByteArray("\x00\x02\x02\x44\x01\x00;", 7);
    return out;
}

QByteArray hugeBmp()
{
    QByteArray info(40, '\0');
    auto put32 = [](QByteArray &b, int at, quint32 v) {
        for (int i = 0; i < 4; ++i)
            b[at + i] = char(v >> (8 * i));
    };
    put32(info, 0, 40);
    put32(info, 4, 30000);
    put32(info, 8, 30000);
    info[12] = 1;  // planes
    info[14] = 24; // bits per pixel
    QByteArray head("BM", 2);
    head += QByteArray(12, '\0');
    put32(head, 2, 54 + 16);
    put32(head, 10, 54);
    return head + info + QByteArray(16, '\0');
}

QByteArray hugeSvg()
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"30000\" height=\"30000\">"
           "<rect width=\"10\" height=\"10\" fill=\"red\"/></svg>";
}

QByteArray waveBytes()
{
    QByteArray fmt("fmt \x10\0\0\0\x01\0\x01\0\x40\x1f\0\0\x40\x1f\0\0\x01\0\x08\0", 24);
    QByteArray data = QByteArray("data\x08\0\0\0", 8) + QByteArray(8, '\x80');
    QByteArray body = "WAVE" + fmt + data;
    QByteArray size(4, '\0');
    for (int i = 0; i < 4; ++i)
        size[i] = char(quint32(body.size()) >> (8 * i));
    return "RIFF" + size + body;
}

// Turns off the write permission bits of a file, and on again when the test is over.
struct ReadOnly
{
    QString path;
    explicit ReadOnly(QString p) : path(std::move(p))
    {
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup
                                        | QFileDevice::ReadOther);
    }
    ~ReadOnly() { QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner); }
};

// A small file system of 64 KB, full but for a few bytes. Needs the right to mount.
class FullDisk
{
public:
    FullDisk()
    {
        if (!m_dir.isValid())
            return;
        const QByteArray where = QFile::encodeName(m_dir.path());
        if (::mount("glimbo-full", where.constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                    "size=64k,mode=0700") != 0) {
            m_why = QString::fromLocal8Bit(strerror(errno));
            return;
        }
        m_mounted = true;
    }
    ~FullDisk()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
    }
    bool mounted() const { return m_mounted; }
    QString why() const { return m_why; }
    QString path() const { return m_dir.path(); }

    // Fills what is left, then frees nothing: the next write has no room.
    void fill() const
    {
        QFile filler(m_dir.filePath(QStringLiteral("filler")));
        if (!filler.open(QIODevice::WriteOnly))
            return;
        const QByteArray block(512, 'f');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
        filler.close();
    }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
    QString m_why;
};

// Lets no file of the process grow past a few bytes: writing fails as on a full disk, for
// whoever runs the test.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

} // namespace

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
    void borderPictures_data();
    void borderPictures();
    void saves_data();
    void saves();
    void installs_data();
    void installs();
};

// ---- level files ---------------------------------------------------------------------------

void TestHostile::levelFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("cells");  // cells 1..4 and 288 after the load, all 'h' before
    QTest::addColumn<QString>("border"); // "old.bmp" before

    const QString untouched = QStringLiteral("hhhh|h");
    const QString level = QStringLiteral("E#..|t");
    const int ok = int(LevelLoad::Ok);

    QTest::newRow("binary") << noise(4096, 7) << int(LevelLoad::MissingCells) << untouched
                            << QStringLiteral("old.bmp");
    QTest::newRow("a picture saved as a level")
        << pictureBytes("PNG") << int(LevelLoad::MissingCells) << untouched
        << QStringLiteral("old.bmp");
    QTest::newRow("one 10 MB line") << QByteArray(10 << 20, 'x') << int(LevelLoad::MissingCells)
                                    << untouched << QStringLiteral("old.bmp");
    QList<QByteArray> longThird = levelLines();
    longThird[2] = QByteArray(10 << 20, '3');
    QTest::newRow("a 10 MB line among the cells")
        << joined(longThird) << ok << QStringLiteral("E#h.|t") << QStringLiteral("pic.bmp");
    QTest::newRow("CR only") << joined(levelLines(), "\r") << ok << level << QStringLiteral("pic.bmp");
    QTest::newRow("LF only") << joined(levelLines(), "\n") << ok << level << QStringLiteral("pic.bmp");
    // Every character comes with a NUL byte: no line is a tile code, and line 289 is what
    // is left of cell 145's line between two NULs.
    QTest::newRow("UTF-16 with a byte-order mark")
        << utf16WithBom(joined(levelLines())) << int(LevelLoad::NoPlayer) << untouched
        << QString(QChar(0)) + QLatin1Char('2') + QChar(0);
    QTest::newRow("NUL after every line")
        << joined(levelLines(), QByteArray("\0\r\n", 3)) << int(LevelLoad::NoPlayer) << untouched
        << QStringLiteral("pic.bmp") + QChar(0);
    QTest::newRow("NUL bytes in the border path")
        << joined(levelLines(QByteArray("pi\0c.bmp\0", 9))) << ok << level
        << QStringLiteral("pi") + QChar(0) + QStringLiteral("c.bmp") + QChar(0);
    QTest::newRow("288 lines") << joined(levelLines().mid(0, 288)) << int(LevelLoad::MissingBorder)
                               << level << QStringLiteral("old.bmp");
    QList<QByteArray> many = levelLines();
    while (many.size() < 10000)
        many << QByteArray::number(many.size() % 14);
    QTest::newRow("10,000 lines") << joined(many) << ok << level << QStringLiteral("pic.bmp");
    QTest::newRow("empty") << QByteArray() << int(LevelLoad::MissingCells) << untouched
                           << QStringLiteral("old.bmp");
}

void TestHostile::levelFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, result);
    QFETCH(QString, cells);

    Fixture f;
    f.dir.write(QStringLiteral("x.lev"), bytes);
    auto prepare = [&] {
        for (int n = 1; n <= Board::Cells; ++n)
            f.board.SetCellImage(n, TileImage::Health);
        f.board.setBorderPath(QStringLiteral("old.bmp"));
    };

    // Straight from the file.
    prepare();
    QElapsedTimer clock;
    clock.start();
    const long memoryBefore = peakMemoryMB();
    QCOMPARE(int(f.file.loadLevel(f.dir.file(QStringLiteral("x.lev")))), result);
    QVERIFY2(clock.elapsed() < RowBudgetMs, qPrintable(QString::number(clock.elapsed())));
    // A long line costs no more than the reader's limit, not the line's length.
    QVERIFY2(peakMemoryMB() - memoryBefore < 64,
             qPrintable(QStringLiteral("%1 MB more").arg(peakMemoryMB() - memoryBefore)));
    QCOMPARE(row(f.board, 1, 4) + QLatin1Char('|') + row(f.board, 288, 1), cells);
    QTEST(f.board.borderPath(), "border");

    // Loaded in the editor: the board shows what could be read, without a word, and the
    // focus timer runs again whatever happened.
    prepare();
    f.timer1.stop();
    f.dialogs.choose({f.dir.file(QStringLiteral("x.lev"))});
    f.commands.load();
    QVERIFY2(f.prompter.messages.isEmpty(), qPrintable(f.prompter.messages.join('\n')));
    QCOMPARE(row(f.board, 1, 4) + QLatin1Char('|') + row(f.board, 288, 1), cells);
    QVERIFY(f.timer1.isActive());

    // Played as the first level of a pack: a broken level is told, never taken for the end of
    // the pack.
    f.prompter.messages.clear();
    f.dir.addPack(QStringLiteral("P"), {QStringLiteral("One")}, {bytes});
    f.packs.readPackFiles();
    f.packs.prepareNewGameMenu();
    f.packs.levelEntryClicked(0);
    QVERIFY(f.shown.isEmpty());
    if (result == int(LevelLoad::Ok)) {
        QVERIFY(f.prompter.messages.isEmpty());
        QCOMPARE(f.counters.runningLevel(), 1);
        QCOMPARE(f.counters.levelName(), QStringLiteral("One"));
    } else {
        QCOMPARE(f.prompter.messages.size(), 1);
        QVERIFY(f.prompter.messages[0].contains(describeLevelLoad(LevelLoad(result))));
    }
    // Nothing the game did touched the file.
    QCOMPARE(f.dir.read(QStringLiteral("x.lev")), bytes);
}

void TestHostile::levelPaths_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("won"); // as level 1 of a pack: the end of the pack, or a message
    QTest::newRow("a folder") << QStringLiteral("folder") << int(LevelLoad::CannotOpen) << false;
    QTest::newRow("a FIFO") << QStringLiteral("fifo") << int(LevelLoad::CannotOpen) << false;
    QTest::newRow("a link to nowhere") << QStringLiteral("dangling") << int(LevelLoad::CannotOpen)
                                       << true;
    QTest::newRow("a link to a level") << QStringLiteral("link") << int(LevelLoad::Ok) << false;
    QTest::newRow("missing") << QStringLiteral("missing") << int(LevelLoad::CannotOpen) << true;
}

void TestHostile::levelPaths()
{
    QFETCH(QString, kind);
    QFETCH(int, result);
    QFETCH(bool, won);
    Fixture f;
    f.dir.addPack(QStringLiteral("P"), {QStringLiteral("One")}, {});
    f.dir.write(QStringLiteral("real.lev"), joined(levelLines()));
    const QString path = f.dir.file(QStringLiteral("P/Level1.lev"));
    QDir().mkpath(f.dir.file(QStringLiteral("P")));
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(path));
    else if (kind == QLatin1String("fifo"))
        QVERIFY(makeFifo(path));
    else if (kind == QLatin1String("dangling"))
        QVERIFY(QFile::link(f.dir.file(QStringLiteral("nowhere.lev")), path));
    else if (kind == QLatin1String("link"))
        QVERIFY(QFile::link(f.dir.file(QStringLiteral("real.lev")), path));

    std::optional<FifoRescue> rescue;
    if (kind == QLatin1String("fifo"))
        rescue.emplace(path);
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(int(f.file.loadLevel(path)), result);

    f.dialogs.choose({path});
    f.commands.load();
    QVERIFY(f.prompter.messages.isEmpty());

    f.prompter.messages.clear();
    f.packs.readPackFiles();
    f.packs.prepareNewGameMenu();
    f.packs.levelEntryClicked(0);
    QCOMPARE(f.shown, won ? QStringList{QStringLiteral("You won!!!")} : QStringList{});
    QCOMPARE(f.prompter.messages.size(), won || result == int(LevelLoad::Ok) ? 0 : 1);
    QVERIFY2(!rescue || !rescue->finish(), "the game blocked on the FIFO");
    QVERIFY(clock.elapsed() < RowBudgetMs);
}

// ---- pack lists and pack folders -----------------------------------------------------------

void TestHostile::packLists_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QStringList>("names"); // the level entries of the New Game menu

    QByteArray list22, list10000;
    QStringList first21;
    for (int i = 1; i <= 10000; ++i) {
        const QByteArray line = "Level " + QByteArray::number(i) + "\r\n";
        if (i <= 22)
            list22 += line;
        list10000 += line;
        if (i <= GamePacks::LevelEntries)
            first21 << QStringLiteral("Level %1").arg(i);
    }
    QTest::newRow("22 names") << list22 << first21;
    QTest::newRow("10,000 names") << list10000 << first21;
    // A name is cut where the menu could never show it; the next line is still the next name.
    QTest::newRow("a name of 1 MB")
        << QByteArray(1 << 20, 'n') + "\r\nSecond\r\n"
        << QStringList{QString(1024, QLatin1Char('n')), QStringLiteral("Second")};
    QTest::newRow("one line of 10 MB, no ending")
        << QByteArray(10 << 20, 'n') << QStringList{QString(1024, QLatin1Char('n'))};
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
    QElapsedTimer clock;
    clock.start();
    const long memoryBefore = peakMemoryMB();
    f.packs.prepareNewGameMenu();
    QVERIFY(clock.elapsed() < RowBudgetMs);
    QVERIFY(peakMemoryMB() - memoryBefore < 64);
    QStringList shown;
    for (const auto &e : f.packs.menuItemLevel())
        if (e.visible)
            shown << e.caption;
    QTEST(shown, "names");
    QCOMPARE(f.dir.read(QStringLiteral("P.pak")), list);
}

void TestHostile::packFolders_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QStringList>("packs"); // the Game Pack submenu
    QTest::addColumn<QString>("level1");    // what choosing the first level does

    QStringList six;
    for (int i = 1; i <= GamePacks::PackEntries; ++i)
        six << QStringLiteral("Pack%1").arg(i);
    QTest::newRow("seven packs") << QStringLiteral("seven") << six << QStringLiteral("plays");
    QTest::newRow("a .pak that is a folder") << QStringLiteral("pakfolder")
                                             << QStringList{QStringLiteral("Real")}
                                             << QStringLiteral("plays");
    QTest::newRow("only a .pak that is a folder") << QStringLiteral("onlypakfolder")
                                                  << QStringList{} << QStringLiteral("nothing");
    QTest::newRow("a pack folder that is a file") << QStringLiteral("folderfile")
                                                  << QStringList{QStringLiteral("P")}
                                                  << QStringLiteral("message");
    QTest::newRow("a pack without its folder") << QStringLiteral("nofolder")
                                               << QStringList{QStringLiteral("P")}
                                               << QStringLiteral("message");
    QTest::newRow("a pack folder without levels") << QStringLiteral("nolevels")
                                                  << QStringList{QStringLiteral("P")}
                                                  << QStringLiteral("won");
}

void TestHostile::packFolders()
{
    QFETCH(QString, setup);
    QFETCH(QString, level1);
    Fixture f;
    const QByteArray level = joined(levelLines());
    if (setup == QLatin1String("seven")) {
        for (int i = 1; i <= 7; ++i)
            f.dir.addPack(QStringLiteral("Pack%1").arg(i), {QStringLiteral("One")}, {level});
    } else if (setup == QLatin1String("pakfolder") || setup == QLatin1String("onlypakfolder")) {
        QDir().mkpath(f.dir.file(QStringLiteral("Folder.pak")));
        QDir().mkpath(f.dir.file(QStringLiteral("Folder")));
        if (setup == QLatin1String("pakfolder"))
            f.dir.addPack(QStringLiteral("Real"), {QStringLiteral("One")}, {level});
    } else {
        f.dir.addPack(QStringLiteral("P"), {QStringLiteral("One")}, {});
        if (setup == QLatin1String("folderfile"))
            f.dir.write(QStringLiteral("P"), "not a folder");
        else if (setup == QLatin1String("nolevels"))
            QDir().mkpath(f.dir.file(QStringLiteral("P")));
    }
    const QStringList before = contents(f.dir.path());

    f.packs.readPackFiles();
    f.packs.prepareNewGameMenu();
    QStringList captions;
    for (const auto &e : f.packs.menuItemGP())
        if (e.visible)
            captions << e.caption;
    QTEST(captions, "packs");

    // Choosing a level starts from the reset board, which has no wall.
    f.packs.levelEntryClicked(0);
    if (level1 == QLatin1String("plays")) {
        QCOMPARE(f.board.kindAt(2), TileKind::Wall);
        QCOMPARE(f.counters.runningLevel(), 1);
        QCOMPARE(f.counters.levelName(), QStringLiteral("One"));
        QVERIFY(f.prompter.messages.isEmpty());
        QVERIFY(f.shown.isEmpty());
    } else if (level1 == QLatin1String("nothing")) {
        QCOMPARE(f.counters.runningLevel(), 0);
        QVERIFY(f.prompter.messages.isEmpty());
        QVERIFY(f.shown.isEmpty());
    } else if (level1 == QLatin1String("message")) {
        QCOMPARE(f.counters.runningLevel(), 0);
        QVERIFY(f.shown.isEmpty());
        QCOMPARE(f.prompter.messages.size(), 1);
        QVERIFY(f.prompter.messages[0].contains(describeLevelLoad(LevelLoad::CannotOpen)));
    } else {
        QCOMPARE(f.shown, QStringList{QStringLiteral("You won!!!")});
        QVERIFY(f.prompter.messages.isEmpty());
    }
    QCOMPARE(contents(f.dir.path()), before);
}

// ---- border pictures -----------------------------------------------------------------------

void TestHostile::borderPictures_data()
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

void TestHostile::borderPictures()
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
    QCOMPARE(f.file.loadLevel(buffer), LevelLoad::Ok);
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

void TestHostile::saves_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("into a missing folder") << QStringLiteral("missing");
    QTest::newRow("onto a folder's name") << QStringLiteral("folder");
    QTest::newRow("onto a full disk") << QStringLiteral("full");
    QTest::newRow("past the file size limit") << QStringLiteral("limit");
}

void TestHostile::saves()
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
    QVERIFY(!f.file.SaveLevelFile(path, &error));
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

void TestHostile::installs_data()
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

void TestHostile::installs()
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

QTEST_GUILESS_MAIN(TestHostile)
#include "tst_hostile.moc"
