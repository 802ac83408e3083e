#pragma once

#include "gamedialog.h"

class QPushButton;

namespace glimbo {

// The table of items and keys. Shown modally; the main window restarts its focus timer however
// it is closed.
class HelpWindow : public GameDialog
{
    Q_OBJECT
public:
    explicit HelpWindow(QWidget *parent = nullptr);

    QPushButton *Command1 = nullptr; // "Close"
    QPushButton *Command2 = nullptr; // "gamepack.txt"
};

} // namespace glimbo
