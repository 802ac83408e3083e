#pragma once

#include "gamerules.h"

#include <QObject>

#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>

// The tiles of the game, each described once: its code in a level file, its name, its pictures,
// its place in the editor's palette, what entering it does and what a bullet and a grenade do to
// it. The board, the editor's palette, the rules of play, the checker and the solver read the
// table below; docs/developers.md ("Adding a tile") says what else a new tile needs.
//
// The tile enums are known to Qt by name, so that a failing test prints "Wall", not 2. Their
// meta-object belongs to a namespace, and a namespace can have it declared in one header only;
// glimbo spans every library, so these live in a namespace of their own, named in glimbo.
// Signals spell them in full (glimbo::Tiles::TileCode), the name Qt knows them by, which is
// the name a connection by signature or a queued argument looks for.
namespace glimbo::Tiles {
Q_NAMESPACE

// The distinct images a cell can show, plus "no image". A cell's content is one of these values;
// rules compare values, never pixels. Pic1 is not listed: it always shows one of the Move*
// images and is held by the board as a reference to one of them. The values are the solver's
// keys' bytes and the names are what a failing test prints: a new image goes at the end.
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
// nothing selected, or a level line that holds no code. The values are the level files' codes;
// a kind and its code have the same value, and a new tile takes the next of both.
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

// What stepping into a cell of the tile does.
enum class Entering : quint8 {
    Walk,    // the figure steps in, and nothing else happens
    Blocked, // the figure only turns (a wall)
    Door,    // the level is won: the door's clip, the next level; the figure only turns
    PickUp,  // the figure steps in and gets `amount` of `gain`
    Trap,    // the figure steps in and loses `amount` health
};

// What a pick-up gives: a counter of the status panel, or the pistol.
enum class Gain : quint8 { None, Ammo, Pistol, Health, Lives, Grenades, Magic };

// What a bullet does to the tile in its way.
enum class BulletHit : quint8 {
    Passes, // flies on over it
    Stops,  // the flight ends before it, with the stop clip
    Blasts, // a blast shows, its clip and the hit's pause; the flight goes on, the cell emptied
    Kills,  // the figure: its remains stay, a life is lost; the flight goes on
};

// What a grenade does to the tile in its way.
enum class GrenadeHit : quint8 {
    Passes,    // flies on over it
    Stops,     // the flight ends before it, with the blast clip
    BlowsAway, // a blast shows, its clip and the pause; the cell emptied, the flight ends
    Kills,     // the figure: its remains, a life lost, the clip and the pause; emptied, ends
};

// A picture: the image a cell holds and the file app/tileart.cpp draws it from,
// resources/pictures/<file>.svg (listed in resources/CMakeLists.txt). None has no file.
struct TilePicture
{
    TileImage image = TileImage::None;
    const char *file = nullptr;
};

struct Tile
{
    TileCode code;
    // As a level maker calls it, and the guide's table of codes does; the palette's tooltips
    // show it in the player's language.
    const char *name;
    // What its palette button Pic<code> shows. The player's shows the board's Pic1 instead;
    // a palette picture that is no board picture (the palette door) is of no kind on the board,
    // and is saved as this tile.
    TilePicture palette;
    // Where the button sits: five a row, row by row from 0. Places 10 and 14 are Undo's and
    // Redo's; -1 for no button.
    int paletteSlot;
    // What the board shows of it: one picture, or one for each direction (Dir's order) where
    // it faces one. The row of no tile holds the bullets in flight, which stand for none.
    std::array<TilePicture, 4> board;
    Entering entering;
    Gain gain;  // for a pick-up
    int amount; // what a pick-up gives, what a trap takes
    BulletHit bullet;
    GrenadeHit grenade;
};

// Row n is the tile of code n (and of kind n); row 0 is no tile: the images of no kind (the
// bullets in flight, the palette door on the board) are entered, shot and blown as it says.
inline constexpr Tile TileTable[] = {
    {TileCode::None, "", {}, -1,
     {{{TileImage::BulletLeft, "bullet_left"}, {TileImage::BulletRight, "bullet_right"},
       {TileImage::BulletUp, "bullet_up"}, {TileImage::BulletDown, "bullet_down"}}},
     Entering::Walk, Gain::None, 0, BulletHit::Blasts, GrenadeHit::BlowsAway},
    {TileCode::Player, QT_TRANSLATE_NOOP("glimbo::TileName", "Player"), {}, 0,
     {{{TileImage::MoveLeft, "player_left"}, {TileImage::MoveRight, "player_right"},
       {TileImage::MoveUp, "player_up"}, {TileImage::MoveDown, "player_down"}}},
     Entering::Walk, Gain::None, 0, BulletHit::Kills, GrenadeHit::Kills},
    {TileCode::Empty, QT_TRANSLATE_NOOP("glimbo::TileName", "Empty"), {}, 1, {},
     Entering::Walk, Gain::None, 0, BulletHit::Passes, GrenadeHit::Passes},
    {TileCode::Wall, QT_TRANSLATE_NOOP("glimbo::TileName", "Wall"),
     {TileImage::Wall, "wall"}, 2, {{{TileImage::Wall, "wall"}}},
     Entering::Blocked, Gain::None, 0, BulletHit::Stops, GrenadeHit::BlowsAway},
    {TileCode::Ammo, QT_TRANSLATE_NOOP("glimbo::TileName", "Ammo"),
     {TileImage::Ammo, "ammo"}, 3, {{{TileImage::Ammo, "ammo"}}},
     Entering::PickUp, Gain::Ammo, Rules::AmmoPickUp, BulletHit::Blasts, GrenadeHit::BlowsAway},
    {TileCode::Pistol, QT_TRANSLATE_NOOP("glimbo::TileName", "Pistol"),
     {TileImage::Pistol, "pistol"}, 4,
     {{{TileImage::Pistol, "pistol"}}},
     Entering::PickUp, Gain::Pistol, 1, BulletHit::Blasts, GrenadeHit::BlowsAway},
    {TileCode::Remains, QT_TRANSLATE_NOOP("glimbo::TileName", "Remains"),
     {TileImage::Remains, "remains"}, 5,
     {{{TileImage::Remains, "remains"}}},
     Entering::Walk, Gain::None, 0, BulletHit::Blasts, GrenadeHit::BlowsAway},
    {TileCode::Magic, QT_TRANSLATE_NOOP("glimbo::TileName", "Magic"),
     {TileImage::Magic, "magic"}, 6, {{{TileImage::Magic, "magic"}}},
     Entering::PickUp, Gain::Magic, Rules::MagicPickUp, BulletHit::Blasts, GrenadeHit::BlowsAway},
    {TileCode::Grenade, QT_TRANSLATE_NOOP("glimbo::TileName", "Grenade"),
     {TileImage::Grenade, "grenade"}, 7,
     {{{TileImage::Grenade, "grenade"}}},
     Entering::PickUp, Gain::Grenades, Rules::GrenadePickUp, BulletHit::Blasts,
     GrenadeHit::BlowsAway},
    {TileCode::Blast, QT_TRANSLATE_NOOP("glimbo::TileName", "Blast"),
     {TileImage::Blast, "blast"}, 8, {{{TileImage::Blast, "blast"}}},
     Entering::Walk, Gain::None, 0, BulletHit::Blasts, GrenadeHit::BlowsAway},
    {TileCode::Health, QT_TRANSLATE_NOOP("glimbo::TileName", "Health"),
     {TileImage::Health, "health"}, 9,
     {{{TileImage::Health, "health"}}},
     Entering::PickUp, Gain::Health, Rules::HealthPickUp, BulletHit::Blasts,
     GrenadeHit::BlowsAway},
    {TileCode::Life, QT_TRANSLATE_NOOP("glimbo::TileName", "Life"),
     {TileImage::Life, "life"}, 11, {{{TileImage::Life, "life"}}},
     Entering::PickUp, Gain::Lives, Rules::LifePickUp, BulletHit::Blasts, GrenadeHit::BlowsAway},
    // The palette's door looks like the top edge's; a door read or painted on the frame faces
    // its edge.
    {TileCode::Door, QT_TRANSLATE_NOOP("glimbo::TileName", "Door"),
     {TileImage::PaletteDoor, "door_top"}, 12,
     {{{TileImage::DoorLeft, "door_left"}, {TileImage::DoorRight, "door_right"},
       {TileImage::DoorTop, "door_top"}, {TileImage::DoorBottom, "door_bottom"}}},
     Entering::Door, Gain::None, 0, BulletHit::Stops, GrenadeHit::Stops},
    {TileCode::Trap, QT_TRANSLATE_NOOP("glimbo::TileName", "Trap"),
     {TileImage::Trap, "trap"}, 13, {{{TileImage::Trap, "trap"}}},
     Entering::Trap, Gain::None, Rules::TrapDamage, BulletHit::Blasts, GrenadeHit::BlowsAway},
};

// The number of rows, no tile's among them: codes run from 1 to TileCount - 1.
inline constexpr int TileCount = int(std::size(TileTable));

constexpr const Tile &TileOf(TileCode code)
{
    return TileTable[int(code) < TileCount ? int(code) : 0];
}
constexpr const Tile &TileOf(TileKind kind) { return TileOf(TileCode(int(kind))); }

// The code of a level file's line or a palette button, None for a number that is no code.
constexpr TileCode TileCodeFromNumber(int n)
{
    return n >= 1 && n < TileCount ? TileCode(n) : TileCode::None;
}

// What a level maker calls a tile, as the guide's table of codes does: "Wall", "Trap", ...
// "" for None.
constexpr const char *TileName(TileCode code) { return TileOf(code).name; }

// The palette image Pic2..Pic13 of a code from Empty to Trap; Door gives the palette door
// Pic12. Player is Pic1, which lives on the board.
constexpr TileImage PaletteImage(TileCode code) { return TileOf(code).palette.image; }

// The pictures of the tiles that face a way, d in 0..3 (Dir's order).
constexpr TileImage MovePic(int d) { return TileOf(TileCode::Player).board[size_t(d)].image; }
constexpr TileImage DoorPic(int d) { return TileOf(TileCode::Door).board[size_t(d)].image; }
constexpr TileImage BulletPic(int d) { return TileOf(TileCode::None).board[size_t(d)].image; }

namespace TileTableDetail {

// One past the highest image the table names.
constexpr int imageCount()
{
    int most = 0;
    for (const Tile &t : TileTable) {
        most = std::max(most, int(t.palette.image) + 1);
        for (const TilePicture &p : t.board)
            most = std::max(most, int(p.image) + 1);
    }
    return most;
}

} // namespace TileTableDetail

inline constexpr int TileImageCount = TileTableDetail::imageCount();

namespace TileTableDetail {

// What each image stands for, found in the table once, at compile time.
struct ImageRow
{
    TileKind kind = TileKind::None;
    TileCode code = TileCode::None;
    const char *file = nullptr;
    int direction = -1; // its place among the tile's pictures, where it faces a way
    int uses = 0;       // how many board pictures are this image
};

constexpr std::array<ImageRow, TileImageCount> imageRows()
{
    std::array<ImageRow, TileImageCount> rows{};
    for (const Tile &t : TileTable) {
        const bool faces = t.board[1].file != nullptr;
        for (size_t d = 0; d < t.board.size(); ++d) {
            const TilePicture &p = t.board[d];
            if (d > 0 && !p.file)
                continue;
            ImageRow &r = rows[size_t(p.image)];
            r = {TileKind(int(t.code)), t.code, p.file, faces ? int(d) : -1, r.uses + 1};
        }
    }
    // A palette picture that is no board picture is of no kind, and saved as its tile.
    for (const Tile &t : TileTable) {
        ImageRow &r = rows[size_t(t.palette.image)];
        if (r.uses == 0 && t.palette.file)
            r = {TileKind::None, t.code, t.palette.file, -1, 0};
    }
    return rows;
}

inline constexpr std::array<ImageRow, TileImageCount> ImageRows = imageRows();

constexpr bool wellFormed()
{
    for (int i = 0; i < TileCount; ++i) {
        const Tile &t = TileTable[i];
        // Row n is code n; a palette place is taken once, and not Undo's nor Redo's.
        if (int(t.code) != i || (i > 0 && (t.paletteSlot < 0 || t.paletteSlot == 10
                                           || t.paletteSlot == 14)))
            return false;
        // A palette picture that is also a board picture is drawn from the same file.
        const char *file = ImageRows[size_t(t.palette.image)].file;
        if (t.palette.file && (!file || std::string_view(file) != t.palette.file))
            return false;
        for (int j = 0; j < i; ++j) {
            if (t.paletteSlot >= 0 && TileTable[j].paletteSlot == t.paletteSlot)
                return false;
        }
    }
    // Every image stands for one tile, or is one tile's palette picture.
    for (int i = 0; i < TileImageCount; ++i) {
        const ImageRow &r = ImageRows[size_t(i)];
        if (r.uses > 1 || (i > 0 && r.file == nullptr))
            return false;
    }
    return ImageRows[0].kind == TileKind::Empty;
}
static_assert(wellFormed(), "the tile table: each code in its row, each image once");

} // namespace TileTableDetail

// The resource file's base name of an image, nullptr for no image.
constexpr const char *PictureFile(TileImage img)
{
    return int(img) < TileImageCount ? TileTableDetail::ImageRows[size_t(img)].file : nullptr;
}

// The index d of MovePic(d), or -1 for any other image.
constexpr int MoveDirectionOf(TileImage img)
{
    if (int(img) >= TileImageCount)
        return -1;
    const auto &r = TileTableDetail::ImageRows[size_t(img)];
    return r.kind == TileKind::Player ? r.direction : -1;
}

// Recognition: which kind of tile an image stands for.
constexpr TileKind TileKindOf(TileImage img)
{
    return int(img) < TileImageCount ? TileTableDetail::ImageRows[size_t(img)].kind
                                     : TileKind::None;
}

// The TileCode the level writer stores for an image, None for a bullet in flight.
constexpr TileCode TileCodeOf(TileImage img)
{
    return int(img) < TileImageCount ? TileTableDetail::ImageRows[size_t(img)].code
                                     : TileCode::None;
}

// The most a pick-up of any tile gives of `gain`, and the least any trap takes: what a bound
// of the solver counts on a cell it has not looked into.
constexpr int MostPickUp(Gain gain)
{
    int most = 0;
    for (const Tile &t : TileTable) {
        if (t.entering == Entering::PickUp && t.gain == gain)
            most = std::max(most, t.amount);
    }
    return most;
}
constexpr int LeastTrapDamage()
{
    int least = 0;
    for (const Tile &t : TileTable) {
        if (t.entering == Entering::Trap && (least == 0 || t.amount < least))
            least = t.amount;
    }
    return least;
}

} // namespace glimbo
