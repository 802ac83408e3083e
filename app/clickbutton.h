#pragma once

#include <QPushButton>

namespace glimbo {

// A push button that acts on a click, as a desktop button does, and whose click survives the
// focus moving away while the mouse button is held: the focus timer hands the keyboard back to
// the player's cell every 100 ms, and a plain Qt button takes that for a cancelled press.
// From the keyboard it works as any push button.
class ClickButton : public QPushButton
{
    Q_OBJECT
public:
    explicit ClickButton(const QString &text, QWidget *parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    bool m_mouseHeld = false;
};

} // namespace glimbo
