#include "editorcommands.h"

#include "gamelog.h"

#include "board.h"
#include "filechoosers.h"
#include "focuskeeper.h"
#include "gamerules.h"
#include "levelboard.h"
#include "progression.h"
#include "prompter.h"

#include <QCoreApplication>
#include <QDir>
#include <QLoggingCategory>

namespace glimbo {

namespace {

// What the editor's commands could not do. Quiet, as the game's other categories are, unless

} // namespace

EditorCommands::EditorCommands(Board &board, LevelBoard &level, Progression &progression,
                               FileChoosers &choosers, FocusKeeper &focus, Prompter &prompter)
    : m_board(board), m_level(level), m_progression(progression), m_choosers(choosers),
      m_focus(focus), m_prompter(prompter)
{
}

bool EditorCommands::save()
{
    // A level starts with its player facing right, whatever way it looked while being edited.
    if (m_board.showsPic1(Rules::StartCell))
        m_board.SetCellImage(Rules::StartCell, MovePic(Rules::StartFacing));
    const FocusKeeper::Hold hold = m_focus.hold();
    const ChosenFile chosen = m_choosers.ChooseLevelToSave();
    if (chosen.none())
        return false;
    // A name chosen with its ending is not given a second one (hall.lev, not hall.lev.lev).
    QString path = chosen.path();
    if (!path.endsWith(QLatin1String(".lev"), Qt::CaseInsensitive))
        path += QLatin1String(".lev");
    QString error;
    if (SaveLevelFile(path, m_level.levelBytes(), &error)) {
        qCDebug(lcEditor).noquote() << "Saved the level as" << QDir::toNativeSeparators(path);
        return true;
    }
    const QString text = QCoreApplication::translate("glimbo::EditorCommands",
                                                     "The level could not be saved as %1.\n%2")
                             .arg(QDir::toNativeSeparators(path), error);
    qCWarning(lcEditor).noquote() << text;
    m_prompter.message(QCoreApplication::translate("glimbo::FileChoosers", "Save Level"), text);
    return false;
}

EditorCommands::Opened EditorCommands::load()
{
    const FocusKeeper::Hold hold = m_focus.hold();
    const ChosenFile chosen = m_choosers.ChooseLevelToOpen();
    Opened opened;
    if (!chosen.none()) {
        opened.fileName = chosen.chosenFile;
        opened.result = m_progression.loadEditorLevel(chosen.path());
    }
    return opened;
}

void EditorCommands::chooseBorder()
{
    const FocusKeeper::Hold hold = m_focus.hold();
    const ChosenFile chosen = m_choosers.ChooseBorderPicture();
    if (chosen.none())
        return;
    const QString path = chosen.path();
    QImage picture;
    if (LoadBorderPicture(path, picture)) {
        m_board.setBorderPicture(picture);
    } else {
        // Told where the maker looks, not only in the log: the border did not change.
        const QString text = QCoreApplication::translate(
                                 "glimbo::EditorCommands",
                                 "The border picture %1 can't be read: the border stays as it "
                                 "was, the level names the picture all the same.")
                                 .arg(QDir::toNativeSeparators(path));
        qCWarning(lcEditor).noquote() << text;
        m_prompter.message(
            QCoreApplication::translate("glimbo::FileChoosers", "Open Border Picture"), text);
    }
    m_board.setBorderPath(path);
}

} // namespace glimbo
