#pragma once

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

    void save();
    void load();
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
