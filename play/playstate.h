#pragma once

#include <QObject>
#include <QString>

namespace glimbo {

class Board;
class StatusCounters;

// What a game is doing besides its counters: the status line, the running level and its name,
// and whether a level change holds the keys. ResetGame starts all of it, the counters and the
// board again.
class PlayState : public QObject
{
    Q_OBJECT
public:
    PlayState(Board &board, StatusCounters &counters, QObject *parent = nullptr);

    void ResetGame();
    // Counts resets, so that a rule can tell that the game was reset under its feet.
    quint64 resetCount() const { return m_resets; }

    // The status line: every game message goes here.
    const QString &status() const { return m_status; }
    void setStatus(const QString &text);
    void appendStatus(const QString &text);

    // The name of the running level, as the label above the board shows it.
    const QString &levelName() const { return m_levelName; }
    void setLevelName(const QString &name);

    // The number of the pack level being played, 0 when none is.
    int runningLevel() const { return m_runningLevel; }
    void setRunningLevel(int n) { m_runningLevel = n; }

    // Set while a level change is under way: keys and focus keeping are ignored.
    bool inputBlocked() const { return m_inputBlocked; }
    void setInputBlocked(bool blocked) { m_inputBlocked = blocked; }

signals:
    void statusChanged(const QString &text);
    void levelNameChanged(const QString &name);

private:
    Board &m_board;
    StatusCounters &m_counters;
    QString m_status;
    QString m_levelName;
    int m_runningLevel = 0;
    bool m_inputBlocked = false;
    quint64 m_resets = 0;
};

} // namespace glimbo
