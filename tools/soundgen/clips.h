// The ten clips, each under the number the game asks for it by, with the format it is
// written in and its length. The table is the one list of them: the generator walks it, and
// nothing else needs to know how many there are.
#pragma once

#include <array>

#include "synth.h"

namespace soundgen {

struct Clip {
    int id;
    int bits;
    int frames;
    bool fact;
    Signal (*make)(int);
};

// The recipes, one a clip: each returns `frames` samples, already finished.
// Things the player picks up:
Signal makeAmmo(int frames);
Signal makeBite(int frames);
Signal makeLife(int frames);
Signal makeMagic(int frames);
Signal makeWeapon(int frames);
// Things that happen to the player or around them:
Signal makeDoor(int frames);
Signal makeBlast(int frames);
Signal makePistol(int frames);
Signal makeRicochet(int frames);
Signal makeHurt(int frames);

inline constexpr std::array<Clip, 10> kClips{{
    {101, 8, 6683, true, makeAmmo},
    {102, 8, 13250, false, makeDoor},
    {103, 8, 9479, true, makeBlast},
    {104, 8, 8264, true, makePistol},
    {105, 8, 3474, false, makeBite},
    {106, 16, 6400, true, makeLife},
    {107, 8, 10502, false, makeMagic},
    {108, 8, 7054, false, makeRicochet},
    {109, 8, 4444, false, makeHurt},
    {110, 8, 11003, true, makeWeapon},
}};

}  // namespace soundgen
