#pragma once

#include "tiletable.h"

#include <QGroupBox>

#include <array>

class QLineEdit;

namespace glimbo {

class Board;
class LevelHistory;
class LevelEditor;
class PaletteButton;
class PressButton;

// The "Edit Mode" frame: the palette with Undo and Redo beside its last row, the border
// picture field with its "..." button, and New, Load and Save. It shows the editor's choice,
// the board's border path and what Undo and Redo would do, and tells of the presses and
// clicks, the typing in the field and Undo and Redo.
class EditorPanel : public QGroupBox
{
    Q_OBJECT
public:
    EditorPanel(const Board &board, const LevelEditor &editor, const LevelHistory &history,
                QWidget *parent);

    QLineEdit *borderField() const { return m_text1; }

signals:
    void tileClicked(glimbo::Tiles::TileCode code);
    void borderButtonClicked(); // "...", a click by mouse or keyboard
    void newPressed();
    void loadPressed();
    void savePressed();
    void borderEdited(const QString &path); // typed into the field
    void borderEditEnded();                 // the field lost the focus to the window
    void undoPressed();
    void redoPressed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showHistory();

    const LevelHistory &m_history;
    QLineEdit *m_text1 = nullptr;
    PressButton *m_undo = nullptr;
    PressButton *m_redo = nullptr;
    std::array<PaletteButton *, TileCount> m_pic{}; // Pic1..Pic13 at their codes
};

} // namespace glimbo
