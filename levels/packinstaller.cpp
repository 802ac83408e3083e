#include "packinstaller.h"

#include "archivedpack.h"
#include "filechoosers.h"
#include "focuskeeper.h"
#include "gamefolders.h"
#include "gamelog.h"
#include "gamerules.h"
#include "packarchive.h"
#include "packnames.h"
#include "safewrite.h"
#include "stagedinstall.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstdio>

namespace glimbo {

QString InstallTitle()
{
    return QCoreApplication::translate("glimbo::FileChoosers", "Install Game Pack");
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
        return QCoreApplication::translate("glimbo::PackInstaller", "Its list names no level.");
    QStringList shown;
    for (qsizetype i = 0; i < std::min<qsizetype>(names.size(), MenuLevelEntries); ++i)
        shown << MenuName(names[i]);
    if (names.size() > MenuLevelEntries)
        return QCoreApplication::translate("glimbo::PackInstaller",
                                           "Its first %n levels, which the New Game menu lists: "
                                           "%1; its list names more.",
                                           nullptr, MenuLevelEntries)
            .arg(shown.join(QStringLiteral(", ")));
    // One level has its own text: the game shows English without a translation loaded.
    if (names.size() == 1)
        return QCoreApplication::translate("glimbo::PackInstaller", "Its level: %1.")
            .arg(shown.first());
    return QCoreApplication::translate("glimbo::PackInstaller", "Its %n levels: %1.", nullptr,
                                       int(names.size()))
        .arg(shown.join(QStringLiteral(", ")));
}

// The levels the list names past the last level file there is: play ends before them. None
// when every name has its file.
QString missingLine(const QString &listFile, const QString &packFolder)
{
    QFile list(listFile);
    if (!list.open(QIODevice::ReadOnly))
        return {};
    LevelNameReader reader(list);
    QStringList missing;
    int first = 0;
    for (int k = 1;; ++k) {
        const std::optional<QString> name = reader.next();
        if (!name)
            break;
        if (first == 0 && !QFileInfo(packFolder + QLatin1Char('/') + Rules::LevelFileName(k)).isFile())
            first = k;
        if (first != 0)
            missing << MenuName(*name);
    }
    if (missing.isEmpty())
        return {};
    constexpr qsizetype Shown = 10;
    QStringList shown = missing.first(std::min(missing.size(), Shown));
    if (missing.size() > shown.size())
        shown << QCoreApplication::translate("glimbo::PackInstaller", "and %n more", nullptr,
                                             int(missing.size() - shown.size()));
    if (missing.size() == 1)
        return QCoreApplication::translate("glimbo::PackInstaller",
                                           "The list names %1 as level %2, but there is no "
                                           "Level%2.lev: the pack ends before it.")
            .arg(shown.first())
            .arg(first);
    return QCoreApplication::translate("glimbo::PackInstaller",
                                       "The list names %n more levels from level %1 on (%2), but "
                                       "there is no Level%1.lev: the pack ends before them.",
                                       nullptr, int(missing.size()))
        .arg(first)
        .arg(shown.join(QStringLiteral(", ")));
}

} // namespace

// One install's copies into the pack being put together: the answers that hold for the rest
// of it, and how it went. Each file is asked about as the installed one it would replace.
struct PackInstaller::Copy
{
    Copy(Prompter &p, StagedInstall &s) : prompter(p), stage(s) {}

    Prompter &prompter;
    StagedInstall &stage;
    bool move = false; // the sources are the install's own: moved, not copied
    bool replaceAll = false;
    bool cancelled = false;
    int failed = 0;
    QStringList kept; // files the user chose not to replace

    // source into staged, where installed is the file it replaces.
    void file(const QString &source, const QString &installed, const QString &staged);
    // A step that fails is told in a message box and the next step runs; the log keeps them
    // all, since the boxes are gone once clicked away.
    void fail(const QString &text)
    {
        ++failed;
        qCWarning(lcInstall).noquote() << text;
        prompter.message(InstallTitle(), text);
    }
};

