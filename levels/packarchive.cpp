// A shared pack as one archive: read with libarchive, every entry checked before anything is
// written, and only the list file with its levels and pictures unpacked, into one folder.
#include "packarchive.h"

#include "archivenames.h"
#include "zipdirectory.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QIODevice>

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <optional>

namespace glimbo {

namespace {

// libarchive reads the file in blocks of this size, so that the bytes it has taken from the
// file while an entry was unpacked are known to within one block; an entry is held to its
// ratio only beyond two of them, which no small file of a pack comes near.
constexpr qint64 ReadBlock = 4096;
constexpr qint64 RatioSlack = 2 * ReadBlock;
// The longest name of one file or folder most file systems take, in bytes.
constexpr int LongestNamePart = 255;

QString entryText(const QString &name) { return QStringLiteral("the entry ") + ShownName(name); }
QString entryText(const QByteArray &raw) { return QStringLiteral("the entry ") + ShownRawName(raw); }

// The archive as libarchive reads it, in blocks from the device, counting what it took.
struct Source
{
    QIODevice &device;
    QByteArray block = QByteArray(ReadBlock, Qt::Uninitialized);
    qint64 delivered = 0; // bytes handed to libarchive
};

la_ssize_t readBlock(struct archive *a, void *data, const void **buffer)
{
    auto *s = static_cast<Source *>(data);
    const qint64 n = s->device.read(s->block.data(), s->block.size());
    if (n < 0) {
        archive_set_error(a, EIO, "%s", s->device.errorString().toUtf8().constData());
        return -1;
    }
    s->delivered += n;
    *buffer = s->block.constData();
    return la_ssize_t(n);
}

la_int64_t seekTo(struct archive *, void *data, la_int64_t offset, int whence)
{
    auto *s = static_cast<Source *>(data);
    const qint64 base = whence == SEEK_CUR ? s->device.pos()
        : whence == SEEK_END               ? s->device.size()
                                           : 0;
    const qint64 target = base + offset;
    if (target < 0 || !s->device.seek(target))
        return ARCHIVE_FATAL;
    return target;
}


struct ArchiveFree
{
    void operator()(struct archive *a) const { archive_read_free(a); }
};

// A file of the archive, as the checks left it.
struct FileEntry
{
    QString path;   // its parts joined by "/", without "." parts
    QString folder; // the path less its last part
    QString name;   // the last part
};

// The folders and files an archive's names make, as a tree: each name adds one node a part,
// keyed by its parent and its part in case-folded form, so that what two names share is kept
// once, and telling whether a name is new costs in proportion to its length.
class NameTree
{
public:
    // Empty when the name may stand beside the others; else why not.
    QString claim(const QStringList &parts, bool folder);

private:
    struct Node
    {
        int parent;
        QString part; // as the archive spells it
        bool folder;
    };
    struct Key
    {
        int parent;
        QString folded;
        bool operator==(const Key &) const = default;
    };
    friend size_t qHash(const Key &key, size_t seed) { return qHashMulti(seed, key.parent, key.folded); }
    QString pathOf(int node) const;

    QList<Node> m_nodes;
    QHash<Key, int> m_index;
};

QString NameTree::pathOf(int node) const
{
    QStringList parts;
    for (; node >= 0; node = m_nodes[node].parent)
        parts.prepend(m_nodes[node].part);
    return parts.join(QLatin1Char('/'));
}

// On a file system that ignores case, two names that differ only in case are one file, and
// which of the two it ends up holding is left to chance.
QString NameTree::claim(const QStringList &parts, bool folder)
{
    int parent = -1;
    for (qsizetype k = 0; k < parts.size(); ++k) {
        const bool last = k + 1 == parts.size();
        const bool isFolder = !last || folder;
        const Key key{parent, parts[k].toCaseFolded()};
        const auto it = m_index.constFind(key);
        if (it == m_index.cend()) {
            m_nodes.append(Node{parent, parts[k], isFolder});
            parent = int(m_nodes.size() - 1);
            m_index.insert(key, parent);
            continue;
        }
        const Node &there = m_nodes[*it];
        const QString path = parts.first(k + 1).join(QLatin1Char('/'));
        if (there.part != parts[k])
            return QStringLiteral("the entries %1 and %2 differ only in case")
                .arg(ShownName(pathOf(*it)), ShownName(path));
        if (there.folder != isFolder)
            return ShownName(path) + QStringLiteral(" is both a file and a folder");
        if (last && !folder)
            return entryText(path) + QStringLiteral(" is there twice");
        parent = *it;
    }
    return {};
}

// One reading of the whole archive. The first reading checks; the second checks again and
// writes the wanted files.
class Reading
{
public:
    Reading(QIODevice &device, const QStringList &wanted, const QString &into,
            const std::function<void()> &step)
        : m_source{device}, m_wanted(wanted), m_into(into), m_step(step)
    {
    }

