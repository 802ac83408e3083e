#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QRect>

#include "tiletable.h"

class QLabel;
class QWidget;

namespace glimbo::look {

// The layout is drawn in twips: 15 to a pixel on a 96 dpi screen. Qt scales pixels for high-DPI
// screens itself.
constexpr int px(int twips) { return twips / 15; }
constexpr QRect rect(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}

enum Face { Sans, Narrow, Mono };
// Point sizes as they looked at 96 dpi, so the text fits its box on any screen.
QFont font(Face face, qreal points, bool bold);

// The desktop colours the windows are drawn in.
QColor workspace();      // the background of the windows and panels
QColor titleBar();       // the level name's background
QColor titleBarText();

void setWorkspaceBackground(QWidget *widget);

// The game's icon for its windows, from the PNG sizes the build draws from the SVG.
QIcon gameIcon();

// A picture of a tile in a box with a white ground, as the status panel shows its counters'.
QLabel *makeTilePicture(QWidget *parent, TileImage image, QRect where);

} // namespace glimbo::look
