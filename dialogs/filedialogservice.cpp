/*
 * Runs open and save dialogs through one backend, with one settings record shared between them.
 * Each call copies the chooser's part into the record, builds a request from it, runs the backend
 * and turns the answer into a result. The last chosen path stays in the record, so earlier dialogs
 * affect where the next open dialog starts.
 */
#include "filedialogservice.h"

#include <QFileInfo>

namespace glimbo {

FileDialogRequest FileDialogService::request(QObject *owner, bool centreOnOwner) const
{
    FileDialogRequest r;
    r.title = m_settings.title;
    const QStringList parts = m_settings.filter.split(QChar(0));
    // Parts alternate between description and patterns: "Levels", NUL, "*.a;*.b" gives one filter
    // with two patterns. A last description without a partner gets an empty pattern list.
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
    r.directory = m_settings.initialDir;
    r.owner = owner;
    r.centreOnOwner = centreOnOwner;
    return r;
}

void FileDialogService::take(const FileDialogSettings &asked, QObject *ownerWindow)
{
    // Copied field by field: assigning the whole record would wipe fileBuffer, which has to
    // outlast the call.
    m_settings.filter = asked.filter;
    m_settings.flags = asked.flags;
    m_settings.title = asked.title;
    m_settings.initialDir = asked.initialDir;
    m_settings.savedOwner = ownerWindow;
}

FileDialogResult FileDialogService::ShowOpen(const FileDialogSettings &asked, QObject *ownerWindow,
                                             bool centreOnOwner)
{
    take(asked, ownerWindow);
    FileDialogRequest r = request(ownerWindow, centreOnOwner);
    // The remembered folder outranks the chooser's initialDir: "/maps/hall.lev" gives "/maps/",
    // the + 1 keeping the slash.
    if (!m_settings.fileBuffer.isEmpty())
        r.directory = m_settings.fileBuffer.left(m_settings.fileBuffer.lastIndexOf(QLatin1Char('/')) + 1);
    r.multiSelect = OFN::OpenFlags & OFN::AllowMultiSelect;
    r.createPrompt = OFN::OpenFlags & OFN::CreatePrompt;
    return finish(m_backend.run(r), false);
}

FileDialogResult FileDialogService::ShowSave(const FileDialogSettings &asked, QObject *ownerWindow,
                                             bool centreOnOwner)
{
    take(asked, ownerWindow);
    // Even a cancelled save forgets the last path, so the next open dialog then starts at its own
    // initialDir.
    m_settings.fileBuffer.clear(); // a save dialog starts where the chooser says
    FileDialogRequest r = request(ownerWindow, centreOnOwner);
    r.save = true;
    r.overwritePrompt = m_settings.flags & OFN::OverwritePrompt;
    return finish(m_backend.run(r), true);
}

FileDialogResult FileDialogService::finish(const FileDialogAnswer &answer, bool asOneFile)
{
    FileDialogResult result;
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
        m_settings.fileBuffer = dir + info.fileName();
    } else {
        // 200 paths pass; 201 are refused as a whole, with fileBuffer left as it was.
        if (answer.paths.size() > MaxSelectedFiles) {
            result.tooManyFiles = true;
            return result;
        }
        result.directory = QFileInfo(answer.paths.first()).absolutePath();
        for (const QString &p : answer.paths)
            result.fileNames << QFileInfo(p).fileName();
        result.fileCount = int(result.fileNames.size());
        // The dialog hands back the folder first; the next one starts there.
        m_settings.fileBuffer = result.directory + QLatin1Char('/');
    }
    // Set last, so that the early returns above still report a cancelled dialog.
    result.cancelled = false;
    return result;
}

} // namespace glimbo
