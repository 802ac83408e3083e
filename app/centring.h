#pragma once

#include <QRect>
#include <QSize>

class QWidget;

namespace glimbo {

// Moves a window so that a frame of the given size stands in the middle of area: the work
// area of a screen, or the frame of the window it belongs over. The frame is the window's
// own size until a window manager has framed it. An empty area leaves the window where it is.
void CentreIn(QWidget &window, QRect area, QSize frame);

// The work area of the screen a widget is on (the screen less its panels), empty if none.
QRect WorkArea(const QWidget &widget);

} // namespace glimbo
