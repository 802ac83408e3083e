#pragma once

// Files from other people at their worst, and the means to make them: pictures that claim
// gigabytes, FIFOs, a full disk, read-only files.
#include "board.h"
#include "levelfile.h"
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
#include <time.h>
#include <sys/stat.h>
#include <unistd.h>


namespace glimbo::hostile {

using namespace glimbo::test;

// What stands at a path where a level or a picture is looked for.
enum class PathKind { File, Folder, Fifo, DanglingLink, Link, Missing };
// How a program folder's packs are laid out.
enum class PackSetup { SevenPacks, PakFolder, OnlyPakFolder, FolderIsFile, NoFolder, NoLevels };
// What choosing a pack's first level does.
enum class LevelStart { Plays, Nothing, Message, Won };
// Where a save is made to go.
enum class SaveTarget { MissingFolder, FolderName, FullDisk, SizeLimit };
// What is in the way of a pack being installed.
enum class InstallSetup { ThousandLevels, LevFolder, LevFifo, ReadOnly, PakFolder, FullDisk, FolderIsFile };

// Every row must be over long before a user would think the game hung; the sanitizer build is
// several times slower than the ordinary one, so the bound leaves room for it. The work is
// counted in this process's processor time, which other programs on a busy machine do not
// stretch: by the wall clock the row of 1,000 level files took over 5 s with eight busy loops
// on each core, where the whole program takes under a second idle. A row that waits instead of
// working shows only on the wall clock, which is held to a bound that leaves room for the
// busiest machine.
constexpr qint64 RowBudgetMs = 5000;
constexpr qint64 RowWaitBudgetMs = 60000;

// What a row has cost since start(): processor time and wall clock.
class RowClock
{
public:
    RowClock() { start(); }
    void start()
    {
        m_wall.start();
        m_cpuAtStart = cpuMs();
    }
    qint64 cpuElapsed() const { return cpuMs() - m_cpuAtStart; }
    bool withinBudget() const
    {
        return cpuElapsed() < RowBudgetMs && m_wall.elapsed() < RowWaitBudgetMs;
    }
    QString spent() const
    {
        return QStringLiteral("%1 ms of processor time (at most %2), %3 ms by the clock "
                              "(at most %4)")
            .arg(cpuElapsed())
            .arg(RowBudgetMs)
            .arg(m_wall.elapsed())
            .arg(RowWaitBudgetMs);
    }

private:
    static qint64 cpuMs()
    {
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
    }
    QElapsedTimer m_wall;
    qint64 m_cpuAtStart = 0;
};

struct Fixture : GameFixture
{
    Fixture() { state.ResetGame(); }
};

inline long peakMemoryMB()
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

inline bool makeFifo(const QString &path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
}

// The relative paths of everything under a folder, folders marked with a trailing '/'.
inline QStringList contents(const QString &folder)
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
inline QByteArray noise(int size, quint32 seed)
{
    QByteArray out(size, Qt::Uninitialized);
    for (char &c : out) {
        seed = seed * 1664525u + 1013904223u;
        c = char(seed >> 24);
    }
    return out;
}

// The level the rows start from: the player in cell 1, a wall in cell 2, a trap in cell 288.
inline QList<QByteArray> levelLines(const QByteArray &border = "pic.bmp")
{
    QList<int> codes(Board::Cells, 2);
    codes[0] = 1;
    codes[1] = 3;
    codes[287] = 13;
    return lineList(levelBytes(codes, border));
}

inline QByteArray utf16WithBom(const QByteArray &latin1)
{
    QByteArray out("\xff\xfe", 2);
    for (char c : latin1) {
        out += c;
        out += '\0';
    }
    return out;
}

// A picture file as a maker's program writes it.
inline QByteArray pictureBytes(const char *format, int w = 64, int h = 48)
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

inline quint32 crc32(const QByteArray &data)
{
    quint32 crc = 0xffffffffu;
    for (char ch : data) {
        crc ^= quint8(ch);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

inline QByteArray be32(quint32 v)
{
    QByteArray out(4, '\0');
    for (int i = 0; i < 4; ++i)
        out[i] = char(v >> (24 - 8 * i));
    return out;
}

// Small files whose headers claim a picture of 30,000 x 30,000 pixels, 3.6 GB once decoded.
inline QByteArray hugePng()
{
    auto chunk = [](const QByteArray &type, const QByteArray &data) {
        return be32(quint32(data.size())) + type + data + be32(crc32(type + data));
    };
    QByteArray ihdr = be32(30000) + be32(30000);
    ihdr += QByteArray("\x08\x02\x00\x00\x00", 5);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", ihdr)
        + chunk("IDAT", qCompress(QByteArray(100, '\0')).mid(4)) + chunk("IEND", {});
}

inline QByteArray hugeJpeg()
{
    // A real JPEG with its frame header patched to the huge size, and cut in half.
    QByteArray bytes = pictureBytes("JPEG");
    const qsizetype sof = bytes.indexOf("\xff\xc0");
    if (sof <= 0)
        qFatal("the JPEG writer wrote no baseline frame header");
    for (int at : {5, 7}) {
        bytes[sof + at] = char(30000 >> 8);
        bytes[sof + at + 1] = char(30000 & 0xff);
    }
    return bytes.left(bytes.size() / 2);
}

inline QByteArray hugeGif()
{
    QByteArray out("GIF89a");
    const QByteArray size("\x30\x75\x30\x75", 4); // 30000, 30000 little-endian
    out += size + QByteArray("\x00\x00\x00", 3);
    out += ',' + QByteArray(4, '\0') + size + QByteArray("\x00\x02\x02\x44\x01\x00;", 7);
    return out;
}

inline QByteArray hugeBmp()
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

inline QByteArray hugeSvg()
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"30000\" height=\"30000\">"
           "<rect width=\"10\" height=\"10\" fill=\"red\"/></svg>";
}

inline QByteArray waveBytes()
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
    Q_DISABLE_COPY(ReadOnly) // a copy would give the permissions back twice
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
    Q_DISABLE_COPY(FileSizeLimit) // a copy would put the old limit back twice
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

} // namespace glimbo::hostile
