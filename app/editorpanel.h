#pragma once

#include "tileimage.h"

#include <QGroupBox>

#include <array>

class QLineEdit;

namespace glimbo {

class Board;
class LevelEditor;
class PaletteButton;

// The "Edit Mode" frame: the palette, the border picture field with its "..." button, and
// New, Load and Save. It shows the editor's choice and the board's border path, and tells of
// the presses and clicks.
class EditorPanel : public QGroupBox
{
    Q_OBJECT
public:
    EditorPanel(Board &board, LevelEditor &editor, QWidget *parent);

    QLineEdit *borderField() const { return m_text1; }

signals:
    void tileClicked(glimbo::Tiles::TileCode code);
    void borderButtonClicked(); // "...", a click by mouse or keyboard
    void newPressed();
    void loadPressed();
    void savePressed();

private:
    QLineEdit *m_text1 = nullptr;
    std::array<PaletteButton *, 14> m_pic{}; // Pic1..Pic13 at their codes
};

} // namespace glimbo
