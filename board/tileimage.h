#pragma once

#include "gamerules.h"

#include <QObject>

#include <iterator>

// The tile enums are known to Qt by name, so that a failing test prints "Wall", not 2. Their
// meta-object belongs to a namespace, and a namespace can have it declared in one header only;
// glimbo spans every library, so these live in a namespace of their own, named in glimbo.
// Signals spell them in full (glimbo::Tiles::TileCode), the name Qt knows them by, which is
// the name a connection by signature or a queued argument looks for.
namespace glimbo::Tiles {
Q_NAMESPACE

// The distinct images a cell can show, plus "no image". A cell's content is one of these values;
// rules compare values, never pixels. Pic1 is not listed: it always shows one of the Move*
// images and is held by the board as a reference to one of them.
enum class TileImage : quint8 {
    None,           // Pic2: no picture, so Empty
    Wall,           // Pic3
    Ammo,           // Pic4
    Pistol,         // Pic5
    Remains,        // Pic6
    Magic,          // Pic7
    Grenade,        // Pic8
    Blast,          // Pic9
    Health,         // Pic10
    Life,           // Pic11
    PaletteDoor,    // Pic12: same look as DoorTop, but a different image and of no kind
    Trap,           // Pic13
    MoveLeft, MoveRight, MoveUp, MoveDown,           // MovePic(0..3)
    DoorLeft, DoorRight, DoorTop, DoorBottom,        // DoorPic(0..3)
    BulletLeft, BulletRight, BulletUp, BulletDown,   // BulletPic(0..3)
};
Q_ENUM_NS(TileImage)

enum class TileKind : quint8 {
    None,
    Player, Empty, Wall, Ammo, Pistol, Remains, Magic, Grenade, Blast, Health, Life, Door, Trap,
};
Q_ENUM_NS(TileKind)

// TileCode: the number of palette image Pic1..Pic13 and of its tile kind, as level files,
// the editor's selection and random objects name tiles. None is "no tile": an editor with
// nothing selected, or a level line that holds no code.
enum class TileCode : quint8 {
    None = 0,
    Player, Empty, Wall, Ammo, Pistol, Remains, Magic, Grenade, Blast, Health, Life, Door, Trap,
};
Q_ENUM_NS(TileCode)

} // namespace glimbo::Tiles

namespace glimbo {

using Tiles::TileCode;
using Tiles::TileImage;
using Tiles::TileKind;

inline constexpr int TileImageCount = int(TileImage::BulletDown) + 1;

// d in 0..3
constexpr TileImage MovePic(int d) { return TileImage(int(TileImage::MoveLeft) + d); }
constexpr TileImage DoorPic(int d) { return TileImage(int(TileImage::DoorLeft) + d); }
constexpr TileImage BulletPic(int d) { return TileImage(int(TileImage::BulletLeft) + d); }

// The code of a level file's line or a palette button, None for a number that is no code.
constexpr TileCode TileCodeFromNumber(int n)
{
    return n >= 1 && n <= 13 ? TileCode(n) : TileCode::None;
}

// What a level maker calls a tile, as the guide's table of codes does: "Wall", "Trap", ...
// "" for None.
constexpr const char *TileName(TileCode code)
{
    constexpr const char *names[] = {"",       "Player",  "Empty",   "Wall",  "Ammo",
                                     "Pistol", "Remains", "Magic",   "Grenade", "Blast",
                                     "Health", "Life",    "Door",    "Trap"};
    return names[int(code) < int(std::size(names)) ? int(code) : 0];
}

// The palette image Pic2..Pic13 of a code from Empty to Trap; Door gives the palette door
// Pic12. Player is Pic1, which lives on the board.
constexpr TileImage PaletteImage(TileCode code)
{
    return TileImage(int(code) - int(TileCode::Empty) + int(TileImage::None));
}

// The index d of MovePic(d), or -1 for any other image.
constexpr int MoveDirectionOf(TileImage img)
{
    const int v = int(img) - int(TileImage::MoveLeft);
    return v >= 0 && v < 4 ? v : -1;
}

// Recognition: which kind of tile an image stands for.
constexpr TileKind TileKindOf(TileImage img)
{
    switch (img) {
    case TileImage::None: return TileKind::Empty;
    case TileImage::Wall: return TileKind::Wall;
    case TileImage::Ammo: return TileKind::Ammo;
    case TileImage::Pistol: return TileKind::Pistol;
    case TileImage::Remains: return TileKind::Remains;
    case TileImage::Magic: return TileKind::Magic;
    case TileImage::Grenade: return TileKind::Grenade;
    case TileImage::Blast: return TileKind::Blast;
    case TileImage::Health: return TileKind::Health;
    case TileImage::Life: return TileKind::Life;
    case TileImage::Trap: return TileKind::Trap;
    case TileImage::MoveLeft: case TileImage::MoveRight:
    case TileImage::MoveUp: case TileImage::MoveDown:
        return TileKind::Player;
    case TileImage::DoorLeft: case TileImage::DoorRight:
    case TileImage::DoorTop: case TileImage::DoorBottom:
        return TileKind::Door;
    case TileImage::PaletteDoor:
    case TileImage::BulletLeft: case TileImage::BulletRight:
    case TileImage::BulletUp: case TileImage::BulletDown:
        return TileKind::None;
    }
    return TileKind::None;
}

// The TileCode the level writer stores for an image, None for a bullet in flight.
constexpr TileCode TileCodeOf(TileImage img)
{
    switch (TileKindOf(img)) {
    case TileKind::Player: return TileCode::Player;
    case TileKind::Door: return TileCode::Door;
    case TileKind::None: return img == TileImage::PaletteDoor ? TileCode::Door : TileCode::None;
    default: return TileCode(int(img) - int(TileImage::None) + int(TileCode::Empty));
    }
}

} // namespace glimbo
