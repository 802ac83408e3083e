#include "editorcommands.h"

#include "board.h"
#include "filechoosers.h"
#include "levelfile.h"
#include "prompter.h"
#include "statuscounters.h"

#include <QDir>
#include <QTimer>

namespace glimbo {

EditorCommands::EditorCommands(Board &board, StatusCounters &counters, LevelFile &levelFile,
                               FileChoosers &choosers, QTimer &timer1, Prompter &prompter)
    : m_board(board), m_counters(counters), m_levelFile(levelFile), m_choosers(choosers),
      m_timer1(timer1), m_prompter(prompter)
{
}

void EditorCommands::save()
{
    // A level starts with its player facing right, whatever way it looked while being edited.
    if (m_board.showsPic1(1))
        m_board.SetCellImage(1, MovePic(Dir::Right));
    m_timer1.stop();
    m_choosers.ChooseLevelToSave();
    if (!m_choosers.chosenFile.isEmpty()) {
        QString path = m_choosers.chosenDir + m_choosers.chosenFile;
        if (!path.endsWith(QLatin1String(".lev"), Qt::CaseInsensitive))
            path += QLatin1String(".lev");
        QString error;
        if (!m_levelFile.SaveLevelFile(path, &error))
            m_prompter.message(m_owner, QStringLiteral("Save Level"),
                               QStringLiteral("The level could not be saved as %1.\n%2")
                                   .arg(QDir::toNativeSeparators(path), error));
    }
    m_timer1.start();
}

void EditorCommands::load()
{
    m_timer1.stop();
    m_choosers.ChooseLevelToOpen();
    if (!m_choosers.chosenFile.isEmpty()) {
        // What is on the board now is a level of the editor's, not one of a pack: a door in
        // it leads nowhere.
        m_counters.setRunningLevel(0);
        m_levelFile.LoadLevelFile(m_choosers.chosenDir + m_choosers.chosenFile);
    }
    m_timer1.start();
}

void EditorCommands::chooseBorder()
{
    m_timer1.stop();
    m_choosers.ChooseBorderPicture();
    if (!m_choosers.chosenFile.isEmpty()) {
        const QString path = m_choosers.chosenDir + m_choosers.chosenFile;
        QImage picture;
        if (LoadBorderPicture(path, picture))
            m_board.setBorderPicture(picture);
        m_board.setBorderPath(path);
    }
    m_timer1.start();
}

} // namespace glimbo
