#pragma once

#include <QPushButton>

namespace glimbo {

// A push button of the main window: it acts the moment any mouse button goes down on it, and
// does nothing from the keyboard.
class PressButton : public QPushButton
{
    Q_OBJECT
public:
    explicit PressButton(const QString &text, QWidget *parent = nullptr);

signals:
    void mouseDown(Qt::MouseButton button);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
};

} // namespace glimbo
