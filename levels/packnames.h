#pragma once

#include "linereader.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

class QIODevice;

namespace glimbo {

// The level names of a pack's list file, in level order: one a line, in the system's 8-bit
// encoding, each cut at a length no menu or label has room for.
class LevelNameReader
{
public:
    explicit LevelNameReader(QIODevice &list);
    // The next name, none at the end of the list.
    std::optional<QString> next();

private:
    LineReader m_reader;
    QByteArray m_line; // read into again for each name
};

// The pack a list file makes, by the list file's name (without its folder): the name less
// ".pak". The installer and the pack checker both go by this one rule.
struct PackName
{
    QString name;    // when it makes one
    QString refusal; // else why not; it follows "... can't be installed: "
    bool ok() const { return refusal.isEmpty(); }
};
PackName PackNameOf(const QString &listFileName);

// The first `most` names of a list.
QStringList ReadLevelNames(QIODevice &list, qsizetype most);

// The New Game menu's entries for the levels of a pack: the first names of its list.
inline constexpr int MenuLevelEntries = 21;

// The longest name the New Game menu shows whole.
inline constexpr int MenuNameLongest = 60;

// A pack or level name as the New Game menu shows it. Names come from other people's list
// files: a tab would start a menu's shortcut column and other control characters show as
// boxes, so they read as spaces; a name longer than a menu can sensibly be is cut with an
// ellipsis. The level label above the board shows the name as it is.
QString MenuName(const QString &name);

} // namespace glimbo
