#pragma once

#include <QByteArray>
#include <QList>

namespace glimbo::test {

// One entry of an archive a test makes, as bad as the test wants it.
struct ArchiveEntry
{
    enum Kind { File, Folder, Symlink, Hardlink, Fifo, Device };
    QByteArray name; // the bytes of the name, in no encoding in particular
    QByteArray data;
    Kind kind = File;
    QByteArray target; // of a link
};

enum class ArchiveKind { Zip, Tar, TarGz, TarXz, TarBz2 };

// The archive's bytes, written by libarchive. A zip's entries are deflated.
QByteArray makeArchive(ArchiveKind kind, const QList<ArchiveEntry> &entries);

inline ArchiveEntry fileEntry(const QByteArray &name, const QByteArray &data)
{
    return ArchiveEntry{name, data, ArchiveEntry::File, {}};
}

} // namespace glimbo::test
