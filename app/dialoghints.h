#pragma once

class QWidget;

namespace glimbo {

// Tells the window manager that a window is a dialog of the game's main window and no window
// of its own: it is left out of the task bar and the pager. Call before the window is mapped,
// from its show event; on a display other than X11 it does nothing.
void KeepOutOfTheTaskBar(QWidget *window);

} // namespace glimbo
