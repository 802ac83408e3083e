/*
 * Compares a code with a fixed list and applies the matching effect to the caller's counters; the
 * result tells whether the code was known.
 */
#include "cheatcodes.h"

#include "gamerules.h"
#include "statuscounters.h"

namespace glimbo {

bool ApplyCheatCode(const QString &code, StatusCounters &c)
{
    const auto ammo = [&] { c.setAmmo(Rules::CheatRefill); };
    const auto grenades = [&] { c.setGrenades(Rules::CheatRefill); };
    const auto health = [&] { c.setHealth(Rules::FullHealth); };
    const auto lives = [&] { c.setLives(Rules::CheatRefill); };
    const auto pistol = [&] { c.givePistol(); };
    const auto magic = [&] { c.setMagic(Rules::CheatRefill); };

    // The match is exact, case included: "QXFUEL" falls through to false, with no counter touched.
    if (code == QLatin1String("qxfuel"))
        ammo();
    else if (code == QLatin1String("qxboomers"))
        grenades();
    else if (code == QLatin1String("qxmedkit"))
        health();
    else if (code == QLatin1String("qxsoul"))
        lives();
    else if (code == QLatin1String("qxsidarm"))
        pistol();
    else if (code == QLatin1String("qxsorce"))
        magic();
    else if (code == QLatin1String("qxeverythings")) {
        // Shares the single codes' lambdas, so a changed amount carries over; a newly added effect
        // needs its own call here.
        ammo();
        grenades();
        health();
        lives();
        pistol();
        magic();
    } else
        return false;
    return true;
}

} // namespace glimbo