    // Empty when every entry passed; else why not. `claims`: the first reading, which tells
    // names apart; the second one's must be the same.
    QString run(bool claims);
    const QList<FileEntry> &files() const { return m_files; }
    const QStringList &written() const { return m_written; }

private:
    QString openArchive();
    QString readZipDirectory();
    QString nameOf(struct archive_entry *entry, int number, QString &name);
    QString checkName(const QString &name, QStringList &parts);
    QString checkKind(struct archive_entry *entry, const QString &name);
    QString readData(const QString &name, QFile *out);
    QString writeEntry(struct archive_entry *entry, const QString &name, const QStringList &parts);
    QString broken(const QString &where);

    Source m_source;
    std::unique_ptr<struct archive, ArchiveFree> m_archive;
    QStringList m_wanted; // the paths to write
    QString m_into;
    std::function<void()> m_step;
    std::optional<ZipDirectory> m_zip; // a zip's own list of its entries
    QList<FileEntry> m_files;
    QStringList m_written;
    qint64 m_unpacked = 0;
};

// A zip starts with an entry, or with its end when it holds none; libarchive is told which it
// is, so that a zip is never read by another format's reader.
bool looksLikeZip(QIODevice &device)
{
    const QByteArray magic = device.peek(4);
    return magic == QByteArrayLiteral("PK\x03\x04") || magic == QByteArrayLiteral("PK\x05\x06");
}

QString Reading::openArchive()
{
    m_archive.reset(archive_read_new());
    struct archive *a = m_archive.get();
    if (!a)
        return QStringLiteral("it can't be read: out of memory");
    // Only what a pack is shared as. A filter that libarchive could only run as another
    // program is not taken: the archive is read here, by the library, or not at all.
    // A zip is read by its central directory at its end, as every zip tool reads it: a zip
    // that lost its end is cut short, however whole the entries before the cut look.
    const bool readable = archive_read_support_format_zip_seekable(a) == ARCHIVE_OK
        && archive_read_support_format_tar(a) == ARCHIVE_OK
        && archive_read_support_filter_gzip(a) == ARCHIVE_OK
        && archive_read_support_filter_xz(a) == ARCHIVE_OK
        && archive_read_support_filter_bzip2(a) == ARCHIVE_OK;
    if (!readable)
        return QStringLiteral("it can't be read: this build of libarchive lacks zip, tar, "
                              "gzip, xz or bzip2");
    archive_read_set_read_callback(a, readBlock);
    // No skip callback: what libarchive passes over it reads, and so counts.
    archive_read_set_seek_callback(a, seekTo);
    archive_read_set_callback_data(a, &m_source);
    if (archive_read_open1(a) != ARCHIVE_OK)
        return broken(QString());
    return {};
}

QString Reading::readZipDirectory()
{
    QIODevice &device = m_source.device;
    if (!looksLikeZip(device))
        return {};
    const qint64 start = device.pos();
    ZipDirectory zip = ReadZipDirectory(device, ArchiveLimits::Entries);
    if (!device.seek(start))
        return QStringLiteral("it can't be read again: %1").arg(device.errorString());
    if (!zip.refusal.isEmpty())
        return zip.refusal;
    // Without its end, libarchive finds no zip either, and tells so in its words.
    if (zip.found)
        m_zip = std::move(zip);
    return {};
}

QString Reading::broken(const QString &where)
{
    const char *why = archive_error_string(m_archive.get());
    QString reason = why ? QString::fromUtf8(why).trimmed() : QStringLiteral("an unknown error");
    // The reason goes inside a sentence of ours.
    while (reason.endsWith(QLatin1Char('.')))
        reason.chop(1);
    if (where.isEmpty())
        return QStringLiteral("it can't be read as an archive (it is broken, cut short or of "
                              "another kind): %1")
            .arg(reason);
    return QStringLiteral("it is broken or cut short %1: %2").arg(where, reason);
}

// The entry's name as text: a zip's from its directory, a tar's from its header, which is
// UTF-8 or else another encoding that would become another name here than on the maker's
// machine.
QString Reading::nameOf(struct archive_entry *entry, int number, QString &name)
{
    QByteArray raw;
    if (const char *narrow = archive_entry_pathname(entry))
        raw = narrow;
    else if (const wchar_t *wide = archive_entry_pathname_w(entry))
        raw = QString::fromWCharArray(wide).toUtf8();
    std::optional<QString> text;
    if (m_zip) {
        if (number > m_zip->entries.size())
            return QStringLiteral("it changed while it was read");
        const ZipDirectory::Entry &listed = m_zip->entries[number - 1];
        // libarchive names the entry after its local header, which was found to agree with
        // the directory: another name now is another file.
        if (!raw.isEmpty() && raw != listed.raw && raw != listed.name.toUtf8())
            return QStringLiteral("it changed while it was read");
        raw = listed.raw;
        if (listed.decoded)
            text = listed.name;
    } else if (raw.isEmpty() && !archive_entry_pathname_w(entry)) {
        // libarchive gives up on a name that is marked UTF-8 and is not.
        return QStringLiteral("its entry number %1 has a name that is not UTF-8 (another "
                              "encoding)")
            .arg(number);
    } else {
        text = Utf8Name(raw);
    }
    if (!text)
        return entryText(raw) + QStringLiteral(" has a name that is not UTF-8 (another encoding)");
    name = *text;
    return {};
}

QString Reading::checkName(const QString &name, QStringList &parts)
{
    // The limits first, so that what follows costs no more than the name is long.
    if (name.toUtf8().size() > ArchiveLimits::NameBytes)
        return entryText(name)
            + QStringLiteral(" has a path longer than %1 bytes").arg(ArchiveLimits::NameBytes);
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u == 0x7f || (u >= 0x80 && u < 0xa0))
            return entryText(name) + QStringLiteral(" has a control character in its name");
    }
    if (name.startsWith(QLatin1Char('/')))
        return entryText(name) + QStringLiteral(" has an absolute path");
    for (const QString &part : name.split(QLatin1Char('/'))) {
        if (part.isEmpty() || part == QLatin1String("."))
            continue;
        if (part == QLatin1String(".."))
            return entryText(name) + QStringLiteral(" has \"..\" in its path");
        if (part.toUtf8().size() > LongestNamePart)
            return entryText(name)
                + QStringLiteral(" has a name longer than %1 bytes").arg(LongestNamePart);
        parts << part;
    }
    if (parts.size() > ArchiveLimits::NameParts)
        return entryText(name) + QStringLiteral(" has a path of more than %1 parts")
                                     .arg(ArchiveLimits::NameParts);
    return {};
}

