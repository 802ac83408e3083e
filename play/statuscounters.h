#pragma once

#include <QObject>
#include <QString>

#include <functional>

namespace glimbo {

// The counters of the status panel and their rules. A counter has no storage of its own: its
// text is its value, as the read-only field shows it.
class StatusCounters : public QObject
{
    Q_OBJECT
public:
    enum Counter { Health, Ammo, Lives, Grenades, Magic, CounterCount };

    // livesGone runs when lives are written at or below zero: the game resets and the running
    // level starts again. lifeLost runs when a life is lost and the game goes on.
    explicit StatusCounters(std::function<void()> livesGone, std::function<void()> lifeLost = {},
                            QObject *parent = nullptr);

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
    // One life fewer, through the lives rule: health run out, or a hit by a bullet or grenade.
    void loseLife();

    // The pistol flag; the pistol box always shows it.
    bool hasPistol() const { return m_hasPistol; }
    void givePistol();
    void takePistol();

signals:
    void counterChanged(int counter, const QString &text);
    void pistolChanged(bool ticked);

private:
    void healthRule();
    void livesRule();

    QString m_text[CounterCount];
    bool m_hasPistol = false;
    std::function<void()> m_livesGone;
    std::function<void()> m_lifeLost;
};

} // namespace glimbo
