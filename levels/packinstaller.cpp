#include "packinstaller.h"

#include "filechoosers.h"
#include "focuskeeper.h"
#include "safewrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace glimbo {

namespace {

const QString Title = QStringLiteral("Install Game Pack");

// The pictures a level can have for its border, by their file ending.
const QStringList PictureFiles{QStringLiteral("*.bmp"), QStringLiteral("*.jpg"),
                               QStringLiteral("*.jpeg"), QStringLiteral("*.gif"),
                               QStringLiteral("*.png"), QStringLiteral("*.ico")};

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

} // namespace

PackInstaller::PackInstaller(QString programFolder, FileChoosers &choosers, FocusKeeper &focus,
                             Prompter &prompter)
    : m_programFolder(std::move(programFolder)), m_choosers(choosers), m_focus(focus),
      m_prompter(prompter)
{
}

void PackInstaller::copyFiles(const QStringList &sources, const QString &destinationFolder)
{
    bool replaceAll = false;
    for (const QString &source : sources) {
        const QFileInfo from(source);
        const QFileInfo to(destinationFolder + QLatin1Char('/') + from.fileName());
        if (to.exists() && to.canonicalFilePath() == from.canonicalFilePath())
            continue; // already where it belongs
        if (to.exists()) {
            if (to.isDir()) {
                m_prompter.message(Title,
                                   QStringLiteral("Cannot copy %1: a folder of that name is in the way.")
                                       .arg(from.fileName()));
                continue;
            }
            if (!replaceAll) {
                const auto answer = m_prompter.askReplace(from.fileName());
                if (answer == Prompter::ReplaceAnswer::Cancel)
                    return;
                if (answer == Prompter::ReplaceAnswer::No)
                    continue;
                replaceAll = answer == Prompter::ReplaceAnswer::YesToAll;
            }
            // A file without any write permission is read-only for root too, whom
            // isWritable() always lets through.
            const auto writeBits = QFileDevice::WriteOwner | QFileDevice::WriteGroup
                | QFileDevice::WriteOther;
            if (!to.isWritable() || !(to.permissions() & writeBits)) {
                m_prompter.message(Title,
                                   QStringLiteral("Cannot copy %1: the file it would replace is read-only.")
                                       .arg(from.fileName()));
                continue;
            }
        }
        QString error;
        if (!copyOne(source, to.filePath(), error))
            m_prompter.message(Title,
                               QStringLiteral("Cannot copy %1 to %2:\n%3")
                                   .arg(from.fileName(),
                                        QDir::toNativeSeparators(destinationFolder), error));
    }
}

void PackInstaller::install()
{
    const FocusKeeper::Hold hold = m_focus.hold();
    m_choosers.ChooseGamePack();
    if (m_choosers.chosenFile.isEmpty())
        return;
    // The pack is named after its list file less ".pak"; any other file (a picture, typed or
    // left over from another dialog) names no pack, and nothing of it is installed.
    if (!m_choosers.chosenFile.endsWith(QStringLiteral(".pak"), Qt::CaseInsensitive)) {
        m_prompter.message(Title,
                           QStringLiteral("\"%1\" can't be installed: a game pack is installed "
                                          "from its list file, whose name ends in \".pak\".")
                               .arg(m_choosers.chosenFile));
        return;
    }

    const QString packName = m_choosers.chosenFile.chopped(std::min<qsizetype>(4, m_choosers.chosenFile.size()));
    // The pack folder has to be a folder of its own inside the program folder.
    if (packName.isEmpty() || packName == QLatin1String(".") || packName == QLatin1String("..")
        || packName.contains(QLatin1Char('/'))) {
        m_prompter.message(Title,
                           QStringLiteral("\"%1\" can't be installed: its name doesn't make a "
                                          "game pack name.")
                               .arg(m_choosers.chosenFile));
        return;
    }

    // Each step that fails is told and the next one still runs, as a desktop copy would.
    const QString packFolder = m_programFolder + QLatin1Char('/') + packName;
    if (QDir().mkpath(packFolder)) {
        // The pictures beside the levels go with them: a level finds its border picture in
        // its own folder when the path it stores names nothing on this machine. Name filters
        // match whatever the case of the ending.
        QStringList files;
        for (const QStringList &patterns : {QStringList{QStringLiteral("*.lev")}, PictureFiles})
            for (const QFileInfo &f : QDir(m_choosers.chosenDir)
                                          .entryInfoList(patterns, QDir::Files, QDir::Name))
                files << f.filePath();
        copyFiles(files, packFolder);
    } else {
        m_prompter.message(Title,
                           QStringLiteral("Cannot create the folder %1.")
                               .arg(QDir::toNativeSeparators(packFolder)));
    }

    const QString listFile = m_choosers.chosenDir + m_choosers.chosenFile;
    if (QFileInfo(listFile).isFile())
        copyFiles({listFile}, m_programFolder);
    else
        m_prompter.message(Title,
                           QStringLiteral("Cannot copy %1: there is no such file.")
                               .arg(QDir::toNativeSeparators(listFile)));
}

} // namespace glimbo
