#pragma once

#include "gamedialog.h"

class QLineEdit;
class QPushButton;

namespace glimbo {

// The code entry window. OK applies the code and closes; the close box applies nothing. It has
// no cancel button, so Escape does nothing either.
class CheatWindow : public GameDialog
{
    Q_OBJECT
public:
    explicit CheatWindow(QWidget *parent = nullptr);

    QLineEdit *Text1 = nullptr;
    QPushButton *Command1 = nullptr;

signals:
    // OK was clicked with this text.
    void codeEntered(const QString &code);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace glimbo
