#pragma once

#include "tiletable.h"

#include <QPixmap>
#include <QString>

namespace glimbo {

// The pictures of the game, drawn from their SVG sources once per size and device pixel ratio.
namespace TileArt {

// The 32 x 32 picture of an image; the null pixmap for no image.
QPixmap pixmap(TileImage image, qreal devicePixelRatio);

// Any embedded picture by its file's base name ("page16", "skull_crossbones").
QPixmap picture(const QString &name, int logicalSize, qreal devicePixelRatio);

// A tile's name as a tooltip shows it, in the player's language.
QString shownName(TileCode code);

} // namespace TileArt

} // namespace glimbo
