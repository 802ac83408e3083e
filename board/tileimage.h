#pragma once

#include <QtGlobal>

namespace glimbo {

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

inline constexpr int TileImageCount = int(TileImage::BulletDown) + 1;

enum class TileKind : quint8 {
    None,
    Player, Empty, Wall, Ammo, Pistol, Remains, Magic, Grenade, Blast, Health, Life, Door, Trap,
};

// Direction: 0 left, 1 right, 2 up, 3 down.
namespace Dir {
inline constexpr int Left = 0, Right = 1, Up = 2, Down = 3;
}

// d in 0..3
constexpr TileImage MovePic(int d) { return TileImage(int(TileImage::MoveLeft) + d); }
constexpr TileImage DoorPic(int d) { return TileImage(int(TileImage::DoorLeft) + d); }
constexpr TileImage BulletPic(int d) { return TileImage(int(TileImage::BulletLeft) + d); }

// The palette image Pic2..Pic13 of tile code 2..13. Code 1 is Pic1, which lives on the board.
constexpr TileImage PaletteImage(int code) { return TileImage(code - 2); }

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

// The TileCode (1..13) the level writer stores for an image, or 0 for a bullet in flight.
constexpr int TileCodeOf(TileImage img)
{
    switch (TileKindOf(img)) {
    case TileKind::Player: return 1;
    case TileKind::Door: return 12;
    case TileKind::None: return img == TileImage::PaletteDoor ? 12 : 0;
    default: return int(img) + 2;
    }
}

} // namespace glimbo
