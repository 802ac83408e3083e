// A shared pack as one archive: read with libarchive, every entry checked before anything is
// written, and only the list file with its levels and pictures unpacked, into one folder.
#include "packarchive.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QIODevice>
#include <QStringDecoder>

#include <archive.h>
#include <archive_entry.h>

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

// An entry's name as a message shows it: control characters and bytes that are no UTF-8 are
// spelled out, so that the name prints on one line and shows what is wrong with it.
QString shownName(const QByteArray &raw)
{
    QString out;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless
                                                  | QStringDecoder::Flag::ConvertInitialBom);
    const QString decoded = utf8(raw);
    if (utf8.hasError()) {
        for (const char c : raw) {
            const auto b = uchar(c);
            if (b < 0x20 || b >= 0x7f)
                out += QStringLiteral("\\x%1").arg(b, 2, 16, QLatin1Char('0'));
            else
                out += QLatin1Char(c);
        }
    } else {
        for (const QChar c : decoded) {
            if (c.unicode() < 0x20 || (c.unicode() >= 0x7f && c.unicode() < 0xa0))
                out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    return QLatin1Char('"') + out + QLatin1Char('"');
}

QString entryText(const QByteArray &raw) { return QStringLiteral("the entry ") + shownName(raw); }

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

// One reading of the whole archive. The first reading checks; the second checks again and
// writes the wanted files.
class Reading
{
public:
    Reading(QIODevice &device, const QStringList &wanted, const QString &into)
        : m_source{device}, m_wanted(wanted), m_into(into)
    {
    }

    // Empty when every entry passed; else why not.
    QString run();
    const QList<FileEntry> &files() const { return m_files; }
    const QStringList &written() const { return m_written; }

private:
    QString openArchive();
    QString checkName(const QByteArray &raw, QStringList &parts);
    QString checkKind(struct archive_entry *entry, const QByteArray &raw);
    QString claim(const QString &path, bool folder);
    QString readData(const QByteArray &raw, QFile *out);
    QString broken(const QString &where);

    Source m_source;
    std::unique_ptr<struct archive, ArchiveFree> m_archive;
    QStringList m_wanted; // the paths to write
    QString m_into;
    QList<FileEntry> m_files;
    QStringList m_written;
    struct Claim
    {
        QString path;
        bool folder;
    };
    QHash<QString, Claim> m_claims; // by the path in case-folded form
    qint64 m_unpacked = 0;
};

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

QString Reading::checkName(const QByteArray &raw, QStringList &parts)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless
                                                  | QStringDecoder::Flag::ConvertInitialBom);
    const QString name = utf8(raw);
    // A name in another encoding would become another name here than on the maker's machine.
    if (utf8.hasError())
        return entryText(raw) + QStringLiteral(" has a name that is not UTF-8 (another encoding)");
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u == 0x7f || (u >= 0x80 && u < 0xa0))
            return entryText(raw) + QStringLiteral(" has a control character in its name");
    }
    if (name.startsWith(QLatin1Char('/')))
        return entryText(raw) + QStringLiteral(" has an absolute path");
    for (const QString &part : name.split(QLatin1Char('/'))) {
        if (part.isEmpty() || part == QLatin1String("."))
            continue;
        if (part == QLatin1String(".."))
            return entryText(raw) + QStringLiteral(" has \"..\" in its path");
        if (part.toUtf8().size() > LongestNamePart)
            return entryText(raw)
                + QStringLiteral(" has a name longer than %1 bytes").arg(LongestNamePart);
        parts << part;
    }
    return {};
}