QString Reading::checkKind(struct archive_entry *entry, const QString &name)
{
    if (archive_entry_hardlink(entry))
        return entryText(name) + QStringLiteral(" is a hard link");
    switch (archive_entry_filetype(entry)) {
    case AE_IFREG:
    case AE_IFDIR:
        return {};
    case AE_IFLNK:
        return entryText(name) + QStringLiteral(" is a symbolic link");
    case AE_IFCHR:
    case AE_IFBLK:
        return entryText(name) + QStringLiteral(" is a device");
    case AE_IFIFO:
        return entryText(name) + QStringLiteral(" is a FIFO");
    case AE_IFSOCK:
        return entryText(name) + QStringLiteral(" is a socket");
    default:
        return entryText(name) + QStringLiteral(" is neither a file nor a folder");
    }
}

// What an entry's header says of its size is not trusted: the bytes are counted as they come.
QString Reading::readData(const QString &name, QFile *out)
{
    const qint64 start = m_source.delivered;
    qint64 unpacked = 0;
    char buffer[64 * 1024];
    for (;;) {
        const la_ssize_t n = archive_read_data(m_archive.get(), buffer, sizeof buffer);
        if (n == 0)
            return {};
        if (n < 0)
            return broken(QStringLiteral("at ") + entryText(name));
        unpacked += n;
        m_unpacked += n;
        if (m_unpacked > ArchiveLimits::Unpacked)
            return entryText(name) + QStringLiteral(" takes the archive past %1 MiB unpacked")
                                         .arg(ArchiveLimits::Unpacked / (1024 * 1024));
        const qint64 packed = m_source.delivered - start;
        if (unpacked > ArchiveLimits::Ratio * (packed + RatioSlack))
            return entryText(name) + QStringLiteral(" unpacks to more than %1 times its packed "
                                                    "size")
                                         .arg(ArchiveLimits::Ratio);
        if (out && out->write(buffer, n) != n)
            return entryText(name) + QStringLiteral(" can't be unpacked to %1: %2")
                                         .arg(QDir::toNativeSeparators(out->fileName()),
                                              out->errorString());
    }
}

