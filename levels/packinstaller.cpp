#include "packinstaller.h"

#include "archivedpack.h"
#include "filechoosers.h"
#include "focuskeeper.h"
#include "gamefolders.h"
#include "levelslog.h"
#include "packarchive.h"
#include "packnames.h"
#include "safewrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <optional>

namespace glimbo {

QString InstallTitle()
{
    return QStringLiteral("Install Game Pack");
}

namespace {

// Copies one file through a temporary one, so a failure leaves the old file as it was.
bool copyOne(const QString &source, const QString &target, QString &error)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        error = in.errorString();
        return false;
    }
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly)) {
        error = out.errorString();
        return false;
    }
    while (!in.atEnd()) {
        const QByteArray block = in.read(256 * 1024);
        if (block.isEmpty() && in.error() != QFileDevice::NoError) {
            error = in.errorString();
            out.cancelWriting();
            return false;
        }
        if (out.write(block) != block.size())
            break;
    }
    if (!CommitWhole(out)) {
        error = out.errorString();
        return false;
    }
    return true;
}

// What the levels say of themselves, for the message at the end: their names as the New Game
// menu shows them.
QString levelsLine(const QString &listFile)
{
    QFile list(listFile);
    if (!list.open(QIODevice::ReadOnly))
        return {};
    // One name past the menu's entries tells whether the list has more than the menu shows.
    const QStringList names = ReadLevelNames(list, MenuLevelEntries + 1);
    if (names.isEmpty())
        return QStringLiteral("Its list names no level.");
    QStringList shown;
    for (qsizetype i = 0; i < std::min<qsizetype>(names.size(), MenuLevelEntries); ++i)
        shown << MenuName(names[i]);
    if (names.size() > MenuLevelEntries)
        return QStringLiteral("Its first %1 levels, which the New Game menu lists: %2; its list "
                              "names more.")
            .arg(MenuLevelEntries)
            .arg(shown.join(QStringLiteral(", ")));
    return QStringLiteral("%1: %2.")
        .arg(names.size() == 1 ? QStringLiteral("Its level")
                               : QStringLiteral("Its %1 levels").arg(names.size()),
             shown.join(QStringLiteral(", ")));
}

} // namespace

// One install's copies: the answers that hold for the rest of it, and how it went.
struct PackInstaller::Copy
{
    explicit Copy(Prompter &p) : prompter(p) {}

    Prompter &prompter;
    bool replaceAll = false;
    bool cancelled = false;
    int failed = 0;
    QStringList kept; // files the user chose not to replace

    void files(const QStringList &sources, const QString &destinationFolder);
    // A step that fails is told in a message box and the next step runs; the log keeps them
    // all, since the boxes are gone once clicked away.
    void fail(const QString &text)
    {
        ++failed;
        qCWarning(lcInstall).noquote() << text;
        prompter.message(InstallTitle(), text);
    }
};

void PackInstaller::Copy::files(const QStringList &sources, const QString &destinationFolder)
{
    for (const QString &source : sources) {
        const QFileInfo from(source);
        const QFileInfo to(destinationFolder + QLatin1Char('/') + from.fileName());
        if (to.exists() && to.canonicalFilePath() == from.canonicalFilePath())
            continue; // already where it belongs
        if (to.exists()) {
            if (to.isDir()) {
                fail(QStringLiteral("Cannot copy %1: a folder of that name is in the way.")
                         .arg(from.fileName()));
                continue;
            }
            if (!replaceAll) {
                const auto answer = prompter.askReplace(from.fileName());
                if (answer == Prompter::ReplaceAnswer::Cancel) {
                    qCDebug(lcInstall).noquote() << "Cancelled before" << from.fileName();
                    cancelled = true;
                    return;
                }
                if (answer == Prompter::ReplaceAnswer::No) {
                    kept << from.fileName();
                    continue;
                }
                replaceAll = answer == Prompter::ReplaceAnswer::YesToAll;
            }
            // A file without any write permission is read-only for root too, whom
            // isWritable() always lets through.
            const auto writeBits = QFileDevice::WriteOwner | QFileDevice::WriteGroup
                | QFileDevice::WriteOther;
            if (!to.isWritable() || !(to.permissions() & writeBits)) {
                fail(QStringLiteral("Cannot copy %1: the file it would replace is read-only.")
                         .arg(from.fileName()));
                continue;
            }
        }
        QString error;
        if (copyOne(source, to.filePath(), error))
            qCDebug(lcInstall).noquote() << "Copied" << QDir::toNativeSeparators(source) << "to"
                                         << QDir::toNativeSeparators(to.filePath());
        else
            fail(QStringLiteral("Cannot copy %1 to %2:\n%3")
                     .arg(from.fileName(), QDir::toNativeSeparators(destinationFolder), error));
    }
}