QString Reading::checkKind(struct archive_entry *entry, const QByteArray &raw)
{
    if (archive_entry_hardlink(entry))
        return entryText(raw) + QStringLiteral(" is a hard link");
    switch (archive_entry_filetype(entry)) {
    case AE_IFREG:
    case AE_IFDIR:
        return {};
    case AE_IFLNK:
        return entryText(raw) + QStringLiteral(" is a symbolic link");
    case AE_IFCHR:
    case AE_IFBLK:
        return entryText(raw) + QStringLiteral(" is a device");
    case AE_IFIFO:
        return entryText(raw) + QStringLiteral(" is a FIFO");
    case AE_IFSOCK:
        return entryText(raw) + QStringLiteral(" is a socket");
    default:
        return entryText(raw) + QStringLiteral(" is neither a file nor a folder");
    }
}

// On a file system that ignores case, two names that differ only in case are one file, and
// which of the two it ends up holding is left to chance.
QString Reading::claim(const QString &path, bool folder)
{
    const QString key = path.toCaseFolded();
    const auto it = m_claims.constFind(key);
    if (it == m_claims.cend()) {
        m_claims.insert(key, Claim{path, folder});
        return {};
    }
    if (it->path != path)
        return QStringLiteral("the entries %1 and %2 differ only in case")
            .arg(shownName(it->path.toUtf8()), shownName(path.toUtf8()));
    if (it->folder && folder)
        return {};
    if (it->folder != folder)
        return shownName(path.toUtf8()) + QStringLiteral(" is both a file and a folder");
    return entryText(path.toUtf8()) + QStringLiteral(" is there twice");
}

// What an entry's header says of its size is not trusted: the bytes are counted as they come.
QString Reading::readData(const QByteArray &raw, QFile *out)
{
    const qint64 start = m_source.delivered;
    qint64 unpacked = 0;
    char buffer[64 * 1024];
    for (;;) {
        const la_ssize_t n = archive_read_data(m_archive.get(), buffer, sizeof buffer);
        if (n == 0)
            return {};
        if (n < 0)
            return broken(QStringLiteral("at ") + entryText(raw));
        unpacked += n;
        m_unpacked += n;
        if (m_unpacked > ArchiveLimits::Unpacked)
            return entryText(raw) + QStringLiteral(" takes the archive past %1 MiB unpacked")
                                        .arg(ArchiveLimits::Unpacked / (1024 * 1024));
        const qint64 packed = m_source.delivered - start;
        if (unpacked > ArchiveLimits::Ratio * (packed + RatioSlack))
            return entryText(raw) + QStringLiteral(" unpacks to more than %1 times its packed "
                                                   "size")
                                        .arg(ArchiveLimits::Ratio);
        if (out && out->write(buffer, n) != n)
            return entryText(raw) + QStringLiteral(" can't be unpacked to %1: %2")
                                        .arg(QDir::toNativeSeparators(out->fileName()),
                                             out->errorString());
    }
}

