#include "statuscounters.h"

#include "gamerules.h"

#include <cmath>

namespace glimbo {

StatusCounters::StatusCounters(std::function<void()> livesGone, std::function<void()> lifeLost,
                               QObject *parent)
    : QObject(parent), m_livesGone(std::move(livesGone)), m_lifeLost(std::move(lifeLost))
{
    for (QString &t : m_text)
        t = QStringLiteral("0");
}

void StatusCounters::setValue(Counter c, double v)
{
    // Every value the game writes is whole; the text is plain decimal with a minus sign.
    m_text[c] = QString::number(static_cast<long long>(std::llround(v)));
    emit counterChanged(c, m_text[c]);
    if (c == Health)
        healthRule();
    else if (c == Lives)
        livesRule();
}

void StatusCounters::healthRule()
{
    if (health() > 0)
        return;
    // However deep the fall, it costs one life and the next life starts full.
    loseLife();
    setHealth(Rules::FullHealth);
}

void StatusCounters::loseLife()
{
    // The last life's end is told by the lives rule, which starts the level again.
    const bool goesOn = lives() - 1 > 0;
    setLives(lives() - 1);
    if (goesOn && m_lifeLost)
        m_lifeLost();
}

void StatusCounters::livesRule()
{
    if (lives() > 0)
        return;
    if (m_livesGone)
        m_livesGone();
}

void StatusCounters::givePistol()
{
    m_hasPistol = true;
    emit pistolChanged(true);
}

void StatusCounters::takePistol()
{
    m_hasPistol = false;
    emit pistolChanged(false);
}

} // namespace glimbo
