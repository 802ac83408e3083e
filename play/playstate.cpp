/*
 * Keeps the status line and the level name, signalling each write, and puts the board and the
 * counters back to their starting values.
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
    // PlayerMoves::move compares this count before and after EnterCell to notice a reset that
    // happened inside the step.
    ++m_resets;
    m_runningLevel = 0;
    m_counters.takePistol();
    m_counters.setAmmo(0);
    m_counters.setHealth(Rules::FullHealth);
    m_counters.setLives(Rules::StartLives);
    m_counters.setMagic(0);
    m_counters.setGrenades(0);
    setStatus(QString());
    setLevelName(QString());
    m_board.SetFacing(Rules::StartFacing);
    m_board.SetCellImage(Rules::StartCell, m_board.Pic1());
    m_board.FocusCell(Rules::StartCell);
    // The start cell is skipped because the figure has just been drawn there.
    for (int n = 1; n <= Board::Cells; ++n) {
        if (n != Rules::StartCell)
            m_board.SetCellImage(n, TileImage::None);
    }
}

} // namespace glimbo