void PackInstaller::Copy::file(const QString &source, const QString &installed,
                               const QString &staged)
{
    const QFileInfo from(source);
    const QFileInfo to(installed);
    const QString shownFolder = QDir::toNativeSeparators(to.absolutePath());
    if (to.exists() && to.canonicalFilePath() == from.canonicalFilePath())
        return; // already where it belongs
    if (to.exists()) {
        if (to.isDir()) {
            fail(QCoreApplication::translate("glimbo::PackInstaller",
                                             "Cannot copy %1: a folder of that name is in the way.")
                     .arg(from.fileName()));
            return;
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
                return;
            }
            replaceAll = answer == Prompter::ReplaceAnswer::YesToAll;
        }
        // A file without any write permission is read-only for root too, whom isWritable()
        // always lets through.
        const auto writeBits =
            QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
        if (!to.isWritable() || !(to.permissions() & writeBits)) {
            fail(QCoreApplication::translate(
                     "glimbo::PackInstaller",
                     "Cannot copy %1: the file it would replace is read-only.")
                     .arg(from.fileName()));
            return;
        }
    }
    stage.step();
    QString error;
    bool done = false;
    if (move) {
        done = ::rename(QFile::encodeName(source).constData(),
                        QFile::encodeName(staged).constData())
            == 0;
        if (!done)
            error = qt_error_string(errno);
    } else {
        done = copyOne(source, staged, error);
    }
    if (done)
        qCDebug(lcInstall).noquote() << "Staged" << QDir::toNativeSeparators(source) << "for"
                                     << QDir::toNativeSeparators(installed);
    else
        fail(QCoreApplication::translate("glimbo::PackInstaller", "Cannot copy %1 to %2:\n%3")
                 .arg(from.fileName(), shownFolder, error));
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

void PackInstaller::recoverInstalls() const
{
    for (const QString &folder : {m_programFolder, m_playerFolder}) {
        if (!folder.isEmpty() && QFileInfo(folder).isWritable())
            RecoverInstalls(folder);
    }
}

void PackInstaller::install()
{
    const FocusKeeper::Hold hold = m_focus.hold();
    const ChosenFile file = m_choosers.ChooseGamePack();
    if (file.none())
        return;
    const QString destination = installFolder();
    RecoverInstalls(destination);
    const QString chosen = file.path();
    if (IsPackArchive(file.chosenFile)) {
        installArchive(chosen, destination);
        return;
    }
    // The pack is named after its list file less ".pak"; any other file (a picture, typed or
    // left over from another dialog) names no pack, and nothing of it is installed.
    if (!file.chosenFile.endsWith(Rules::ListFileEnding, Qt::CaseInsensitive)) {
        m_prompter.message(InstallTitle(),
                           QCoreApplication::translate(
                               "glimbo::PackInstaller",
                               "\"%1\" can't be installed: a game pack is installed from its "
                               "list file, whose name ends in \".pak\", or from an archive of "
                               "its folder.")
                               .arg(file.chosenFile));
        return;
    }
    installPack(chosen, destination);
}

void PackInstaller::installArchive(const QString &archive, const QString &destination)
{
    // The archive is checked and unpacked into the install's own folder, on the destination's
    // file system; from there the pack installs as from a chosen pack folder.
    StagedInstall stage(destination);
    stage.setStep(m_step);
    const ArchivedPack unpacked(archive, stage, m_prompter);
    if (unpacked.ready())
        installPack(unpacked.listFile(), stage, unpacked.leftOut(), true);
}

bool PackInstaller::installPack(const QString &listFile, const QString &destination)
{
    StagedInstall stage(destination);
    stage.setStep(m_step);
    return installPack(listFile, stage, QString(), false);
}

