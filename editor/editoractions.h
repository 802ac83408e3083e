#pragma once

#include "levelhistory.h"

#include <QString>

#include <functional>

namespace glimbo {

class Board;
class EditorCommands;
class LevelEditor;
class Prompter;
class RandomObjects;

// The editor as a level maker works it, from the board's cells, the editor panel and the
// Random Objects button: each command a step of the history, Undo and Redo, and the question
// that keeps a painted level from being lost when the window closes.
class EditorActions
{
public:
    EditorActions(Board &board, LevelEditor &editor, EditorCommands &commands, RandomObjects &random,
                  LevelHistory &history, Prompter &prompter);

    LevelHistory &history() { return m_history; }

    // A run of PaintCell on a press of cell n (down, up and click): one step, since the runs
    // after the first change nothing more.
    void paintCell(int n);
    void newLevel();
    void load();
    // Whether the level was written. After each save that did, `saved` is called.
    bool save();
    void setSavedHook(std::function<void()> saved) { m_saved = std::move(saved); }
    void chooseBorder();
    void placeRandomObjects();
    // Typing in the border picture field: one step from the first change until the field
    // loses the focus.
    void editBorderPath(const QString &path);
    void endBorderEdit();
    void undo() { m_history.undo(); }
    void redo() { m_history.redo(); }

    // Asked when the main window is to close: whether it may. Unsaved painting is offered to
    // be saved first; only a save that succeeded lets the window close then.
    bool mayClose();

private:
    Board &m_board;
    LevelEditor &m_editor;
    EditorCommands &m_commands;
    RandomObjects &m_random;
    LevelHistory &m_history;
    Prompter &m_prompter;
    int m_borderEdit = 0; // the step of the typing in the border field
    std::function<void()> m_saved;
};

} // namespace glimbo
