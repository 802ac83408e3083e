#pragma once

#include "archiveentries.h"
#include "zipdirectory.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QFile;
class QIODevice;
struct archive;
struct archive_entry;

namespace glimbo::archive {

// libarchive reads the file in blocks of this size, so that the bytes it has taken from the
// file while an entry was unpacked are known to within one block.
inline constexpr qint64 ReadBlock = 4096;

// The archive as libarchive reads it, in blocks from the device, counting what it took.
struct Source
{
    QIODevice &device;
    QByteArray block = QByteArray(ReadBlock, Qt::Uninitialized);
    qint64 delivered = 0; // bytes handed to libarchive
};

struct ArchiveFree
{
    void operator()(struct archive *a) const;
};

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

} // namespace glimbo::archive
