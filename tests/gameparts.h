#pragma once

#include "game.h"

namespace glimbo {

// A test's way in to the parts of a game, to set up in a line what a player would take long to
// reach (a full counter, a bullet in flight, a wall in cell 3) or to drive one rule alone. The
// game itself offers its callers only what the window does and what it shows.
struct GameParts
{
    static Board &board(Game &g) { return g.m_board; }
    static StatusCounters &counters(Game &g) { return g.m_counters; }
    static PlayState &state(Game &g) { return g.m_state; }
    static SoundEffects &sounds(Game &g) { return g.m_sounds; }
    static Flights &flights(Game &g) { return g.m_flights; }
    static PlayerMoves &moves(Game &g) { return g.m_moves; }
    static FocusKeeper &focus(Game &g) { return g.m_focus; }
    static LevelBoard &level(Game &g) { return g.m_level; }
    static PackMenu &packs(Game &g) { return g.m_packs; }
    static Progression &progression(Game &g) { return g.m_progression; }
    static LevelEditor &editor(Game &g) { return g.m_editor; }
    static EditorCommands &editorCommands(Game &g) { return g.m_editorCommands; }
    static EditorActions &editorActions(Game &g) { return g.m_editorActions; }
    static LevelHistory &history(Game &g) { return g.m_history; }
    static PackInstaller &installer(Game &g) { return g.m_installer; }
    static FileChoosers &choosers(Game &g) { return g.m_choosers; }
};

} // namespace glimbo