// Reads the entry's data, into its file when it is wanted.
QString Reading::writeEntry(struct archive_entry *entry, const QString &name,
                            const QStringList &parts)
{
    const bool folder = archive_entry_filetype(entry) == AE_IFDIR;
    const QString path = parts.join(QLatin1Char('/'));
    std::optional<QFile> out;
    if (!folder && m_wanted.contains(path)) {
        out.emplace(m_into + QLatin1Char('/') + parts.last());
        // NewOnly: the folder is ours and empty, and nothing is written through a name
        // that is already there.
        if (!out->open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return entryText(name) + QStringLiteral(" can't be unpacked to %1: %2")
                                         .arg(QDir::toNativeSeparators(out->fileName()),
                                              out->errorString());
        m_written << out->fileName();
    }
    if (QString failed = readData(name, out ? &*out : nullptr); !failed.isEmpty())
        return failed;
    if (out && !out->flush())
        return entryText(name) + QStringLiteral(" can't be unpacked to %1: %2")
                                     .arg(QDir::toNativeSeparators(out->fileName()),
                                          out->errorString());
    if (!folder)
        m_files.append(FileEntry{path, parts.first(parts.size() - 1).join(QLatin1Char('/')),
                                 parts.last()});
    return {};
}

QString Reading::run(bool claims)
{
    if (QString failed = readZipDirectory(); !failed.isEmpty())
        return failed;
    if (QString failed = openArchive(); !failed.isEmpty())
        return failed;
    struct archive *a = m_archive.get();
    NameTree names;
    int entries = 0;
    QString last;
    for (;;) {
        struct archive_entry *entry = nullptr;
        const int status = archive_read_next_header(a, &entry);
        if (status == ARCHIVE_EOF) {
            if (m_zip && entries != m_zip->entries.size())
                return QStringLiteral("it changed while it was read");
            if (entries == 0)
                return QStringLiteral("it is empty");
            return {};
        }
        // A warning comes with an entry, and may be about its name, which the checks below
        // tell more plainly; whatever else it is about, the entry is not taken.
        if (status != ARCHIVE_OK && (status != ARCHIVE_WARN || !entry))
            return broken(entries == 0 ? QStringLiteral("before its first entry")
                                       : QStringLiteral("after ") + entryText(last));
        if (++entries > ArchiveLimits::Entries)
            return QStringLiteral("it holds more than %1 entries").arg(ArchiveLimits::Entries);
        // libarchive reads what it knows to be a zip by its end; one that got past the
        // directory's reading was not taken for a zip there.
        if (!m_zip && (archive_format(a) & ARCHIVE_FORMAT_BASE_MASK) == ARCHIVE_FORMAT_ZIP)
            return QStringLiteral("it can't be read as an archive (it is broken, cut short or of "
                                  "another kind): its zip directory can't be found");
        if (m_step)
            m_step();

        QString name;
        if (QString failed = nameOf(entry, entries, name); !failed.isEmpty())
            return failed;
        last = name;
        QStringList parts;
        if (QString failed = checkName(name, parts); !failed.isEmpty())
            return failed;
        if (QString failed = checkKind(entry, name); !failed.isEmpty())
            return failed;
        if (status == ARCHIVE_WARN)
            return broken(QStringLiteral("at ") + entryText(name));
        if (parts.isEmpty()) {
            // "./" of a tar made from inside its folder: the archive's top itself.
            if (archive_entry_filetype(entry) == AE_IFDIR)
                continue;
            return entryText(name) + QStringLiteral(" has no name");
        }
        if (claims) {
            if (QString failed = names.claim(parts, archive_entry_filetype(entry) == AE_IFDIR);
                !failed.isEmpty())
                return failed;
        }
        if (QString failed = writeEntry(entry, name, parts); !failed.isEmpty())
            return failed;
    }
}

bool matches(const QStringList &patterns, const QString &name)
{
    return QDir::match(patterns, name);
}

} // namespace

