/*
 * Keeps the status line, the level name and the reset count, signals each text it is given, and
 * puts the counters and the board back to their starting values on a reset.
 */
#include "playstate.h"

#include "board.h"
#include "statuscounters.h"

namespace glimbo {

PlayState::PlayState(Board &board, StatusCounters &counters, QObject *parent)
    : QObject(parent), m_board(board), m_counters(counters)
{
}

void PlayState::setStatus(const QString &text)
{
    m_status = text;
    emit statusChanged(m_status);
}

void PlayState::appendStatus(const QString &text)
{
    setStatus(m_status + text);
}

void PlayState::setLevelName(const QString &name)
{
    m_levelName = name;
    emit levelNameChanged(m_levelName);
}

void PlayState::ResetGame()
{
    ++m_resets;
    m_runningLevel = 0;
    m_counters.takePistol();
    m_counters.setAmmo(0);
    // Health and lives are written above zero, so neither counter rule fires and starts another
    // reset from inside this one.
    m_counters.setHealth(100);
    m_counters.setLives(3);
    m_counters.setMagic(0);
    m_counters.setGrenades(0);
    setStatus(QString());
    setLevelName(QString());
    m_board.SetFacing(Dir::Right);
    m_board.SetCellImage(1, m_board.Pic1());
    m_board.FocusCell(1);
    for (int n = 2; n <= Board::Cells; ++n)
        m_board.SetCellImage(n, TileImage::None);
}

} // namespace glimbo
