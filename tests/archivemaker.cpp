/*
 * Builds an archive in memory with libarchive for tests. makeArchive picks the format and filter,
 * opens the writer with append as its output callback, and writes a header for each entry, with
 * data for non-empty files. libarchive hands its output to append, which adds it to the byte array
 * that is returned. A failure ends the process through qFatal, so callers get no error to handle.
 */
#include "archivemaker.h"

#include <QtGlobal>

#include <archive.h>
#include <archive_entry.h>

#include <sys/sysmacros.h>

namespace glimbo::test {

namespace {

la_ssize_t append(struct archive *, void *data, const void *buffer, size_t length)
{
    // data is the address of the byte array given to archive_write_open. Returning the full length
    // tells libarchive that the whole block was taken.
    static_cast<QByteArray *>(data)->append(static_cast<const char *>(buffer), qsizetype(length));
    return la_ssize_t(length);
}

void check(struct archive *a, int status, const char *what)
{
    // A warning is what a hostile name earns; the bytes are written all the same.
    if (status < ARCHIVE_WARN)
        qFatal("making a test archive: %s: %s", what, archive_error_string(a));
}

} // namespace

QByteArray makeArchive(ArchiveKind kind, const QList<ArchiveEntry> &entries)
{
    QByteArray bytes;
    struct archive *a = archive_write_new();
    if (kind == ArchiveKind::Zip) {
        check(a, archive_write_set_format_zip(a), "zip");
    } else {
        check(a, archive_write_set_format_pax_restricted(a), "tar");
        // Format and filter have to be chosen before the archive is opened. Plain Tar matches none
        // of these and stays uncompressed.
        if (kind == ArchiveKind::TarGz)
            check(a, archive_write_add_filter_gzip(a), "gzip");
        else if (kind == ArchiveKind::TarXz)
            check(a, archive_write_add_filter_xz(a), "xz");
        else if (kind == ArchiveKind::TarBz2)
            check(a, archive_write_add_filter_bzip2(a), "bzip2");
    }
    // Blocks of one byte: the archive ends where its last entry does, as a cut is then
    // a cut into it.
    check(a, archive_write_set_bytes_per_block(a, 1), "blocks");
    check(a, archive_write_open(a, &bytes, nullptr, append, nullptr), "open");
    for (const ArchiveEntry &e : entries) {
        struct archive_entry *entry = archive_entry_new();
        // The name is passed as a C string, so a zero byte inside it would end it there.
        archive_entry_copy_pathname(entry, e.name.constData());
        archive_entry_set_mtime(entry, 1700000000, 0);
        archive_entry_set_perm(entry, e.kind == ArchiveEntry::Folder ? 0755 : 0644);
        switch (e.kind) {
        case ArchiveEntry::File:
            archive_entry_set_filetype(entry, AE_IFREG);
            // The size goes into the entry before the header is written, and the data written
            // later has to match it.
            archive_entry_set_size(entry, e.data.size());
            break;
        case ArchiveEntry::Folder:
            archive_entry_set_filetype(entry, AE_IFDIR);
            break;
        case ArchiveEntry::Symlink:
            archive_entry_set_filetype(entry, AE_IFLNK);
            archive_entry_copy_symlink(entry, e.target.constData());
            break;
        case ArchiveEntry::Hardlink:
            // A hard link is a regular file entry that names its target; it carries no data of its
            // own, even if e.data is set.
            archive_entry_set_filetype(entry, AE_IFREG);
            archive_entry_copy_hardlink(entry, e.target.constData());
            break;
        case ArchiveEntry::Fifo:
            archive_entry_set_filetype(entry, AE_IFIFO);
            break;
        case ArchiveEntry::Device:
            archive_entry_set_filetype(entry, AE_IFCHR);
            archive_entry_set_rdev(entry, makedev(1, 3));
            break;
        }
        check(a, archive_write_header(a, entry), e.name.constData());
        // The write returns the number of bytes taken, so a short count is treated as a failure
        // just like an error code.
        if (e.kind == ArchiveEntry::File && !e.data.isEmpty()
            && archive_write_data(a, e.data.constData(), size_t(e.data.size())) != e.data.size())
            qFatal("making a test archive: data of %s: %s", e.name.constData(),
                   archive_error_string(a));
        // Writing the header does not hand over the entry, so it is freed here on each pass.
        archive_entry_free(entry);
    }
    // Closing writes the end of the archive through append, so bytes is complete only after this.
    // It is checked here because the result of the free below is not looked at.
    check(a, archive_write_close(a), "close");
    archive_write_free(a);
    return bytes;
}

} // namespace glimbo::test
