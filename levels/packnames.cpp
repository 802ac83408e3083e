#include "packnames.h"

#include "linereader.h"

namespace glimbo {

QStringList ReadLevelNames(QIODevice &list, qsizetype most)
{
    QStringList names;
    LineReader reader(list, 1024);
    QByteArray line;
    while (names.size() < most && reader.next(line))
        names << QString::fromLocal8Bit(line);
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
