/*
 * Turns the shared settings into a request, has the back-end run it, and turns the answer into a
 * folder and file names. Callers fill the settings before ShowOpen or ShowSave, which read them
 * during the call. The path buffer among them outlives the call: finish writes it on success, and
 * the next ShowOpen starts in its folder.
 */
#include "filedialogservice.h"

#include <QFileInfo>

namespace glimbo {

FileDialogRequest FileDialogService::request(QObject *owner, bool centreOnOwner) const
{
    FileDialogRequest r;
    r.title = settings.title;
    // Even parts are descriptions and odd ones patterns: "A", NUL, "*.a;*.b" gives description A
    // with two patterns. A last description without a partner gets an empty pattern list.
    const QStringList parts = settings.filter.split(QChar(0));
    for (qsizetype k = 0; k < parts.size(); k += 2) {
        FileDialogFilter f{parts[k], k + 1 < parts.size()
                                         ? parts[k + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)
                                         : QStringList()};
        if (k == 0) {
            r.description = f.description;
            r.patterns = f.patterns;
        } else {
            r.otherFilters << f;
        }
    }
    r.directory = settings.initialDir;
    r.owner = owner;
    r.centreOnOwner = centreOnOwner;
    return r;
}

FileDialogResult FileDialogService::ShowOpen(QObject *ownerWindow, bool centreOnOwner)
{
    settings.savedOwner = ownerWindow;
    FileDialogRequest r = request(ownerWindow, centreOnOwner);
    // A remembered path wins over initialDir: "/p/a.lev" gives "/p/", the + 1 keeping the
    // separator.
    if (!settings.fileBuffer.isEmpty())
        r.directory = settings.fileBuffer.left(settings.fileBuffer.lastIndexOf(QLatin1Char('/')) + 1);
    r.multiSelect = OFN::OpenFlags & OFN::AllowMultiSelect;
    r.createPrompt = OFN::OpenFlags & OFN::CreatePrompt;
    return finish(m_backend.run(r), false);
}

FileDialogResult FileDialogService::ShowSave(QObject *ownerWindow, bool centreOnOwner)
{
    settings.savedOwner = ownerWindow;
    settings.fileBuffer.clear(); // a save dialog starts where the chooser says
    FileDialogRequest r = request(ownerWindow, centreOnOwner);
    r.save = true;
    r.overwritePrompt = settings.flags & OFN::OverwritePrompt;
    return finish(m_backend.run(r), true);
}

FileDialogResult FileDialogService::finish(const FileDialogAnswer &answer, bool asOneFile)
{
    FileDialogResult result;
    // The result starts out cancelled, so an early return reports a cancel and leaves fileBuffer
    // as it was.
    if (!answer.accepted || answer.paths.isEmpty())
        return result;

    if (asOneFile || answer.paths.size() == 1) {
        const QFileInfo info(answer.paths.first());
        QString dir = info.absolutePath();
        if (!dir.endsWith(QLatin1Char('/')))
            dir += QLatin1Char('/');
        result.directory = dir;
        result.fileNames = {info.fileName()};
        result.fileCount = 1;
        settings.fileBuffer = dir + info.fileName();
    } else {
        // More than 200 files count as a cancel, with no names handed back; exactly 200 still
        // pass.
        if (answer.paths.size() > MaxSelectedFiles)
            return result;
        result.directory = QFileInfo(answer.paths.first()).absolutePath();
        for (const QString &p : answer.paths)
            result.fileNames << QFileInfo(p).fileName();
        result.fileCount = int(result.fileNames.size());
        // The dialog hands back the folder first; the next one starts there.
        settings.fileBuffer = result.directory + QLatin1Char('/');
    }
    result.cancelled = false;
    return result;
}

} // namespace glimbo
