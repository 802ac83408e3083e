#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace glimbo::archive {

// The rules an entry of a pack archive is held to by its name (archiveentries.cpp).

// "the entry \"NAME\"", with the name as a message shows it.
QString EntryText(const QString &name);
QString EntryText(const QByteArray &raw);

// Why the name can't stand, "" when it can: the parts it makes then go into `parts`, without
// "." and empty ones. Checking costs in proportion to the name's bytes.
QString CheckEntryName(const QString &name, QStringList &parts);

// A file of the archive, as the checks left it.
struct FileEntry
{
    QString path;   // its parts joined by "/", without "." parts
    QString folder; // the path less its last part
    QString name;   // the last part
};

// The folders and files an archive's names make, as a tree: each name adds one node a part,
// keyed by its parent and its part in case-folded form, so that what two names share is kept
// once, and telling whether a name is new costs in proportion to its length.
class NameTree
{
public:
    // Empty when the name may stand beside the others; else why not.
    QString claim(const QStringList &parts, bool folder);

private:
    struct Node
    {
        int parent;
        QString part; // as the archive spells it
        bool folder;
    };
    struct Key
    {
        int parent;
        QString folded;
        bool operator==(const Key &) const = default;
    };
    friend size_t qHash(const Key &key, size_t seed) { return qHashMulti(seed, key.parent, key.folded); }
    QString pathOf(int node) const;

    QList<Node> m_nodes;
    QHash<Key, int> m_index;
};

} // namespace glimbo::archive
