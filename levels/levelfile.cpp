#include "levelfile.h"

#include "board.h"
#include "linereader.h"
#include "statuscounters.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>
#include <QTimer>

namespace glimbo {

QString describeLevelLoad(LevelLoad result)
{
    switch (result) {
    case LevelLoad::Ok: return QStringLiteral("The level was loaded.");
    case LevelLoad::CannotOpen: return QStringLiteral("The file can't be opened.");
    case LevelLoad::MissingCells:
        return QStringLiteral("The file is cut short: it ends before the last cell of the board.");
    case LevelLoad::MissingBorder:
        return QStringLiteral("The file is cut short: it ends before the border picture line.");
    case LevelLoad::NoPlayer: return QStringLiteral("The level has no player.");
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
    reader.setDecideFormatFromContent(true);
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return false;
    picture = image;
    return true;
}

LevelFile::LevelFile(Board &board, StatusCounters &counters, QTimer &timer1)
    : m_board(board), m_counters(counters), m_timer1(timer1)
{
}

QByteArray LevelFile::levelBytes() const
{
    QByteArray out;
    out.reserve(Board::Cells * 4 + m_board.borderPath().size() + 2);
    for (int n = 1; n <= Board::Cells; ++n) {
        // A bullet in flight has no code of its own; it leaves an empty cell behind it.
        const int code = TileCodeOf(m_board.CellImage(n));
        out += QByteArray::number(code ? code : 2);
        out += "\r\n";
    }
    const QString &path = m_board.borderPath();
    out += (path == m_loadedPath && !m_loadedPathBytes.isNull()) ? m_loadedPathBytes
                                                                 : path.toLocal8Bit();
    out += "\r\n";
    return out;
}

bool LevelFile::SaveLevelFile(const QString &path, QString *error)
{
    QSaveFile file(path);
    const QByteArray bytes = levelBytes();
    // The write only fills QSaveFile's buffer, and commit() puts the file in place even when
    // emptying that buffer fails (a full disk): only a flush that worked may be committed.
    // A flush that stopped short gives no reason; the rest of it, tried again, fails with one.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()
        && (file.flush() || file.flush()) && file.commit())
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

LevelLoad LevelFile::loadLevel(const QString &path)
{
    QFile file(path);
    // Only regular files: a FIFO or a device would block the game.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return LevelLoad::CannotOpen;
    return loadLevel(file);
}

LevelLoad LevelFile::loadLevel(QIODevice &device)
{
    LineReader reader(device);
    QByteArray line;
    int player = 0;
    for (int n = 1; n <= Board::Cells; ++n) {
        if (!reader.next(line))
            return LevelLoad::MissingCells;
        bool ok = false;
        const int code = line.size() <= 2 && !line.startsWith('0') ? line.toInt(&ok) : 0;
        // Only the exact texts "1".."13" are codes; toInt() alone would take "+1" or " 1".
        if (!ok || code < 1 || code > 13 || QByteArray::number(code) != line)
            continue;
        if (code == 1) {
            m_board.SetCellImage(n, m_board.Pic1());
            player = n;
        } else if (code == 12) {
            const int col = Board::columnOf(n);
            m_board.SetCellImage(n, col == 0                    ? DoorPic(Dir::Left)
                                        : col == Board::Columns - 1 ? DoorPic(Dir::Right)
                                                                    : DoorPic(Dir::Up));
        } else {
            m_board.SetCellImage(n, PaletteImage(code));
        }
    }

    if (!reader.next(line))
        return LevelLoad::MissingBorder;
    const QString path = QString::fromLocal8Bit(line);
    m_loadedPath = path;
    m_loadedPathBytes = line.isNull() ? QByteArray("") : line;
    m_board.setBorderPath(path);
    // A border picture that is missing here still lets the level be played: the pieces keep
    // what they showed, as they do when the picture can't be read.
    QImage picture;
    if (LoadBorderPicture(path, picture))
        m_board.setBorderPicture(picture);

    if (player == 0 || !m_board.FocusCell(player))
        return LevelLoad::NoPlayer;
    m_timer1.start();
    m_counters.setInputBlocked(0);
    return LevelLoad::Ok;
}

} // namespace glimbo
