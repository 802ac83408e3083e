#include "playrules.h"

#include <QCoreApplication>

namespace glimbo {

// The hooks between the rules: the lives rule calls out when the last life went, and tells a
// life lost on the status line; a door calls out for the next level; a hit pauses while it is
// on show.
PlayRules::PlayRules(PlayHooks hooks)
    : m_hooks(std::move(hooks)),
      m_counters([this] { if (m_hooks.livesGone) m_hooks.livesGone(); },
                 [this] {
                     m_state.setStatus(
                         QCoreApplication::translate("glimbo::PlayRules", "You lost a life"));
                 }),
      m_state(m_board, m_counters),
      m_sounds(m_hooks.sound ? *m_hooks.sound : m_silence),
      m_flights(m_board, m_counters, m_sounds, TimerBullet, TimerGrenade,
                [this](int ms) { if (m_hooks.pause) m_hooks.pause(ms); }),
      m_moves(m_board, m_counters, m_state, m_sounds, m_flights,
              [this] { if (m_hooks.nextLevel) m_hooks.nextLevel(); })
{
}

} // namespace glimbo
