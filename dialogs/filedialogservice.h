#pragma once

#include <QString>
#include <QStringList>

class QObject;

namespace glimbo {

// The option bits a file dialog is asked for; each dialog of the game is a sum of these.
namespace OFN {
inline constexpr quint32 HideReadOnly = 0x4;
inline constexpr quint32 OverwritePrompt = 0x2;
inline constexpr quint32 AllowMultiSelect = 0x200;
inline constexpr quint32 CreatePrompt = 0x2000;
inline constexpr quint32 Explorer = 0x80000;
inline constexpr quint32 NoDereferenceLinks = 0x100000;
inline constexpr quint32 LongNames = 0x200000;
// What every open dialog uses: several files, the create question, long names, links
// themselves rather than their targets, no read-only box.
inline constexpr quint32 OpenFlags = LongNames | NoDereferenceLinks | Explorer | CreatePrompt
    | AllowMultiSelect | HideReadOnly;
} // namespace OFN

inline constexpr int MaxSelectedFiles = 200;

struct FileDialogSettings
{
    QString filter; // description, NUL, pattern ("*.a;*.b"); more such pairs may follow, each after a NUL
    quint32 flags = 0;
    QString title;
    QString initialDir;
    // The path the last successful dialog returned; the next open dialog starts in its
    // folder. Every dialog starts with an empty name: the last file is no answer to the next
    // question, and another dialog's filter may not even list it.
    QString fileBuffer;
    QObject *savedOwner = nullptr; // the window the dialog is shown for
};

struct FileDialogResult
{
    int fileCount = 0;
    QStringList fileNames;
    // Ends with "/" when one file was chosen, has no trailing "/" when several were.
    QString directory;
    bool cancelled = true;
    // Cancelled for it: more than MaxSelectedFiles were chosen.
    bool tooManyFiles = false;
};

// A choice of the dialog's file types: the files it lists.
struct FileDialogFilter
{
    QString description;
    QStringList patterns;
    bool operator==(const FileDialogFilter &) const = default;
};

// What one dialog asks of the user, and what the user did.
struct FileDialogRequest
{
    bool save = false;
    QString title;
    QString description; // the file types the dialog starts with
    QStringList patterns;
    QList<FileDialogFilter> otherFilters; // the ones the user can switch to
    QString directory; // where the dialog starts, ending in "/"
    bool multiSelect = false;
    bool createPrompt = false;
    bool overwritePrompt = false;
    QObject *owner = nullptr; // the window to centre over; the back-end knows what it is
    bool centreOnOwner = true;
};

struct FileDialogAnswer
{
    bool accepted = false;
    QStringList paths; // absolute paths, in the dialog's order
};

// The dialog itself. The game shows Qt's file dialog; tests answer from a script.
class FileDialogBackend
{
    Q_DISABLE_COPY(FileDialogBackend)
public:
    FileDialogBackend() = default;
    virtual ~FileDialogBackend() = default;
    virtual FileDialogAnswer run(const FileDialogRequest &request) = 0;
};

// The dialogs of the game, with the record they share: a chooser's part of it (filter, flags,
// title, initial folder) comes with each call, the rest (the last path, the owner) is the
// service's own and lasts from one dialog to the next.
class FileDialogService
{
public:
    explicit FileDialogService(FileDialogBackend &backend) : m_backend(backend) {}

    FileDialogResult ShowOpen(const FileDialogSettings &asked, QObject *ownerWindow,
                              bool centreOnOwner);
    FileDialogResult ShowSave(const FileDialogSettings &asked, QObject *ownerWindow,
                              bool centreOnOwner);
    // The record as the last dialog left it.
    const FileDialogSettings &settings() const { return m_settings; }

private:
    void take(const FileDialogSettings &asked, QObject *ownerWindow);
    FileDialogRequest request(QObject *owner, bool centreOnOwner) const;
    FileDialogResult finish(const FileDialogAnswer &answer, bool asOneFile);

    FileDialogBackend &m_backend;
    FileDialogSettings m_settings;
};

} // namespace glimbo