bool IsPackArchive(const QString &fileName)
{
    // A pattern's "*" stops at a "/": the ending is matched on the name alone.
    return matches(PackArchiveFiles, fileName.section(QLatin1Char('/'), -1));
}

bool IsDesktopMetadata(const QString &path)
{
    return path.startsWith(QStringLiteral("__MACOSX/"))
        || path.section(QLatin1Char('/'), -1).startsWith(QStringLiteral("._"));
}

ArchiveUnpack UnpackPackArchive(QIODevice &archive, const QString &folder,
                                const std::function<void()> &step)
{
    ArchiveUnpack result;
    const qint64 start = archive.pos();
    Reading check(archive, {}, folder, step);
    if (QString failed = check.run(true); !failed.isEmpty()) {
        result.refusal = failed;
        return result;
    }

    QList<FileEntry> lists;
    for (const FileEntry &f : check.files()) {
        if (f.name.endsWith(QStringLiteral(".pak"), Qt::CaseInsensitive) && !IsDesktopMetadata(f.path))
            lists << f;
    }
    if (lists.isEmpty()) {
        result.refusal = QStringLiteral("it holds no list file (.pak)");
        return result;
    }
    if (lists.size() > 1) {
        QStringList names;
        for (const FileEntry &f : lists.first(std::min<qsizetype>(lists.size(), 5)))
            names << ShownName(f.path);
        result.refusal = QStringLiteral("it holds %1 list files, %2%3, where a pack has one")
                             .arg(lists.size())
                             .arg(names.join(QStringLiteral(", ")),
                                  lists.size() > names.size() ? QStringLiteral(", ...")
                                                              : QString());
        return result;
    }
    const FileEntry list = lists.first();
    if (list.folder.contains(QLatin1Char('/'))) {
        result.refusal = QStringLiteral("its list file %1 is more than one folder deep; it "
                                        "belongs at the archive's top or in one folder")
                             .arg(ShownName(list.path));
        return result;
    }

    QStringList wanted{list.path};
    result.files << list.name;
    const QStringList levels{QStringLiteral("*.lev")};
    for (const FileEntry &f : check.files()) {
        if (f.path == list.path)
            continue;
        if (f.folder == list.folder && !IsDesktopMetadata(f.path)
            && (matches(levels, f.name) || matches(PictureFiles, f.name))) {
            wanted << f.path;
            result.files << f.name;
        } else {
            result.ignored << f.path;
        }
    }

    // The second reading writes. The archive is the same file, but it could have been
    // changed in between: it is checked again, and it must hold what it held.
    Reading unpack(archive, wanted, folder, step);
    QString failed = archive.seek(start) ? unpack.run(false)
                                         : QStringLiteral("it can't be read again: %1")
                                               .arg(archive.errorString());
    if (failed.isEmpty()) {
        const auto samePath = [](const FileEntry &a, const FileEntry &b) { return a.path == b.path; };
        if (!std::equal(check.files().cbegin(), check.files().cend(), unpack.files().cbegin(),
                        unpack.files().cend(), samePath)
            || unpack.written().size() != wanted.size())
            failed = QStringLiteral("it changed while it was read");
    }
    if (!failed.isEmpty()) {
        for (const QString &file : unpack.written())
            QFile::remove(file);
        return ArchiveUnpack{false, failed, {}, {}, {}, {}};
    }
    result.ok = true;
    result.listFile = list.name;
    result.packFolder = list.folder;
    return result;
}

} // namespace glimbo