namespace {

// Why no pack folder can be put together for the pack, "" when one is begun.
QString startPack(StagedInstall &stage, const QString &packName, const QString &packFolder)
{
    QString error;
    const QFileInfo existing(packFolder);
    if (!stage.valid())
        return stage.errorString();
    if ((existing.exists() || existing.isSymLink()) && !existing.isDir())
        return QCoreApplication::translate("glimbo::PackInstaller",
                                           "a file of that name is in the way");
    if (!stage.startPack(packName, error))
        qCWarning(lcInstall).noquote() << error;
    return error;
}

// The levels, and the pictures beside them, that travel with the list: a level finds its
// border picture in its own folder when the path it stores names nothing on this machine.
// Name filters match whatever the case of the ending.
QStringList packFiles(const QFileInfo &list, const QString &packName)
{
    QStringList files;
    const QStringList levels{QLatin1Char('*') + Rules::LevelFileEnding};
    for (const QStringList &patterns : {levels, PictureFiles})
        for (const QFileInfo &f : list.dir().entryInfoList(patterns, QDir::Files, QDir::Name))
            files << f.filePath();
    // The list file alone is installed all the same: its pack is listed, and finished at its
    // first level.
    if (!std::any_of(files.cbegin(), files.cend(), [](const QString &f) {
            return f.endsWith(Rules::LevelFileEnding, Qt::CaseInsensitive);
        }))
        qCWarning(lcInstall).noquote()
            << QStringLiteral("The game pack \"%1\" brings no level: %2 holds no .lev file")
                   .arg(packName, QDir::toNativeSeparators(list.absolutePath()));
    return files;
}

// The one message that ends an install that put every file in place.
QString installedText(const QString &packName, const QString &destination, const QString &listName,
                      const QStringList &kept, const QString &note)
{
    QString text = QCoreApplication::translate("glimbo::PackInstaller",
                                               "The game pack \"%1\" is installed in %2.")
                       .arg(packName, QDir::toNativeSeparators(destination));
    const QString installedList = destination + QLatin1Char('/') + listName;
    if (const QString levels = levelsLine(installedList); !levels.isEmpty())
        text += QLatin1Char('\n') + levels;
    const QString packFolder = destination + QLatin1Char('/') + packName;
    if (const QString missing = missingLine(installedList, packFolder); !missing.isEmpty())
        text += QLatin1Char('\n') + missing;
    if (!kept.isEmpty())
        text += QLatin1Char('\n')
                + QCoreApplication::translate("glimbo::PackInstaller",
                                              "Kept as they were, as you chose: %1.")
                      .arg(kept.join(QStringLiteral(", ")));
    if (!note.isEmpty())
        text += QLatin1Char('\n') + note;
    return text + QLatin1Char('\n')
           + QCoreApplication::translate(
               "glimbo::PackInstaller",
               "The New Game menu lists it from the next start of the game.");
}

} // namespace

bool PackInstaller::installPack(const QString &listFile, StagedInstall &stage,
                                const QString &note, bool unpacked)
{
    const QFileInfo chosen(listFile);
    const QString listName = chosen.fileName();
    const PackName pack = PackNameOf(listName);
    if (!pack.ok()) {
        m_prompter.message(
            InstallTitle(),
            QCoreApplication::translate("glimbo::PackInstaller", "\"%1\" can't be installed: %2.")
                .arg(listName, pack.refusal));
        return false;
    }
    const QString destination = stage.destination();
    const QString packFolder = destination + QLatin1Char('/') + pack.name;
    Copy copy(m_prompter, stage);
    copy.move = unpacked;
    // Nothing is staged, and nothing put in place, for a pack whose folder can't be there.
    if (const QString error = startPack(stage, pack.name, packFolder); !error.isEmpty()) {
        copy.fail(
            QCoreApplication::translate("glimbo::PackInstaller", "Cannot create the folder %1: %2.")
                .arg(QDir::toNativeSeparators(packFolder), error));
        return false;
    }
    for (const QString &file : packFiles(chosen, pack.name)) {
        const QString name = QFileInfo(file).fileName();
        copy.file(file, packFolder + QLatin1Char('/') + name,
                  stage.packFolder() + QLatin1Char('/') + name);
        // A Cancel ends the whole install, and nothing of it is put in place.
        if (copy.cancelled)
            return false;
    }
    if (chosen.isFile())
        copy.file(listFile, destination + QLatin1Char('/') + listName, stage.listFile());
    else
        copy.fail(QCoreApplication::translate("glimbo::PackInstaller",
                                              "Cannot copy %1: there is no such file.")
                      .arg(QDir::toNativeSeparators(listFile)));
    if (copy.cancelled)
        return false;
    // What could be staged goes in place even where a copy failed, as a desktop copy leaves
    // the files it managed.
    if (QString error; !stage.commit(error)) {
        copy.fail(QCoreApplication::translate("glimbo::PackInstaller",
                                              "Cannot put the game pack \"%1\" in place in %2:\n%3")
                      .arg(pack.name, QDir::toNativeSeparators(destination), error));
        return false;
    }
    stage.remove();
    if (copy.failed > 0)
        return false;
    m_prompter.message(InstallTitle(),
                       installedText(pack.name, destination, listName, copy.kept, note));
    return true;
}

} // namespace glimbo
