#include "editoractions.h"

#include "board.h"
#include "editorcommands.h"
#include "leveleditor.h"
#include "prompter.h"
#include "randomobjects.h"

#include <QCoreApplication>

namespace glimbo {

EditorActions::EditorActions(Board &board, LevelEditor &editor, EditorCommands &commands,
                             RandomObjects &random, LevelHistory &history, Prompter &prompter)
    : m_board(board), m_editor(editor), m_commands(commands), m_random(random), m_history(history),
      m_prompter(prompter)
{
}

void EditorActions::paintCell(int n)
{
    m_history.begin(LevelHistory::Kind::Edit, QString());
    m_editor.PaintCell(n);
    const int cells = m_history.changedCells();
    // One cell has its own text: the game shows English without a translation loaded.
    m_history.rename(cells == 1
                         ? QCoreApplication::translate("glimbo::EditorActions", "paint 1 cell")
                         : QCoreApplication::translate("glimbo::EditorActions", "paint %n cells",
                                                       nullptr, cells));
    m_history.end();
}

void EditorActions::newLevel()
{
    // Clearing the board is no work of its own: with nothing painted before, nothing is lost.
    m_history.begin(LevelHistory::Kind::Carry,
                    QCoreApplication::translate("glimbo::EditorActions", "New"));
    m_editor.newLevel();
    m_history.end();
}

void EditorActions::load()
{
    m_history.begin(LevelHistory::Kind::Carry,
                    QCoreApplication::translate("glimbo::EditorActions", "load"));
    const EditorCommands::Opened opened = m_commands.load();
    m_history.rename(
        QCoreApplication::translate("glimbo::EditorActions", "load %1").arg(opened.fileName));
    m_history.end();
    // A file that ended early left cells or the border as they were: the board is then not
    // what the file holds.
    if (opened.result == LevelLoad::Ok || opened.result == LevelLoad::NoPlayer)
        m_history.markSaved();
}

bool EditorActions::save()
{
    // Turning the player in cell 1 to face right is not the maker's work, and no step.
    m_history.begin(LevelHistory::Kind::Quiet, QString());
    const bool saved = m_commands.save();
    m_history.end();
    if (saved) {
        m_history.markSaved();
        if (m_saved)
            m_saved();
    }
    return saved;
}

void EditorActions::chooseBorder()
{
    m_history.begin(LevelHistory::Kind::Edit,
                    QCoreApplication::translate("glimbo::EditorActions", "border picture"));
    m_commands.chooseBorder();
    m_history.end();
}

void EditorActions::placeRandomObjects()
{
    m_history.begin(LevelHistory::Kind::Edit,
                    QCoreApplication::translate("glimbo::EditorActions", "Random Objects"));
    m_random.PlaceRandomObjects(RandomObjects::PassesPerPress);
    m_history.end();
}

void EditorActions::editBorderPath(const QString &path)
{
    if (!m_history.isOpen(m_borderEdit))
        m_borderEdit = m_history.begin(
            LevelHistory::Kind::Edit,
            QCoreApplication::translate("glimbo::EditorActions", "edit border path"));
    m_board.setBorderPath(path);
}

void EditorActions::endBorderEdit()
{
    m_history.end(m_borderEdit);
}

bool EditorActions::mayClose()
{
    if (!m_history.hasUnsavedEdits())
        return true;
    switch (m_prompter.askSaveBeforeClosing()) {
    case Prompter::CloseAnswer::Save:
        return save();
    case Prompter::CloseAnswer::DontSave:
        return true;
    case Prompter::CloseAnswer::Cancel:
        break;
    }
    return false;
}

} // namespace glimbo
