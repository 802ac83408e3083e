// The central directory of a zip, read by the game: what zip tools list is what gets installed.
#include "zipdirectory.h"

#include "archivenames.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QtEndian>

#include <algorithm>

namespace glimbo {

namespace {

constexpr quint32 LocalHeaderSignature = 0x04034b50;
constexpr quint32 CentralHeaderSignature = 0x02014b50;
constexpr quint32 EndSignature = 0x06054b50;
constexpr quint32 Zip64EndSignature = 0x06064b50;
constexpr quint32 Zip64LocatorSignature = 0x07064b50;
constexpr qsizetype EndSize = 22;
constexpr qsizetype Zip64EndSize = 56;
constexpr qsizetype Zip64LocatorSize = 20;
constexpr qsizetype CentralHeaderSize = 46;
constexpr qsizetype LocalHeaderSize = 30;
constexpr qsizetype LongestComment = 0xffff;
// A directory of a thousand entries with names of a thousand bytes is a megabyte; one much
// larger than that is made to be large.
constexpr quint64 LargestDirectory = 8 * 1024 * 1024;

constexpr quint16 EncryptedFlag = 0x0001;
constexpr quint16 StrongEncryptionFlag = 0x0040;
constexpr quint16 Utf8Flag = 0x0800;
constexpr quint16 AesMethod = 99;

// Little-endian fields of a record in memory, bounds-checked: a read past the end gives 0 and
// marks the reader, so that one check after a record tells whether it was whole.
class Fields
{
public:
    Fields(const QByteArray &bytes, qsizetype at = 0) : m_bytes(bytes), m_at(at) {}
    quint16 u16() { return take<quint16>(); }
    quint32 u32() { return take<quint32>(); }
    quint64 u64() { return take<quint64>(); }
    QByteArray bytes(qsizetype n)
    {
        if (n < 0 || m_at + n > m_bytes.size()) {
            m_short = true;
            return {};
        }
        const QByteArray out = m_bytes.mid(m_at, n);
        m_at += n;
        return out;
    }
    void skip(qsizetype n) { bytes(n); }
    qsizetype at() const { return m_at; }
    bool whole() const { return !m_short; }

private:
    template <typename T> T take()
    {
        if (m_at + qsizetype(sizeof(T)) > m_bytes.size()) {
            m_short = true;
            return 0;
        }
        const T value = qFromLittleEndian<T>(m_bytes.constData() + m_at);
        m_at += sizeof(T);
        return value;
    }
    const QByteArray &m_bytes;
    qsizetype m_at;
    bool m_short = false;
};

QByteArray readAt(QIODevice &device, quint64 offset, qint64 size)
{
    if (!device.seek(qint64(offset)))
        return {};
    return device.read(size);
}

QString shown(const ZipDirectory::Entry &e)
{
    return QCoreApplication::translate("glimbo::PackArchive", "the entry %1")
        .arg(e.decoded ? ShownName(e.name) : ShownRawName(e.raw));
}

// Where the directory is and how many entries it has, from the record at the zip's end (and,
// for a zip64, the record it points to).
struct End
{
    quint64 entries = 0;
    quint64 directorySize = 0;
    quint64 directoryOffset = 0;
    quint64 directoryEnd = 0; // where the directory must end: the first record after it
    bool multipleDisks = false;
};

std::optional<End> findEnd(QIODevice &device)
{
    const qint64 size = device.size();
    if (size < EndSize)
        return std::nullopt;
    const qint64 tailStart = std::max<qint64>(0, size - EndSize - LongestComment);
    const QByteArray tail = readAt(device, quint64(tailStart), size - tailStart);
    if (tail.size() != size - tailStart)
        return std::nullopt;
    // The last record whose comment runs exactly to the end of the file.
    for (qsizetype at = tail.size() - EndSize; at >= 0; --at) {
        if (qFromLittleEndian<quint32>(tail.constData() + at) != EndSignature)
            continue;
        Fields f(tail, at + 4);
        const quint16 disk = f.u16(), directoryDisk = f.u16();
        const quint16 onThisDisk = f.u16(), total = f.u16();
        const quint32 directorySize = f.u32(), directoryOffset = f.u32();
        const quint16 commentSize = f.u16();
        if (at + EndSize + commentSize != tail.size())
            continue;
        End end;
        end.entries = total;
        end.directorySize = directorySize;
        end.directoryOffset = directoryOffset;
        end.directoryEnd = quint64(tailStart + at);
        end.multipleDisks = disk != 0 || directoryDisk != 0 || onThisDisk != total;
        // A zip64 keeps the true figures in a record of its own, found through a locator
        // right in front of this one.
        if (end.directoryEnd >= quint64(Zip64LocatorSize)) {
            const QByteArray locator =
                readAt(device, end.directoryEnd - Zip64LocatorSize, Zip64LocatorSize);
            Fields l(locator);
            if (locator.size() == Zip64LocatorSize && l.u32() == Zip64LocatorSignature) {
                l.u32();
                const quint64 recordAt = l.u64();
                const QByteArray record = readAt(device, recordAt, Zip64EndSize);
                Fields r(record);
                if (record.size() != Zip64EndSize || r.u32() != Zip64EndSignature
                    || recordAt + Zip64EndSize > end.directoryEnd - Zip64LocatorSize)
                    return std::nullopt;
                r.u64();
                r.u16();
                r.u16();
                const quint32 disk64 = r.u32(), directoryDisk64 = r.u32();
                const quint64 onThisDisk64 = r.u64();
                end.entries = r.u64();
                end.directorySize = r.u64();
                end.directoryOffset = r.u64();
                end.directoryEnd = recordAt;
                end.multipleDisks =
                    disk64 != 0 || directoryDisk64 != 0 || onThisDisk64 != end.entries;
            }
        }
        return end;
    }
    return std::nullopt;
}

// The zip64 figures of a central header's extra field, where its own fields are full.
bool readZip64(const QByteArray &extra, ZipDirectory::Entry &e, bool sizeFull, bool packedFull,
               bool offsetFull)
{
    Fields f(extra);
    while (f.at() + 4 <= extra.size()) {
        const quint16 id = f.u16(), length = f.u16();
        const QByteArray field = f.bytes(length);
        if (!f.whole())
            return false;
        if (id != 0x0001)
            continue;
        Fields z(field);
        if (sizeFull)
            e.size = z.u64();
        if (packedFull)
            e.packedSize = z.u64();
        if (offsetFull)
            e.localHeader = z.u64();
        return z.whole();
    }
    return !(sizeFull || packedFull || offsetFull);
}

QString readEntries(const QByteArray &directory, quint64 count, QList<ZipDirectory::Entry> &out)
{
    Fields f(directory);
    for (quint64 k = 0; k < count; ++k) {
        ZipDirectory::Entry e;
        if (f.u32() != CentralHeaderSignature)
            return QCoreApplication::translate("glimbo::PackArchive",
                                               "its directory is broken at its entry number %1")
                .arg(k + 1);
        f.skip(4);
        e.flags = f.u16();
        e.method = f.u16();
        f.skip(8);
        const quint32 packed = f.u32(), size = f.u32();
        const quint16 nameSize = f.u16(), extraSize = f.u16(), commentSize = f.u16();
        f.skip(8);
        const quint32 offset = f.u32();
        e.raw = f.bytes(nameSize);
        const QByteArray extra = f.bytes(extraSize);
        f.skip(commentSize);
        e.packedSize = packed;
        e.size = size;
        e.localHeader = offset;
        if (!f.whole()
            || !readZip64(extra, e, size == 0xffffffff, packed == 0xffffffff, offset == 0xffffffff))
            return QCoreApplication::translate("glimbo::PackArchive",
                                               "its directory is broken at its entry number %1")
                .arg(k + 1);
        if (const std::optional<QString> name = ZipEntryName(e.raw, e.flags & Utf8Flag)) {
            e.name = *name;
            e.decoded = true;
        }
        out << e;
    }
    return {};
}

// Each entry's local header, where its data starts, must spell what the directory says.
QString checkLocalHeaders(QIODevice &device, QList<ZipDirectory::Entry> &entries,
                          quint64 directoryOffset)
{
    std::stable_sort(entries.begin(), entries.end(), [](const auto &a, const auto &b) {
        return a.localHeader < b.localHeader;
    });
    for (qsizetype k = 0; k < entries.size(); ++k) {
        const ZipDirectory::Entry &e = entries[k];
        const QByteArray header = readAt(device, e.localHeader, LocalHeaderSize);
        Fields f(header);
        if (header.size() != LocalHeaderSize || f.u32() != LocalHeaderSignature)
            return QCoreApplication::translate("glimbo::PackArchive",
                                               "%1 is not where the zip's directory says")
                .arg(shown(e));
        f.skip(2);
        const quint16 flags = f.u16(), method = f.u16();
        f.skip(16);
        const quint16 nameSize = f.u16(), extraSize = f.u16();
        const QByteArray name = readAt(device, e.localHeader + LocalHeaderSize, nameSize);
        if (name != e.raw)
            return QCoreApplication::translate(
                       "glimbo::PackArchive",
                       "%1 is called %2 where its data is: the zip's directory and its entries "
                       "disagree")
                .arg(shown(e), ShownRawName(name));
        if ((e.flags | flags) & (EncryptedFlag | StrongEncryptionFlag) || e.method == AesMethod
            || method == AesMethod)
            return QCoreApplication::translate("glimbo::PackArchive", "%1 is encrypted")
                .arg(shown(e));
        if (method != e.method)
            return QCoreApplication::translate(
                       "glimbo::PackArchive",
                       "%1 is packed another way where its data is: the zip's directory and its "
                       "entries disagree")
                .arg(shown(e));
        if (!ZipMethodReadable(e.method))
            return QCoreApplication::translate("glimbo::PackArchive",
                                               "%1 uses a compression method the game cannot read")
                .arg(shown(e));
        // Its data ends before the next entry starts: entries that share bytes are how a small
        // zip unpacks to a huge one.
        const quint64 dataEnd =
            e.localHeader + LocalHeaderSize + nameSize + extraSize + e.packedSize;
        const quint64 next = k + 1 < entries.size() ? entries[k + 1].localHeader : directoryOffset;
        if (dataEnd > next || dataEnd < e.localHeader)
            return k + 1 < entries.size()
                       ? QCoreApplication::translate("glimbo::PackArchive", "%1 overlaps %2")
                             .arg(shown(e), shown(entries[k + 1]))
                       : QCoreApplication::translate("glimbo::PackArchive",
                                                     "%1 runs into the zip's directory")
                             .arg(shown(e));
    }
    return {};
}

} // namespace

bool ZipMethodReadable(quint16 method)
{
    // Stored, deflate, bzip2, LZMA, xz and PPMd: what libarchive unpacks. Not deflate64 (9),
    // which Windows writes for files of several gigabytes, nor zstd (93).
    switch (method) {
    case 0:
    case 8:
    case 12:
    case 14:
    case 95:
    case 98:
        return true;
    default:
        return false;
    }
}

ZipDirectory ReadZipDirectory(QIODevice &device, int mostEntries)
{
    ZipDirectory zip;
    const std::optional<End> end = findEnd(device);
    if (!end)
        return zip;
    zip.found = true;
    auto refuse = [&zip](const QString &why) {
        zip.refusal = why;
        zip.entries.clear();
        return zip;
    };
    if (end->multipleDisks)
        return refuse(QCoreApplication::translate("glimbo::PackArchive",
                                                  "it is one part of a zip split into several"));
    if (end->entries == 0)
        return refuse(QCoreApplication::translate("glimbo::PackArchive", "it is empty"));
    if (end->entries > quint64(mostEntries))
        return refuse(QCoreApplication::translate(
            "glimbo::PackArchive", "it holds more than %n entries", nullptr, mostEntries));
    if (end->directorySize > LargestDirectory)
        return refuse(QCoreApplication::translate("glimbo::PackArchive",
                                                  "its directory is larger than %1 MiB")
                          .arg(LargestDirectory / (1024 * 1024)));
    // Bytes in front of the zip (a program that unpacks it, glued on) would shift every
    // offset; no zip tool that makes a pack writes them.
    if (end->directoryOffset + end->directorySize != end->directoryEnd)
        return refuse(QCoreApplication::translate("glimbo::PackArchive",
                                                  "its directory is not where the zip's end says"));
    const QByteArray directory =
        readAt(device, end->directoryOffset, qint64(end->directorySize));
    if (directory.size() != qsizetype(end->directorySize))
        return refuse(
            QCoreApplication::translate("glimbo::PackArchive", "its directory can't be read: %1")
                .arg(device.errorString()));
    if (QString failed = readEntries(directory, end->entries, zip.entries); !failed.isEmpty())
        return refuse(failed);
    if (QString failed = checkLocalHeaders(device, zip.entries, end->directoryOffset);
        !failed.isEmpty())
        return refuse(failed);
    return zip;
}

} // namespace glimbo
