#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QStringList>

// The game's rules in figures, and the names of its files: written here once, and read by the
// rules that play them, the help window that tells them, the checker that plays levels by them
// and, through playroute --rules, the pack script's test. Every library reads this header, the
// pack archive reader and the file dialogs too, which need nothing else of the board.
namespace glimbo {

// Direction: 0 left, 1 right, 2 up, 3 down.
namespace Dir {
inline constexpr int Left = 0, Right = 1, Up = 2, Down = 3;
}

namespace Rules {

// What a game reset gives; the other counters and the pistol start at nothing.
inline constexpr int FullHealth = 100;
inline constexpr int StartLives = 3;

// Where the figure stands after a reset, in the editor's new level and when the main window
// first opens: the top-left cell, facing right. A saved level starts facing that way too.
inline constexpr int StartCell = 1;
inline constexpr int StartFacing = Dir::Right;

// What the things on the board give when the figure steps onto them, and what a trap takes.
// Health from a burger stops at FullHealth; a trap's loss is one life at the most.
inline constexpr int AmmoPickUp = 5;
inline constexpr int HealthPickUp = 10;
inline constexpr int LifePickUp = 1;
inline constexpr int GrenadePickUp = 1;
inline constexpr int MagicPickUp = 1;
inline constexpr int TrapDamage = 30;

// What a cheat code fills a counter with; the health code fills it to FullHealth.
inline constexpr int CheatRefill = 100;

// A pack's list file ends in ".pak"; its levels are Level1.lev, Level2.lev, ... in a folder
// named after it, the number without leading zeros.
inline constexpr QLatin1StringView ListFileEnding(".pak");
inline constexpr QLatin1StringView LevelFileEnding(".lev");
inline constexpr QLatin1StringView LevelFilePrefix("Level");
inline QString LevelFileName(int k) // k from 1
{
    return LevelFilePrefix + QString::number(k) + LevelFileEnding;
}

// The border pictures a level may name, by their endings: the editor's "..." offers them and
// a pack's levels take them along when the pack is installed.
inline constexpr const char *PictureEndings[] = {"bmp", "jpg", "dib", "gif", "ico",
                                                 "cur", "wmf", "emf", "png", "jpeg"};
// The same as file name patterns: "*.bmp", "*.jpg", ...
inline QStringList PicturePatterns()
{
    QStringList patterns;
    for (const char *ending : PictureEndings)
        patterns << QStringLiteral("*.") + QLatin1StringView(ending);
    return patterns;
}

} // namespace Rules

} // namespace glimbo
