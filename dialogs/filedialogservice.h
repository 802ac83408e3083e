#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace glimbo {

// Option bits of a file dialog, named and valued as level makers' old tools knew them.
namespace OFN {
inline constexpr quint32 HideReadOnly = 0x4;
inline constexpr quint32 OverwritePrompt = 0x2;
inline constexpr quint32 AllowMultiSelect = 0x200;
inline constexpr quint32 CreatePrompt = 0x2000;
inline constexpr quint32 Explorer = 0x80000;
inline constexpr quint32 NoDereferenceLinks = 0x100000;
inline constexpr quint32 LongNames = 0x200000;
// What every open dialog uses.
inline constexpr quint32 OpenFlags = 3678724;
} // namespace OFN

inline constexpr int MaxSelectedFiles = 200;

struct FileDialogSettings
{
    QString filter; // description, NUL, pattern ("*.a;*.b")
    quint32 flags = 0;
    QString title;
    QString initialDir;
    // The name the next open dialog starts with: the path the last successful dialog returned.
    QString fileBuffer;
    QWidget *savedOwner = nullptr;
};

struct FileDialogResult
{
    int fileCount = 0;
    QStringList fileNames;
    // Ends with "/" when one file was chosen, has no trailing "/" when several were.
    QString directory;
    bool cancelled = true;
};

// What one dialog asks of the user, and what the user did.
struct FileDialogRequest
{
    bool save = false;
    QString title;
    QString description;
    QStringList patterns;
    QString directory;
    QString initialName; // may be a full path, which then decides the folder
    bool multiSelect = false;
    bool createPrompt = false;
    bool overwritePrompt = false;
    QWidget *owner = nullptr;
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
public:
    virtual ~FileDialogBackend() = default;
    virtual FileDialogAnswer run(const FileDialogRequest &request) = 0;
};

class QtFileDialogBackend : public FileDialogBackend
{
public:
    QtFileDialogBackend();
    FileDialogAnswer run(const FileDialogRequest &request) override;
};

class FileDialogService
{
public:
    explicit FileDialogService(FileDialogBackend &backend) : m_backend(backend) {}

    FileDialogSettings settings;

    FileDialogResult ShowOpen(QWidget *ownerWindow, bool centreOnOwner);
    FileDialogResult ShowSave(QWidget *ownerWindow, bool centreOnOwner);

private:
    FileDialogRequest request(QWidget *owner, bool centreOnOwner) const;
    FileDialogResult finish(const FileDialogAnswer &answer, bool asOneFile);

    FileDialogBackend &m_backend;
};

} // namespace glimbo
