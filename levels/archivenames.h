#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace glimbo {

// The names inside a pack archive: how their bytes become text, and how a message shows them.

// A zip entry's name. The zip says by a flag whether its name is UTF-8; without the flag,
// a name that reads as UTF-8 is taken so (what the zip tools of today write), and any other
// is in the code page of the DOS console, CP437, as zip tools read it. Never fails for a name
// without the flag; none for a flagged one that is not UTF-8.
std::optional<QString> ZipEntryName(const QByteArray &raw, bool markedUtf8);

// The bytes as UTF-8, none where they are not.
std::optional<QString> Utf8Name(const QByteArray &raw);

// A name as a message shows it, in quotes: characters that would hide or rearrange what is
// written (controls, right-to-left and other invisible marks, line breaks) are spelled out,
// so that a name prints on one line and reads as the bytes say; a long one is shortened in
// the middle.
QString ShownName(const QString &name);
// The same for bytes that may be no UTF-8: those bytes are spelled out too.
QString ShownRawName(const QByteArray &raw);

// At most `most` of the names, one a line as ShownName writes them without the quotes,
// then "and N more" for the rest.
QStringList ShownNameLines(const QStringList &names, qsizetype most);

} // namespace glimbo
