#pragma once

#include <QDialog>

namespace glimbo {

// The game's small modal windows (help, cheat): they open centred on the screen, wherever the
// main window stands, and Return or Enter presses the push button that has the focus. None of
// them has a default button, so Enter in a text field presses nothing.
class GameDialog : public QDialog
{
    Q_OBJECT
public:
    explicit GameDialog(QWidget *parent = nullptr);

    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void centreOnScreen(QSize frame);
    // Set from showing until the window manager's frame is known and centred.
    bool m_placing = false;
};

} // namespace glimbo
