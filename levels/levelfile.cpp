/*
 * Turns a level file into a LevelRead and tile codes back into file bytes, and finds the picture
 * for a level's border. Reading takes the cell lines first and then the border line, and stops
 * early where the file ends, so the caller judges from cellLines and borderLine how much arrived.
 * No state is kept between calls.
 */
#include "levelfile.h"

#include "linereader.h"
#include "safewrite.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>

#include <algorithm>
#include <charconv>
#include <iterator>

namespace glimbo {

namespace {

// Only the exact texts "1".."13" are codes: no sign, no leading zero, no spaces.
TileCode codeOfLine(const QByteArray &line)
{
    if (line.isEmpty() || line.size() > 2 || line.startsWith('0'))
        return TileCode::None;
    int n = 0;
    for (const char c : line) {
        if (c < '0' || c > '9')
            return TileCode::None;
        // "13" gives 1, then 1 * 10 + 3 = 13; the two-character limit above keeps n below 100.
        n = n * 10 + (c - '0');
    }
    return TileCodeFromNumber(n);
}

} // namespace

LevelRead ReadLevel(QIODevice &device)
{
    LevelRead level;
    LineReader reader(device, LevelLineLimit);
    QByteArray line;
    for (int n = 1; n <= Board::Cells; ++n) {
        if (!reader.next(line))
            return level;
        // Raised only once a line was read: a file of 200 lines returns 200, which
        // LevelBoard::apply reports as MissingCells.
        level.cellLines = n;
        level.codes[n - 1] = codeOfLine(line);
    }
    // LineReader hands back an empty line as a null array. It is stored as empty but not null,
    // because LevelBoard::levelBytes takes a null array to mean that no path was loaded.
    if (reader.next(line))
        level.borderLine = line.isNull() ? QByteArray("") : line;
    return level;
}

QByteArray LevelBytes(const std::array<TileCode, Board::Cells> &codes, const QByteArray &borderLine)
{
    QByteArray out;
    // A cell line takes at most two digits and CR LF; the last 2 bytes end the border line.
    out.reserve(Board::Cells * 4 + borderLine.size() + 2);
    for (const TileCode code : codes) {
        // Written in place: a number made for each of the 288 lines was an array each.
        char digits[4];
        const auto written = std::to_chars(std::begin(digits), std::end(digits), int(code));
        out.append(digits, written.ptr - digits);
        out += "\r\n";
    }
    out += borderLine;
    out += "\r\n";
    return out;
}

bool SaveLevelFile(const QString &path, const QByteArray &levelBytes, QString *error)
{
    QSaveFile file(path);
    // The commit comes last, so a file that failed to open or was written short never replaces the
    // old one.
    if (file.open(QIODevice::WriteOnly) && file.write(levelBytes) == levelBytes.size()
        && CommitWhole(file))
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

QString describeLevelLoad(LevelLoad result)
{
    switch (result) {
    case LevelLoad::Ok:
        return QCoreApplication::translate("glimbo::LevelFile", "The level was loaded.");
    case LevelLoad::CannotOpen:
        return QCoreApplication::translate("glimbo::LevelFile", "The file can't be opened.");
    case LevelLoad::MissingCells:
        return QCoreApplication::translate(
            "glimbo::LevelFile",
            "The file is cut short: it ends before the last cell of the board.");
    case LevelLoad::MissingBorder:
        return QCoreApplication::translate(
            "glimbo::LevelFile", "The file is cut short: it ends before the border picture line.");
    case LevelLoad::NoPlayer:
        return QCoreApplication::translate("glimbo::LevelFile", "The level has no player.");
    }
    return {};
}

bool LoadBorderPicture(const QString &path, QImage &picture)
{
    if (path.isEmpty()) {
        picture = QImage();
        return true;
    }
    const QFileInfo info(path);
    if (!info.isFile())
        return false;
    QImageReader reader(path);
    // A picture whose ending doesn't fit its format is still decoded.
    reader.setDecideFormatFromContent(true);
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return false;
    // Assigned only after a full decode, so a failure leaves the caller's picture alone.
    picture = image;
    return true;
}

QString BorderFileName(const QString &path)
{
    // Without a separator both searches give -1, and the whole path is the name; a path ending in
    // one gives "".
    const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('/')),
                                   path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(cut + 1);
}

BorderLookup FindBorderPicture(const QString &path, const QString &levelFolder)
{
    BorderLookup lookup;
    if (LoadBorderPicture(path, lookup.picture)) {
        lookup.found = true;
        // For the empty path, file stays empty, since nothing was read.
        if (!path.isEmpty())
            lookup.file = path;
        return lookup;
    }
    const QString name = BorderFileName(path);
    if (levelFolder.isEmpty() || name.isEmpty())
        return lookup;
    const QString beside = levelFolder + QLatin1Char('/') + name;
    // The same path has just failed, so it isn't tried twice.
    if (beside != path && LoadBorderPicture(beside, lookup.picture)) {
        lookup.found = true;
        lookup.file = beside;
    }
    return lookup;
}

} // namespace glimbo
