#include "archivedpack.h"

#include "filechoosers.h"
#include "packarchive.h"
#include "packinstaller.h"
#include "prompter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace glimbo {

namespace {

// Enough of the left-out files to see what they are; a message box is no file list.
constexpr int IgnoredShown = 20;

// The destination may not be there yet; its nearest folder that is holds the unpacked files
// on the same file system.
QString existingFolder(QString folder)
{
    while (!QFileInfo(folder).isDir()) {
        const QString parent = QFileInfo(folder).absolutePath();
        if (parent == folder)
            break;
        folder = parent;
    }
    return folder;
}

} // namespace

ArchivedPack::ArchivedPack(FileChoosers &choosers, const QString &destination,
                           Prompter &prompter)
    : m_choosers(choosers), m_chosenDir(choosers.chosenDir), m_chosenFile(choosers.chosenFile)
{
    const QString archivePath = m_chosenDir + m_chosenFile;
    auto refuse = [&](const QString &why) {
        prompter.message(InstallTitle(),
                         QStringLiteral("%1 can't be installed: %2.\nNothing was installed.")
                             .arg(m_chosenFile, why));
    };
    QFile archive(archivePath);
    if (!archive.open(QIODevice::ReadOnly)) {
        refuse(QStringLiteral("it can't be opened: %1").arg(archive.errorString()));
        return;
    }
    // A dot keeps it out of a listing of the folder; QTemporaryDir makes it for us alone.
    const QString root = existingFolder(destination);
    m_folder = std::make_unique<QTemporaryDir>(root + QStringLiteral("/.unpacking-XXXXXX"));
    if (!m_folder->isValid()) {
        refuse(QStringLiteral("no folder to unpack it in can be made in %1: %2")
                   .arg(QDir::toNativeSeparators(root), m_folder->errorString()));
        return;
    }
    const ArchiveUnpack unpacked = UnpackPackArchive(archive, m_folder->path());
    if (!unpacked.ok) {
        refuse(unpacked.refusal);
        return;
    }
    if (!unpacked.ignored.isEmpty()) {
        QStringList shown = unpacked.ignored.first(
            std::min<qsizetype>(unpacked.ignored.size(), IgnoredShown));
        if (unpacked.ignored.size() > shown.size())
            shown << QStringLiteral("and %1 more").arg(unpacked.ignored.size() - shown.size());
        m_leftOut = QStringLiteral("%1 holds files that are not the pack's list file, levels or "
                                   "pictures; they are not installed:\n%2")
                        .arg(m_chosenFile, shown.join(QLatin1Char('\n')));
    }
    m_choosers.chosenDir = m_folder->path() + QLatin1Char('/');
    m_choosers.chosenFile = unpacked.listFile;
    m_ready = true;
}

ArchivedPack::~ArchivedPack()
{
    m_choosers.chosenDir = m_chosenDir;
    m_choosers.chosenFile = m_chosenFile;
}

} // namespace glimbo
