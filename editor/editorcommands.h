#pragma once

#include "levelfile.h"

#include <QString>

namespace glimbo {

class Board;
class FileChoosers;
class FocusKeeper;
class LevelBoard;
class Progression;
class Prompter;

// The editor's Save, Load and border picture ("...") commands.
class EditorCommands
{
public:
    EditorCommands(Board &board, LevelBoard &level, Progression &progression,
                   FileChoosers &choosers, FocusKeeper &focus, Prompter &prompter);

    // Whether the level was written.
    bool save();
    struct Opened
    {
        QString fileName; // as chosen; "" when the dialog was cancelled
        LevelLoad result = LevelLoad::CannotOpen;
    };
    Opened load();
    void chooseBorder();

private:
    Board &m_board;
    LevelBoard &m_level;
    Progression &m_progression;
    FileChoosers &m_choosers;
    FocusKeeper &m_focus;
    Prompter &m_prompter;
};

} // namespace glimbo
