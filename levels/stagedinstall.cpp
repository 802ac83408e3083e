#include "stagedinstall.h"

#include "gamelog.h"
#include "gamerules.h"
#include "packnames.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace glimbo {

namespace {

const QString InstallPrefix = QStringLiteral(".installing-");
// What the game's earlier versions unpacked an archive into, and left behind when killed.
const QString OldUnpackPrefix = QStringLiteral(".unpacking-");

QString lastError()
{
    return qt_error_string(errno);
}

// rename(2): atomic, and over a file of the target's name.
bool renamed(const QString &from, const QString &to, QString &error)
{
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    error = QCoreApplication::translate("glimbo::StagedInstall", "%1 can't be moved to %2: %3")
                .arg(QDir::toNativeSeparators(from), QDir::toNativeSeparators(to), lastError());
    return false;
}

// There, whatever it is; a link that points nowhere too.
bool present(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// A file of the installed pack, in the pack being put together: the same file, linked, so that
// keeping an old pack's pictures costs no copy; copied where the file system takes no links.
bool keep(const QFileInfo &from, const QString &to, QString &error)
{
    const QByteArray source = QFile::encodeName(from.filePath());
    const QByteArray target = QFile::encodeName(to);
    if (from.isSymLink()) {
        QByteArray link(4096, Qt::Uninitialized);
        const ssize_t n = ::readlink(source.constData(), link.data(), size_t(link.size()));
        if (n >= 0 && n < link.size()) {
            link.truncate(n);
            if (::symlink(link.constData(), target.constData()) == 0)
                return true;
        }
    } else if (from.isDir()) {
        if (QDir().mkpath(to))
            return true;
    } else if (::link(source.constData(), target.constData()) == 0
               || QFile::copy(from.filePath(), to)) {
        return true;
    }
    error = QCoreApplication::translate("glimbo::StagedInstall", "%1 can't be kept: %2")
                .arg(QDir::toNativeSeparators(from.filePath()), lastError());
    return false;
}

// The renames that put a ready install in place, each done only where it is still to do, so
// that an install killed between two of them is finished by running them all again.
bool finish(const QString &stage, const QString &destination, const QString &name,
            const std::function<void()> &step, QString &error)
{
    const QString pack = stage + QStringLiteral("/pack");
    const QString old = stage + QStringLiteral("/old");
    const QString target = destination + QLatin1Char('/') + name;
    if (QFileInfo(pack).isDir()) {
        if (present(target)) {
            step();
            if (!renamed(target, old, error))
                return false;
        }
        step();
        if (!renamed(pack, target, error)) {
            QString ignored;
            if (present(old) && !present(target))
                renamed(old, target, ignored);
            return false;
        }
    }
    const QString list = stage + QStringLiteral("/list");
    if (present(list)) {
        step();
        if (!renamed(list, target + Rules::ListFileEnding, error))
            return false;
    }
    return true;
}

QString readyFile(const QString &stage)
{
    return stage + QStringLiteral("/ready");
}

// The install's folder, opened and locked for as long as its game runs: the system lets the
// lock go when the game ends, however it ends. -1 when it is locked already, or gone.
int lockFolder(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(),
                          O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

StagedInstall::StagedInstall(const QString &destination) : m_destination(destination)
{
    if (!QDir().mkpath(destination)) {
        m_error
            = QCoreApplication::translate("glimbo::StagedInstall", "the folder %1 can't be made")
                  .arg(QDir::toNativeSeparators(destination));
        return;
    }
    // QTemporaryDir makes it for us alone; the dot keeps it out of a listing of the folder.
    QTemporaryDir folder(destination + QLatin1Char('/') + InstallPrefix + QStringLiteral("XXXXXX"));
    if (!folder.isValid()) {
        m_error = folder.errorString();
        return;
    }
    folder.setAutoRemove(false);
    m_lock = lockFolder(folder.path());
    if (m_lock < 0) {
        m_error = QCoreApplication::translate("glimbo::StagedInstall", "%1 can't be locked: %2")
                      .arg(QDir::toNativeSeparators(folder.path()), lastError());
        QDir(folder.path()).removeRecursively();
        return;
    }
    m_path = folder.path();
}

void StagedInstall::remove()
{
    if (m_path.isEmpty())
        return;
    // Still locked while it goes, so that no other game takes it for one of a killed install.
    QDir(m_path).removeRecursively();
    ::close(m_lock);
    m_lock = -1;
    m_path.clear();
}

QString StagedInstall::unpackFolder()
{
    const QString folder = m_path + QStringLiteral("/unpacked");
    QDir().mkpath(folder);
    return folder;
}

bool StagedInstall::startPack(const QString &name, QString &error)
{
    m_name = name;
    const QString pack = packFolder();
    if (!QDir().mkpath(pack)) {
        error = QCoreApplication::translate("glimbo::StagedInstall", "the folder %1 can't be made")
                    .arg(QDir::toNativeSeparators(pack));
        return false;
    }
    const QString installed = m_destination + QLatin1Char('/') + name;
    if (!QFileInfo(installed).isDir())
        return true;
    QDirIterator it(installed, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo from = it.nextFileInfo();
        const QString to = pack + QLatin1Char('/') + QDir(installed).relativeFilePath(from.filePath());
        QDir().mkpath(QFileInfo(to).absolutePath());
        if (QFileInfo(to).isDir() && from.isDir() && !from.isSymLink())
            continue;
        if (!keep(from, to, error))
            return false;
    }
    return true;
}

bool StagedInstall::commit(QString &error)
{
    // Once this is there, the install is done, even if the game is killed in the next moment.
    step();
    QSaveFile ready(readyFile(m_path));
    if (!ready.open(QIODevice::WriteOnly) || ready.write(m_name.toUtf8()) != m_name.toUtf8().size()
        || !ready.commit()) {
        error = QCoreApplication::translate("glimbo::StagedInstall", "%1 can't be written: %2")
                    .arg(QDir::toNativeSeparators(ready.fileName()), ready.errorString());
        return false;
    }
    return finish(m_path, m_destination, m_name, m_step ? m_step : [] {}, error);
}

void RecoverInstalls(const QString &folder)
{
    const QStringList stages = QDir(folder).entryList(
        {InstallPrefix + QStringLiteral("??????"), OldUnpackPrefix + QStringLiteral("??????")},
        QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QString &name : stages) {
        const QString stage = folder + QLatin1Char('/') + name;
        if (name.startsWith(OldUnpackPrefix)) {
            QDir(stage).removeRecursively();
            continue;
        }
        const int lock = lockFolder(stage);
        if (lock < 0)
            continue; // another game is installing there
        QFile ready(readyFile(stage));
        if (ready.open(QIODevice::ReadOnly)) {
            const QString pack = QString::fromUtf8(ready.readAll());
            QString error;
            if (PackNameOf(pack + Rules::ListFileEnding).ok()
                && !finish(stage, folder, pack, [] {}, error)) {
                // Kept for the next start: it may hold the old pack, moved aside.
                qCWarning(lcInstall).noquote()
                    << QStringLiteral("The install of \"%1\" in %2 can't be finished: %3")
                           .arg(pack, QDir::toNativeSeparators(folder), error);
                ::close(lock);
                continue;
            }
            qCDebug(lcInstall).noquote() << "Finished the install of" << pack << "in"
                                         << QDir::toNativeSeparators(folder);
        }
        QDir(stage).removeRecursively();
        ::close(lock);
    }
}

} // namespace glimbo
