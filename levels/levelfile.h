#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

class QIODevice;
class QTimer;

namespace glimbo {

class Board;
class StatusCounters;

enum class LevelLoad {
    Ok,
    CannotOpen,    // nothing changed
    MissingCells,  // the file ended before line 288: the cells read so far are shown
    MissingBorder, // the file ended before line 289: all cells shown, border untouched
    NoPlayer,      // everything shown, but no cell holds the player
};

// Why a level failed to load, in words for a message box.
QString describeLevelLoad(LevelLoad result);

// Loads a border picture. The empty path gives the empty picture. Only regular files are
// opened (a FIFO would block the game); anything Qt's image readers can't decode fails.
bool LoadBorderPicture(const QString &path, QImage &picture);

// The level file: 288 lines of tile codes and the border picture path, each ended by CR LF.
class LevelFile
{
public:
    LevelFile(Board &board, StatusCounters &counters, QTimer &timer1);

    // Writes through a temporary file, so a failed write leaves the old file whole.
    bool SaveLevelFile(const QString &path, QString *error = nullptr);
    QByteArray levelBytes() const;

    bool LoadLevelFile(const QString &path) { return loadLevel(path) == LevelLoad::Ok; }
    LevelLoad loadLevel(const QString &path);
    LevelLoad loadLevel(QIODevice &device);

private:
    Board &m_board;
    StatusCounters &m_counters;
    QTimer &m_timer1;
    // The border path exactly as the last loaded file spelled it, so that saving it back
    // writes the same bytes even where they are not valid text.
    QString m_loadedPath;
    QByteArray m_loadedPathBytes;
};

} // namespace glimbo
