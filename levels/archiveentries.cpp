// The rules an entry of a pack archive is held to by its name: what makes a name, and names
// that would stand for one file on a file system that ignores case.
#include "archiveentries.h"

#include "archivenames.h"
#include "packarchive.h"

#include <QCoreApplication>

namespace glimbo::archive {

namespace {

// The longest name of one file or folder most file systems take, in bytes.
constexpr int LongestNamePart = 255;

} // namespace

QString EntryText(const QString &name)
{
    return QCoreApplication::translate("glimbo::PackArchive", "the entry %1").arg(ShownName(name));
}

QString EntryText(const QByteArray &raw)
{
    return QCoreApplication::translate("glimbo::PackArchive", "the entry %1")
        .arg(ShownRawName(raw));
}

QString CheckEntryName(const QString &name, QStringList &parts)
{
    // The limits first, so that what follows costs no more than the name is long.
    // (The counts go in by a name of their own: lupdate loses a text whose count is spelt
    // with a scope.)
    const int nameBytes = ArchiveLimits::NameBytes;
    if (name.toUtf8().size() > nameBytes)
        return QCoreApplication::translate("glimbo::PackArchive",
                                           "%1 has a path longer than %n bytes", nullptr,
                                           nameBytes)
            .arg(EntryText(name));
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u == 0x7f || (u >= 0x80 && u < 0xa0))
            return QCoreApplication::translate("glimbo::PackArchive",
                                               "%1 has a control character in its name")
                .arg(EntryText(name));
    }
    if (name.startsWith(QLatin1Char('/')))
        return QCoreApplication::translate("glimbo::PackArchive", "%1 has an absolute path")
            .arg(EntryText(name));
    for (const QString &part : name.split(QLatin1Char('/'))) {
        if (part.isEmpty() || part == QLatin1String("."))
            continue;
        if (part == QLatin1String(".."))
            return QCoreApplication::translate("glimbo::PackArchive", "%1 has \"..\" in its path")
                .arg(EntryText(name));
        if (part.toUtf8().size() > LongestNamePart)
            return QCoreApplication::translate("glimbo::PackArchive",
                                               "%1 has a name longer than %n bytes", nullptr,
                                               LongestNamePart)
                .arg(EntryText(name));
        parts << part;
    }
    const int nameParts = ArchiveLimits::NameParts;
    if (parts.size() > nameParts)
        return QCoreApplication::translate("glimbo::PackArchive",
                                           "%1 has a path of more than %n parts", nullptr,
                                           nameParts)
            .arg(EntryText(name));
    return {};
}

QString NameTree::pathOf(int node) const
{
    QStringList parts;
    for (; node >= 0; node = m_nodes[node].parent)
        parts.prepend(m_nodes[node].part);
    return parts.join(QLatin1Char('/'));
}

// On a file system that ignores case, two names that differ only in case are one file, and
// which of the two it ends up holding is left to chance.
QString NameTree::claim(const QStringList &parts, bool folder)
{
    int parent = -1;
    for (qsizetype k = 0; k < parts.size(); ++k) {
        const bool last = k + 1 == parts.size();
        const bool isFolder = !last || folder;
        const Key key{parent, parts[k].toCaseFolded()};
        const auto it = m_index.constFind(key);
        if (it == m_index.cend()) {
            m_nodes.append(Node{parent, parts[k], isFolder});
            parent = int(m_nodes.size() - 1);
            m_index.insert(key, parent);
            continue;
        }
        const Node &there = m_nodes[*it];
        const QString path = parts.first(k + 1).join(QLatin1Char('/'));
        if (there.part != parts[k])
            return QCoreApplication::translate("glimbo::PackArchive",
                                               "the entries %1 and %2 differ only in case")
                .arg(ShownName(pathOf(*it)), ShownName(path));
        if (there.folder != isFolder)
            return QCoreApplication::translate("glimbo::PackArchive",
                                               "%1 is both a file and a folder")
                .arg(ShownName(path));
        if (last && !folder)
            return QCoreApplication::translate("glimbo::PackArchive", "%1 is there twice")
                .arg(EntryText(path));
        parent = *it;
    }
    return {};
}

} // namespace glimbo::archive
