#pragma once

#include <QObject>
#include <QString>

#include <functional>

namespace glimbo {

class Board;

// The counters of the status panel and the small pieces of game state that go with them.
// A counter has no storage of its own: its text is its value, as the read-only field shows it.
class StatusCounters : public QObject
{
    Q_OBJECT
public:
    enum Counter { Health, Ammo, Lives, Grenades, Magic, CounterCount };

    explicit StatusCounters(Board &board, QObject *parent = nullptr);

    const QString &text(Counter c) const { return m_text[c]; }
    double value(Counter c) const { return m_text[c].toDouble(); }
    // Writing health or lives runs its rule at once, nested inside the write.
    void setValue(Counter c, double v);

    double health() const { return value(Health); }
    double ammo() const { return value(Ammo); }
    double lives() const { return value(Lives); }
    double grenades() const { return value(Grenades); }
    double magic() const { return value(Magic); }
    void setHealth(double v) { setValue(Health, v); }
    void setAmmo(double v) { setValue(Ammo, v); }
    void setLives(double v) { setValue(Lives, v); }
    void setGrenades(double v) { setValue(Grenades, v); }
    void setMagic(double v) { setValue(Magic, v); }

    // The pistol flag; the pistol box always shows it.
    int hasPistol() const { return m_hasPistol; }
    void givePistol();

    const QString &status() const { return m_status; }
    void setStatus(const QString &text);
    void appendStatus(const QString &text);

    const QString &levelName() const { return m_levelName; }
    void setLevelName(const QString &name);

    // The number of the pack level being played, 0 when none is.
    int runningLevel() const { return m_runningLevel; }
    void setRunningLevel(int n) { m_runningLevel = n; }

    // -1 while a level change is under way: keys and focus keeping are ignored.
    int inputBlocked() const { return m_inputBlocked; }
    void setInputBlocked(int v) { m_inputBlocked = v; }

    // Counts resets, so that a rule can tell that the game was reset under its feet.
    quint64 resetCount() const { return m_resets; }

    void ResetGame();

    // Called by the lives rule to start the running level again.
    void setRestartLevel(std::function<void(int)> restart) { m_restartLevel = std::move(restart); }

signals:
    void counterChanged(int counter, const QString &text);
    void pistolChanged(bool ticked);
    void statusChanged(const QString &text);
    void levelNameChanged(const QString &name);

private:
    void healthRule();
    void livesRule();

    Board &m_board;
    QString m_text[CounterCount];
    int m_hasPistol = 0;
    QString m_status;
    QString m_levelName;
    int m_runningLevel = 0;
    int m_inputBlocked = 0;
    quint64 m_resets = 0;
    std::function<void(int)> m_restartLevel;
};

} // namespace glimbo
