/*
 * Unpacks a pack archive into the stage's folder, all within the constructor. It ends either
 * ready, with the list file's path set, or refused after one message box, with m_ready still
 * false. The stage is checked first, then the archive is read inside whileBusy(), and the outcome
 * is judged after that call.
 */
#include "archivedpack.h"

#include "archivenames.h"
#include "packarchive.h"
#include "packinstaller.h"
#include "prompter.h"
#include "stagedinstall.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace glimbo {

namespace {

// Enough of the left-out files to see what they are; a message box is no file list.
constexpr int IgnoredShown = 10;

} // namespace

ArchivedPack::ArchivedPack(const QString &archivePath, StagedInstall &stage, Prompter &prompter)
{
    const QString archiveName = QFileInfo(archivePath).fileName();
    // The reason goes in without a full stop, since the text adds one. Both values are filled in
    // by one arg() call, so a file name that contains "%2" is left as it is.
    auto refuse = [&](const QString &why) {
        prompter.message(InstallTitle(), QCoreApplication::translate(
                                             "glimbo::ArchivedPack",
                                             "%1 can't be installed: %2.\nNothing was installed.")
                                             .arg(archiveName, why));
    };
    if (!stage.valid()) {
        refuse(QCoreApplication::translate("glimbo::ArchivedPack",
                                           "no folder to unpack it in can be made in %1: %2")
                   .arg(QDir::toNativeSeparators(stage.destination()), stage.errorString()));
        return;
    }
    const QString folder = stage.unpackFolder();
    ArchiveUnpack unpacked;
    // This and unpacked carry the outcome out of the reading, which shows no message itself. They
    // are looked at only once whileBusy() has returned, so it must not return before the reading
    // is done.
    QString unopened;
    // The file is opened and read on the reading's own thread; nothing else is shared with it.
    prompter.whileBusy(
        QCoreApplication::translate("glimbo::ArchivedPack", "Reading %1 ...").arg(archiveName),
        [&] {
            QFile archive(archivePath);
            if (!archive.open(QIODevice::ReadOnly)) {
                unopened = archive.errorString();
                return;
            }
            unpacked = UnpackPackArchive(archive, folder, [&stage] { stage.step(); });
        });
    // Tested before unpacked.ok: when the file did not open, nothing was unpacked and unpacked
    // says nothing about the archive.
    if (!unopened.isEmpty()) {
        refuse(QCoreApplication::translate("glimbo::ArchivedPack", "it can't be opened: %1")
                   .arg(unopened));
        return;
    }
    if (!unpacked.ok) {
        refuse(unpacked.refusal);
        return;
    }
    // Extra files don't refuse the archive; the text is only kept for leftOut().
    if (!unpacked.ignored.isEmpty())
        m_leftOut
            = QCoreApplication::translate(
                  "glimbo::ArchivedPack",
                  "%1 holds files that are not the pack's list file, levels or "
                  "pictures; they are not installed:\n%2")
                  .arg(archiveName,
                       ShownNameLines(unpacked.ignored, IgnoredShown).join(QLatin1Char('\n')));
    m_listFile = folder + QLatin1Char('/') + unpacked.listFile;
    m_ready = true;
}

} // namespace glimbo
