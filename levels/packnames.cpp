#include "packnames.h"

#include "gamerules.h"

#include <QCoreApplication>

namespace glimbo {

LevelNameReader::LevelNameReader(QIODevice &list) : m_reader(list, 1024) {}

std::optional<QString> LevelNameReader::next()
{
    if (!m_reader.next(m_line))
        return std::nullopt;
    return QString::fromLocal8Bit(m_line);
}

PackName PackNameOf(const QString &listFileName)
{
    // The files the game brings into its program folder, where packs are installed too; its
    // translations are a folder there.
    static const QStringList gameFiles{QStringLiteral("glimbo"), QStringLiteral("glimbo-check"),
                                       QStringLiteral("glimbo_sound.so"),
                                       QStringLiteral("gamepack.txt"),
                                       QStringLiteral("translations")};
    if (!listFileName.endsWith(Rules::ListFileEnding, Qt::CaseInsensitive))
        return {{},
                QCoreApplication::translate(
                    "glimbo::PackInstaller",
                    "a game pack's list file has a name that ends in \".pak\"")};
    const QString name = listFileName.chopped(Rules::ListFileEnding.size());
    // The pack folder is a folder of its own inside the one the list goes into; a file's name
    // holds no separator, so "." and ".." are the names that would step out of it.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")
        || name.contains(QLatin1Char('/')))
        return {{},
                QCoreApplication::translate("glimbo::PackInstaller",
                                            "its name doesn't make a game pack name")};
    // The New Game menu lists no hidden file, and the installer's own folders start so.
    if (name.startsWith(QLatin1Char('.')))
        return {{},
                QCoreApplication::translate(
                    "glimbo::PackInstaller",
                    "a pack whose name starts with \".\" would be hidden from the New "
                    "Game menu")};
    if (gameFiles.contains(name))
        return {{},
                QCoreApplication::translate("glimbo::PackInstaller",
                                            "\"%1\" is the name of one of the game's own files")
                    .arg(name)};
    return {name, {}};
}

QStringList ReadLevelNames(QIODevice &list, qsizetype most)
{
    QStringList names;
    LevelNameReader reader(list);
    while (names.size() < most) {
        std::optional<QString> name = reader.next();
        if (!name)
            break;
        names << *name;
    }
    return names;
}

QString MenuName(const QString &name)
{
    QString text;
    for (const QChar c : name)
        text += c.category() == QChar::Other_Control ? QLatin1Char(' ') : c;
    // A 61-character name keeps its first 59 and gains the ellipsis, 60 in all.
    if (text.size() > MenuNameLongest)
        text = text.left(MenuNameLongest - 1) + QChar(0x2026);
    return text;
}

} // namespace glimbo
