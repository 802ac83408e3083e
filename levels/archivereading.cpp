// One reading of a pack archive through libarchive: every entry's header, name, kind and
// bytes, counted as they come; a zip's names from its own directory.
#include "archivereading.h"

#include "archivenames.h"
#include "packarchive.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QIODevice>

#include <archive.h>
#include <archive_entry.h>

#include <cerrno>

namespace glimbo::archive {

void ArchiveFree::operator()(struct archive *a) const
{
    archive_read_free(a);
}

namespace {

// An entry is held to its ratio only beyond two blocks, which no small file of a pack comes
// near.
constexpr qint64 RatioSlack = 2 * ReadBlock;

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



} // namespace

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
        return QCoreApplication::translate("glimbo::PackArchive",
                                           "it can't be read: out of memory");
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
        return QCoreApplication::translate(
            "glimbo::PackArchive",
            "it can't be read: this build of libarchive lacks zip, tar, gzip, xz or "
            "bzip2");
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
        return QCoreApplication::translate("glimbo::PackArchive", "it can't be read again: %1")
            .arg(device.errorString());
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
    QString reason = why ? QString::fromUtf8(why).trimmed()
                         : QCoreApplication::translate("glimbo::PackArchive", "an unknown error");
    // The reason goes inside a sentence of ours.
    while (reason.endsWith(QLatin1Char('.')))
        reason.chop(1);
    if (where.isEmpty())
        return QCoreApplication::translate(
                   "glimbo::PackArchive",
                   "it can't be read as an archive (it is broken, cut short or of another "
                   "kind): %1")
            .arg(reason);
    //: %1 says where: "at the entry ...", "before its first entry", "after the entry ..."
    return QCoreApplication::translate("glimbo::PackArchive", "it is broken or cut short %1: %2")
        .arg(where, reason);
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
            return QCoreApplication::translate("glimbo::PackArchive",
                                               "it changed while it was read");
        const ZipDirectory::Entry &listed = m_zip->entries[number - 1];
        // libarchive names the entry after its local header, which was found to agree with
        // the directory: another name now is another file.
        if (!raw.isEmpty() && raw != listed.raw && raw != listed.name.toUtf8())
            return QCoreApplication::translate("glimbo::PackArchive",
                                               "it changed while it was read");
        raw = listed.raw;
        if (listed.decoded)
            text = listed.name;
    } else if (raw.isEmpty() && !archive_entry_pathname_w(entry)) {
        // libarchive gives up on a name that is marked UTF-8 and is not.
        return QCoreApplication::translate(
                   "glimbo::PackArchive",
                   "its entry number %1 has a name that is not UTF-8 (another encoding)")
            .arg(number);
    } else {
        text = Utf8Name(raw);
    }
    if (!text)
        return QCoreApplication::translate("glimbo::PackArchive",
                                           "%1 has a name that is not UTF-8 (another encoding)")
            .arg(EntryText(raw));
    name = *text;
    return {};
}

