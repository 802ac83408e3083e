// Pack archives come from other people. Whatever their bytes, the unpacking writes only plain
// files straight into its folder, within the limits, and a refused archive leaves that folder
// empty.
#include "fuzzsupport.h"
#include "packarchive.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace glimbo;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The folder is unpacked into inside a folder that holds nothing else: whatever lands
    // beside it has got out.
    static QTemporaryDir sandbox;
    static const QString folder = sandbox.filePath(QStringLiteral("unpack"));
    if (!sandbox.isValid() || !QDir().mkpath(folder))
        fuzz::fail("no folder to unpack into");

    QBuffer device;
    device.setData(fuzz::wrap(data, size));
    device.open(QIODevice::ReadOnly);
    const ArchiveUnpack result = UnpackPackArchive(device, folder);

    if (QDir(sandbox.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                       | QDir::NoDotAndDotDot)
        != QStringList{QStringLiteral("unpack")})
        fuzz::fail("something was written beside the folder");
    const QFileInfoList written = QDir(folder).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    if (!result.ok) {
        if (result.refusal.isEmpty())
            fuzz::fail("an archive was refused without a reason");
        if (!written.isEmpty())
            fuzz::fail("a refused archive left files behind");
        return 0;
    }
    if (!result.refusal.isEmpty())
        fuzz::fail("an archive was taken with a reason to refuse it");
    if (result.files.isEmpty() || result.files.first() != result.listFile
        || !result.listFile.endsWith(QStringLiteral(".pak"), Qt::CaseInsensitive))
        fuzz::fail("the list file does not come first");
    if (result.files.size() + result.ignored.size() > ArchiveLimits::Entries)
        fuzz::fail("more entries than an archive may hold were taken");
    QStringList names;
    qint64 bytes = 0;
    for (const QFileInfo &f : written) {
        if (f.isSymLink() || !f.isFile())
            fuzz::fail("something other than a plain file was unpacked");
        names << f.fileName();
        bytes += f.size();
        QFile::remove(f.filePath());
    }
    QStringList expected = result.files;
    expected.sort();
    if (names != expected)
        fuzz::fail("the files unpacked are not the files told");
    if (bytes > ArchiveLimits::Unpacked)
        fuzz::fail("more was unpacked than an archive may hold");
    return 0;
}
