// A shared pack as one archive: read with libarchive, every entry checked before anything is
// written, and only the list file with its levels and pictures unpacked, into one folder.
#include "packarchive.h"

#include "archivenames.h"
#include "archivereading.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <algorithm>

namespace glimbo {

using archive::FileEntry;
using archive::Reading;

namespace {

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

namespace {

// The archive's one list file, at its top or in one folder; why not where there is none such.
QString findList(const QList<FileEntry> &files, FileEntry &list)
{
    QList<FileEntry> lists;
    for (const FileEntry &f : files) {
        if (f.name.endsWith(Rules::ListFileEnding, Qt::CaseInsensitive) && !IsDesktopMetadata(f.path))
            lists << f;
    }
    if (lists.isEmpty())
        return QCoreApplication::translate("glimbo::PackArchive", "it holds no list file (.pak)");
    if (lists.size() > 1) {
        QStringList names;
        for (const FileEntry &f : lists.first(std::min<qsizetype>(lists.size(), 5)))
            names << ShownName(f.path);
        return QCoreApplication::translate("glimbo::PackArchive",
                                           "it holds %n list files, %1%2, where a pack has one",
                                           nullptr, int(lists.size()))
            .arg(names.join(QStringLiteral(", ")),
                 lists.size() > names.size() ? QStringLiteral(", ...") : QString());
    }
    list = lists.first();
    if (list.folder.contains(QLatin1Char('/')))
        return QCoreApplication::translate(
                   "glimbo::PackArchive",
                   "its list file %1 is more than one folder deep; it belongs at the archive's "
                   "top or in one folder")
            .arg(ShownName(list.path));
    return {};
}

// The list file, then the levels and pictures beside it: what is unpacked. The rest is left
// out, by its path in the archive.
QStringList wantedWith(const FileEntry &list, const QList<FileEntry> &files, ArchiveUnpack &result)
{
    QStringList wanted{list.path};
    result.files << list.name;
    const QStringList levels{QLatin1Char('*') + Rules::LevelFileEnding};
    for (const FileEntry &f : files) {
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
    return wanted;
}

} // namespace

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
    FileEntry list;
    if (QString failed = findList(check.files(), list); !failed.isEmpty()) {
        result.refusal = failed;
        return result;
    }
    const QStringList wanted = wantedWith(list, check.files(), result);

    // The second reading writes. The archive is the same file, but it could have been
    // changed in between: it is checked again, and it must hold what it held.
    Reading unpack(archive, wanted, folder, step);
    QString failed = archive.seek(start) ? unpack.run(false)
                                         : QCoreApplication::translate("glimbo::PackArchive",
                                                                       "it can't be read again: %1")
                                               .arg(archive.errorString());
    const auto samePath = [](const FileEntry &a, const FileEntry &b) { return a.path == b.path; };
    if (failed.isEmpty()
        && (!std::equal(check.files().cbegin(), check.files().cend(), unpack.files().cbegin(),
                        unpack.files().cend(), samePath)
            || unpack.written().size() != wanted.size()))
        failed = QCoreApplication::translate("glimbo::PackArchive", "it changed while it was read");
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
