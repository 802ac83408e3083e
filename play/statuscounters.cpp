#include "statuscounters.h"

#include "board.h"

#include <cmath>

namespace glimbo {

StatusCounters::StatusCounters(Board &board, QObject *parent) : QObject(parent), m_board(board)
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
    setLives(lives() - 1);
    setHealth(100);
}

void StatusCounters::livesRule()
{
    if (lives() > 0)
        return;
    const int level = m_runningLevel;
    ResetGame();
    setStatus(QStringLiteral("You are dead!"));
    if (level > 0 && m_restartLevel)
        m_restartLevel(level);
}

void StatusCounters::givePistol()
{
    m_hasPistol = 1;
    emit pistolChanged(true);
}

void StatusCounters::setStatus(const QString &text)
{
    m_status = text;
    emit statusChanged(m_status);
}

void StatusCounters::appendStatus(const QString &text)
{
    setStatus(m_status + text);
}

void StatusCounters::setLevelName(const QString &name)
{
    m_levelName = name;
    emit levelNameChanged(m_levelName);
}

void StatusCounters::ResetGame()
{
    ++m_resets;
    m_runningLevel = 0;
    m_hasPistol = 0;
    emit pistolChanged(false);
    setAmmo(0);
    setHealth(100);
    setLives(3);
    setMagic(0);
    setGrenades(0);
    setStatus(QString());
    setLevelName(QString());
    m_board.SetFacing(Dir::Right);
    m_board.SetCellImage(1, m_board.Pic1());
    m_board.FocusCell(1);
    for (int n = 2; n <= Board::Cells; ++n)
        m_board.SetCellImage(n, TileImage::None);
}

} // namespace glimbo
