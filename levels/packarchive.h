#pragma once

#include "gamerules.h"

#include <QString>
#include <QStringList>

#include <functional>

class QIODevice;

namespace glimbo {

// The pictures a level can have for its border, by their file ending. They travel with the
// levels beside them.
inline const QStringList PictureFiles = Rules::PicturePatterns();

// The endings of a pack shared as one file.
inline const QStringList PackArchiveFiles{
    QStringLiteral("*.zip"),    QStringLiteral("*.tar"),     QStringLiteral("*.tar.gz"),
    QStringLiteral("*.tgz"),    QStringLiteral("*.tar.xz"),  QStringLiteral("*.txz"),
    QStringLiteral("*.tar.bz2"), QStringLiteral("*.tbz2")};

// By the name alone, whatever the case of its ending.
bool IsPackArchive(const QString &fileName);

// What an archive may hold before it is taken for an attack rather than a pack: a pack of
// levels and pictures is a few dozen files and at most a few megabytes.
namespace ArchiveLimits {
inline constexpr int Entries = 1000;
inline constexpr qint64 Unpacked = 64 * 1024 * 1024; // all entries together
inline constexpr int Ratio = 100;                    // an entry's unpacked to packed size
// A name's length and depth: a pack's files lie at most one folder deep, and the longest path
// a zip tool of any desktop writes is far shorter. Checking a name costs in proportion to it.
inline constexpr int NameBytes = 1024;
inline constexpr int NameParts = 32;
} // namespace ArchiveLimits

// What came out of an archive.
struct ArchiveUnpack
{
    bool ok = false;
    // Why the archive was refused, naming the entry where one is to blame; it follows
    // "... can't be installed: " or "FAILED: ".
    QString refusal;
    QString listFile;    // the list file's name, unpacked in the folder
    QString packFolder;  // the folder it was in inside the archive; "" at the top
    QStringList files;   // the names unpacked: the list file, then the levels and pictures
    QStringList ignored; // the other files of the archive, by their paths in it
};

// Names of what another desktop's archiver adds beside a pack: the macOS Finder's resource
// forks and Finder information, in "__MACOSX/" and in "._" files. They are left out, never
// taken for a part of the pack.
bool IsDesktopMetadata(const QString &path);

// A pack shared as a .zip or .tar archive (plain, gzip, xz or bzip2): one list file at its
// top or in one folder, with its levels and pictures beside it, as a shared pack folder is.
// Every entry is checked first; only when the whole archive passes are the list file, its
// levels and its pictures written into `folder`, side by side. A refused archive leaves
// `folder` as it was. The device must be open for reading at its start and not sequential;
// it is read twice. A zip's entries are named by its central directory, as zip tools list
// them. `step`, when given, is called at each entry of each reading. Touches no object of
// the caller's thread but the device, so it may run on a thread of its own.
ArchiveUnpack UnpackPackArchive(QIODevice &archive, const QString &folder,
                                const std::function<void()> &step = {});

} // namespace glimbo