QString Reading::checkKind(struct archive_entry *entry, const QString &name)
{
    if (archive_entry_hardlink(entry))
        return QCoreApplication::translate("glimbo::PackArchive", "%1 is a hard link")
            .arg(EntryText(name));
    switch (archive_entry_filetype(entry)) {
    case AE_IFREG:
    case AE_IFDIR:
        return {};
    case AE_IFLNK:
        return QCoreApplication::translate("glimbo::PackArchive", "%1 is a symbolic link")
            .arg(EntryText(name));
    case AE_IFCHR:
    case AE_IFBLK:
        return QCoreApplication::translate("glimbo::PackArchive", "%1 is a device")
            .arg(EntryText(name));
    case AE_IFIFO:
        return QCoreApplication::translate("glimbo::PackArchive", "%1 is a FIFO")
            .arg(EntryText(name));
    case AE_IFSOCK:
        return QCoreApplication::translate("glimbo::PackArchive", "%1 is a socket")
            .arg(EntryText(name));
    default:
        return QCoreApplication::translate("glimbo::PackArchive",
                                           "%1 is neither a file nor a folder")
            .arg(EntryText(name));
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
            return broken(
                QCoreApplication::translate("glimbo::PackArchive", "at %1").arg(EntryText(name)));
        unpacked += n;
        m_unpacked += n;
        if (m_unpacked > ArchiveLimits::Unpacked)
            return QCoreApplication::translate("glimbo::PackArchive",
                                               "%1 takes the archive past %2 MiB unpacked")
                .arg(EntryText(name), QString::number(ArchiveLimits::Unpacked / (1024 * 1024)));
        const qint64 packed = m_source.delivered - start;
        const int ratio = ArchiveLimits::Ratio; // by a name of its own, which lupdate reads
        if (unpacked > ratio * (packed + RatioSlack))
            return QCoreApplication::translate("glimbo::PackArchive",
                                               "%1 unpacks to more than %n times its packed size",
                                               nullptr, ratio)
                .arg(EntryText(name));
        if (out && out->write(buffer, n) != n)
            return QCoreApplication::translate("glimbo::PackArchive",
                                               "%1 can't be unpacked to %2: %3")
                .arg(EntryText(name), QDir::toNativeSeparators(out->fileName()),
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
            return QCoreApplication::translate("glimbo::PackArchive",
                                               "%1 can't be unpacked to %2: %3")
                .arg(EntryText(name), QDir::toNativeSeparators(out->fileName()),
                     out->errorString());
        m_written << out->fileName();
    }
    if (QString failed = readData(name, out ? &*out : nullptr); !failed.isEmpty())
        return failed;
    if (out && !out->flush())
        return QCoreApplication::translate("glimbo::PackArchive", "%1 can't be unpacked to %2: %3")
            .arg(EntryText(name), QDir::toNativeSeparators(out->fileName()), out->errorString());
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
                return QCoreApplication::translate("glimbo::PackArchive",
                                                   "it changed while it was read");
            if (entries == 0)
                return QCoreApplication::translate("glimbo::PackArchive", "it is empty");
            return {};
        }
        // A warning comes with an entry, and may be about its name, which the checks below
        // tell more plainly; whatever else it is about, the entry is not taken.
        if (status != ARCHIVE_OK && (status != ARCHIVE_WARN || !entry))
            return broken(
                entries == 0
                    ? QCoreApplication::translate("glimbo::PackArchive", "before its first entry")
                    : QCoreApplication::translate("glimbo::PackArchive", "after %1")
                          .arg(EntryText(last)));
        if (++entries > ArchiveLimits::Entries)
            return QCoreApplication::translate("glimbo::PackArchive",
                                               "it holds more than %n entries", nullptr,
                                               ArchiveLimits::Entries);
        // libarchive reads what it knows to be a zip by its end; one that got past the
        // directory's reading was not taken for a zip there.
        if (!m_zip && (archive_format(a) & ARCHIVE_FORMAT_BASE_MASK) == ARCHIVE_FORMAT_ZIP)
            return QCoreApplication::translate(
                "glimbo::PackArchive",
                "it can't be read as an archive (it is broken, cut short or of another "
                "kind): its zip directory can't be found");
        if (m_step)
            m_step();

        QString name;
        if (QString failed = nameOf(entry, entries, name); !failed.isEmpty())
            return failed;
        last = name;
        QStringList parts;
        if (QString failed = CheckEntryName(name, parts); !failed.isEmpty())
            return failed;
        if (QString failed = checkKind(entry, name); !failed.isEmpty())
            return failed;
        if (status == ARCHIVE_WARN)
            return broken(
                QCoreApplication::translate("glimbo::PackArchive", "at %1").arg(EntryText(name)));
        if (parts.isEmpty()) {
            // "./" of a tar made from inside its folder: the archive's top itself.
            if (archive_entry_filetype(entry) == AE_IFDIR)
                continue;
            return QCoreApplication::translate("glimbo::PackArchive", "%1 has no name")
                .arg(EntryText(name));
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

} // namespace glimbo::archive