PackInstaller::PackInstaller(QString programFolder, QString playerFolder,
                             FileChoosers &choosers, FocusKeeper &focus, Prompter &prompter)
    : m_programFolder(std::move(programFolder)), m_playerFolder(std::move(playerFolder)),
      m_choosers(choosers), m_focus(focus), m_prompter(prompter)
{
}

QString PackInstaller::installFolder() const
{
    return WritableGameFolder(m_programFolder, m_playerFolder);
}

void PackInstaller::install()
{
    const FocusKeeper::Hold hold = m_focus.hold();
    m_choosers.ChooseGamePack();
    if (m_choosers.chosenFile.isEmpty())
        return;
    const QString destination = installFolder();
    // A pack archive is checked and unpacked first, into a folder inside the destination; from
    // here on the chooser names the list file it held, and the pack installs as from a chosen
    // pack folder.
    std::optional<ArchivedPack> archive;
    if (IsPackArchive(m_choosers.chosenFile)
        && !archive.emplace(m_choosers, destination, m_prompter).ready())
        return;
    // The pack is named after its list file less ".pak"; any other file (a picture, typed or
    // left over from another dialog) names no pack, and nothing of it is installed.
    if (!m_choosers.chosenFile.endsWith(QStringLiteral(".pak"), Qt::CaseInsensitive)) {
        m_prompter.message(InstallTitle(),
                           QStringLiteral("\"%1\" can't be installed: a game pack is installed "
                                          "from its list file, whose name ends in \".pak\", or "
                                          "from an archive of its folder.")
                               .arg(m_choosers.chosenFile));
        return;
    }
    installPack(m_choosers.chosenDir + m_choosers.chosenFile, destination,
                archive ? archive->leftOut() : QString());
}

bool PackInstaller::installPack(const QString &listFile, const QString &destination,
                                const QString &note)
{
    const QFileInfo chosen(listFile);
    const QString listName = chosen.fileName();
    const QString packName = listName.chopped(std::min<qsizetype>(4, listName.size()));
    // The pack folder has to be a folder of its own inside the destination; a file's name holds
    // no separator, so "." and ".." are the names that would step out of it.
    if (packName.isEmpty() || packName == QLatin1String(".") || packName == QLatin1String("..")) {
        m_prompter.message(InstallTitle(),
                           QStringLiteral("\"%1\" can't be installed: its name doesn't make a "
                                          "game pack name.")
                               .arg(listName));
        return false;
    }

    // Each step that fails is told and the next one still runs, as a desktop copy would.
    Copy copy(m_prompter);
    const QString packFolder = destination + QLatin1Char('/') + packName;
    if (QDir().mkpath(packFolder)) {
        // The pictures beside the levels go with them: a level finds its border picture in
        // its own folder when the path it stores names nothing on this machine. Name filters
        // match whatever the case of the ending.
        QStringList files;
        for (const QStringList &patterns : {QStringList{QStringLiteral("*.lev")}, PictureFiles})
            for (const QFileInfo &f : chosen.dir().entryInfoList(patterns, QDir::Files, QDir::Name))
                files << f.filePath();
        // The list file alone is installed all the same: its pack is listed, and finished at
        // its first level.
        if (!std::any_of(files.cbegin(), files.cend(), [](const QString &f) {
                return f.endsWith(QLatin1String(".lev"), Qt::CaseInsensitive);
            }))
            qCWarning(lcInstall).noquote()
                << QStringLiteral("The game pack \"%1\" brings no level: %2 holds no .lev file")
                       .arg(packName, QDir::toNativeSeparators(chosen.absolutePath()));
        copy.files(files, packFolder);
    } else {
        copy.fail(QStringLiteral("Cannot create the folder %1.")
                      .arg(QDir::toNativeSeparators(packFolder)));
    }

    // A Cancel ends the whole install: the list would make a pack of levels the user stopped.
    if (copy.cancelled)
        return false;
    if (chosen.isFile())
        copy.files({listFile}, destination);
    else
        copy.fail(QStringLiteral("Cannot copy %1: there is no such file.")
                      .arg(QDir::toNativeSeparators(listFile)));
    if (copy.cancelled || copy.failed > 0)
        return false;

    QString text = QStringLiteral("The game pack \"%1\" is installed in %2.")
                       .arg(packName, QDir::toNativeSeparators(destination));
    const QString levels = levelsLine(destination + QLatin1Char('/') + listName);
    if (!levels.isEmpty())
        text += QLatin1Char('\n') + levels;
    if (!copy.kept.isEmpty())
        text += QStringLiteral("\nKept as they were, as you chose: %1.")
                    .arg(copy.kept.join(QStringLiteral(", ")));
    if (!note.isEmpty())
        text += QLatin1Char('\n') + note;
    text += QStringLiteral("\nThe New Game menu lists it from the next start of the game.");
    m_prompter.message(InstallTitle(), text);
    return true;
}

} // namespace glimbo
