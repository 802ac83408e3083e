#include "editorcommands.h"

#include "board.h"
#include "filechoosers.h"
#include "focuskeeper.h"
#include "levelboard.h"
#include "progression.h"
#include "prompter.h"

#include <QDir>

namespace glimbo {

EditorCommands::EditorCommands(Board &board, LevelBoard &level, Progression &progression,
                               FileChoosers &choosers, FocusKeeper &focus, Prompter &prompter)
    : m_board(board), m_level(level), m_progression(progression), m_choosers(choosers),
      m_focus(focus), m_prompter(prompter)
{
}

bool EditorCommands::save()
{
    // A level starts with its player facing right, whatever way it looked while being edited.
    if (m_board.showsPic1(1))
        m_board.SetCellImage(1, MovePic(Dir::Right));
    const FocusKeeper::Hold hold = m_focus.hold();
    m_choosers.ChooseLevelToSave();
    if (m_choosers.chosenFile.isEmpty())
        return false;
    // A name chosen with its ending is not given a second one (hall.lev, not hall.lev.lev).
    QString path = m_choosers.chosenDir + m_choosers.chosenFile;
    if (!path.endsWith(QLatin1String(".lev"), Qt::CaseInsensitive))
        path += QLatin1String(".lev");
    QString error;
    if (SaveLevelFile(path, m_level.levelBytes(), &error))
        return true;
    m_prompter.message(QStringLiteral("Save Level"),
                       QStringLiteral("The level could not be saved as %1.\n%2")
                           .arg(QDir::toNativeSeparators(path), error));
    return false;
}

EditorCommands::Opened EditorCommands::load()
{
    const FocusKeeper::Hold hold = m_focus.hold();
    m_choosers.ChooseLevelToOpen();
    Opened opened;
    if (!m_choosers.chosenFile.isEmpty()) {
        opened.fileName = m_choosers.chosenFile;
        opened.result =
            m_progression.loadEditorLevel(m_choosers.chosenDir + m_choosers.chosenFile);
    }
    return opened;
}

void EditorCommands::chooseBorder()
{
    const FocusKeeper::Hold hold = m_focus.hold();
    m_choosers.ChooseBorderPicture();
    if (m_choosers.chosenFile.isEmpty())
        return;
    const QString path = m_choosers.chosenDir + m_choosers.chosenFile;
    QImage picture;
    if (LoadBorderPicture(path, picture))
        m_board.setBorderPicture(picture);
    m_board.setBorderPath(path);
}

} // namespace glimbo
