#include "packnames.h"

namespace glimbo {

LevelNameReader::LevelNameReader(QIODevice &list) : m_reader(list, 1024) {}

std::optional<QString> LevelNameReader::next()
{
    if (!m_reader.next(m_line))
        return std::nullopt;
    return QString::fromLocal8Bit(m_line);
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
    if (text.size() > MenuNameLongest)
        text = text.left(MenuNameLongest - 1) + QChar(0x2026);
    return text;
}

} // namespace glimbo
