// A pack shared as one archive: checked as the installer takes it, then as the folder it holds.
#include "checkline.h"
#include "packarchive.h"
#include "packcheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace glimbo::check {

Report CheckPackArchive(const QString &archivePath, std::optional<qint64> solve)
{
    Report report;
    const QString label = QFileInfo(archivePath).fileName();
    auto fail = [&](const QString &why) {
        report.lines << QStringLiteral("%1: FAILED: %2").arg(label, why);
        report.verdict = Verdict::Failed;
        return report;
    };
    QFile archive(archivePath);
    if (const QString unopened = OpenAsTheGame(archive); !unopened.isEmpty())
        return fail(QStringLiteral("can't be opened: %1").arg(unopened));
    QTemporaryDir unpacked;
    if (!unpacked.isValid())
        return fail(QStringLiteral("can't be unpacked: no temporary folder: %1")
                        .arg(unpacked.errorString()));
    const ArchiveUnpack pack = UnpackPackArchive(archive, unpacked.path());
    if (!pack.ok)
        return fail(pack.refusal);

    QStringList packWarnings;
    if (!pack.ignored.isEmpty()) {
        QStringList names;
        for (const QString &name : pack.ignored)
            names << quoted(name);
        packWarnings << QStringLiteral("%1: warning: not installed with the pack: %2")
                            .arg(label, names.join(QStringLiteral(", ")));
    }
    report = CheckPack(unpacked.path() + QLatin1Char('/') + pack.listFile, solve, packWarnings);
    // The lines speak of the archive and the folder inside it, not of where it was unpacked.
    QString inside = QDir::toNativeSeparators(archivePath);
    if (!pack.packFolder.isEmpty())
        inside += QDir::separator() + QDir::toNativeSeparators(pack.packFolder);
    for (QString &line : report.lines)
        line.replace(QDir::toNativeSeparators(unpacked.path()), inside);
    return report;
}

} // namespace glimbo::check