QString Reading::run()
{
    if (QString failed = openArchive(); !failed.isEmpty())
        return failed;
    struct archive *a = m_archive.get();
    int entries = 0;
    QByteArray last;
    for (;;) {
        struct archive_entry *entry = nullptr;
        const int status = archive_read_next_header(a, &entry);
        if (status == ARCHIVE_EOF)
            return {};
        // A warning comes with an entry, and may be about its name, which the checks below
        // tell more plainly; whatever else it is about, the entry is not taken.
        if (status != ARCHIVE_OK && (status != ARCHIVE_WARN || !entry))
            return broken(entries == 0 ? QStringLiteral("before its first entry")
                                       : QStringLiteral("after ") + entryText(last));
        if (++entries > ArchiveLimits::Entries)
            return QStringLiteral("it holds more than %1 entries").arg(ArchiveLimits::Entries);

        QByteArray raw;
        if (const char *name = archive_entry_pathname(entry))
            raw = name;
        else if (const wchar_t *wide = archive_entry_pathname_w(entry))
            raw = QString::fromWCharArray(wide).toUtf8();
        else
            // libarchive gives up on a name that is marked UTF-8 and is not.
            return QStringLiteral("its entry number %1 has a name that is not UTF-8 (another "
                                  "encoding)")
                .arg(entries);
        last = raw;

        QStringList parts;
        if (QString failed = checkName(raw, parts); !failed.isEmpty())
            return failed;
        if (QString failed = checkKind(entry, raw); !failed.isEmpty())
            return failed;
        if (status == ARCHIVE_WARN)
            return broken(QStringLiteral("at ") + entryText(raw));
        if (parts.isEmpty()) {
            // "./" of a tar made from inside its folder: the archive's top itself.
            if (archive_entry_filetype(entry) == AE_IFDIR)
                continue;
            return entryText(raw) + QStringLiteral(" has no name");
        }
        const bool folder = archive_entry_filetype(entry) == AE_IFDIR;
        for (qsizetype k = 1; k < parts.size(); ++k) {
            if (QString failed = claim(parts.first(k).join(QLatin1Char('/')), true);
                !failed.isEmpty())
                return failed;
        }
        const QString path = parts.join(QLatin1Char('/'));
        if (QString failed = claim(path, folder); !failed.isEmpty())
            return failed;

        std::optional<QFile> out;
        if (!folder && m_wanted.contains(path)) {
            out.emplace(m_into + QLatin1Char('/') + parts.last());
            // NewOnly: the folder is ours and empty, and nothing is written through a name
            // that is already there.
            if (!out->open(QIODevice::WriteOnly | QIODevice::NewOnly))
                return entryText(raw) + QStringLiteral(" can't be unpacked to %1: %2")
                                            .arg(QDir::toNativeSeparators(out->fileName()),
                                                 out->errorString());
            m_written << out->fileName();
        }
        if (QString failed = readData(raw, out ? &*out : nullptr); !failed.isEmpty())
            return failed;
        if (out && !out->flush())
            return entryText(raw) + QStringLiteral(" can't be unpacked to %1: %2")
                                        .arg(QDir::toNativeSeparators(out->fileName()),
                                             out->errorString());
        if (!folder)
            m_files.append(FileEntry{path, parts.first(parts.size() - 1).join(QLatin1Char('/')),
                                     parts.last()});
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

ArchiveUnpack UnpackPackArchive(QIODevice &archive, const QString &folder)
{
    ArchiveUnpack result;
    const qint64 start = archive.pos();
    Reading check(archive, {}, folder);
    if (QString failed = check.run(); !failed.isEmpty()) {
        result.refusal = failed;
        return result;
    }

    QList<FileEntry> lists;
    for (const FileEntry &f : check.files()) {
        if (f.name.endsWith(QStringLiteral(".pak"), Qt::CaseInsensitive))
            lists << f;
    }
    if (lists.isEmpty()) {
        result.refusal = QStringLiteral("it holds no list file (.pak)");
        return result;
    }
    if (lists.size() > 1) {
        QStringList names;
        for (const FileEntry &f : lists.first(std::min<qsizetype>(lists.size(), 5)))
            names << shownName(f.path.toUtf8());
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
                             .arg(shownName(list.path.toUtf8()));
        return result;
    }

    QStringList wanted{list.path};
    result.files << list.name;
    const QStringList levels{QStringLiteral("*.lev")};
    for (const FileEntry &f : check.files()) {
        if (f.path == list.path)
            continue;
        if (f.folder == list.folder && (matches(levels, f.name) || matches(PictureFiles, f.name))) {
            wanted << f.path;
            result.files << f.name;
        } else {
            result.ignored << f.path;
        }
    }

    // The second reading writes. The archive is the same file, but it could have been
    // changed in between: it is checked again, and it must hold what it held.
    Reading unpack(archive, wanted, folder);
    QString failed = archive.seek(start) ? unpack.run()
                                         : QStringLiteral("it can't be read again: %1")
                                               .arg(archive.errorString());
    if (failed.isEmpty()) {
        QStringList before, after;
        for (const FileEntry &f : check.files())
            before << f.path;
        for (const FileEntry &f : unpack.files())
            after << f.path;
        if (before != after || unpack.written().size() != wanted.size())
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
