// A solution as the checker's line tells it: the route played again for what it did, and the
// parts of the line.
#include "solverroute.h"

#include "checkline.h"

namespace glimbo::check {

// A step is onto the cell next to the figure the keys went to, whichever figure the keys go to
// next.
void DescribeRoute(const LevelRead &level, Solution &s)
{
    // The counters in s are added to, not reset, so s must come with them at 0, as a new Solution
    // has them.
    HeadlessPlay play;
    play.start(level);
    for (const Action a : std::as_const(s.route)) {
        const PlayPosition before = play.position();
        // The step into the door gives another result than Played, so it ends the loop and is not
        // counted in steppedOn.
        if (play.act(a) != HeadlessPlay::Result::Played)
            break;
        const PlayPosition after = play.position();
        // The actions numbered up to Down double as the directions of Board::neighbour; the others
        // get -1 and have no target cell.
        const int dir = int(a) <= int(Action::Down) ? int(a) : -1;
        const int target = dir >= 0 ? Board::neighbour(before.focus, dir) : Board::OffTheBoard;
        // Counts a step only if the figure's old cell is now empty and the target shows a moving
        // figure; a key pressed against a wall leaves the old cell filled. OffTheBoard is ruled
        // out first, since target - 1 is used as an index. What was stepped onto is read from the
        // board before the action.
        if (target != Board::OffTheBoard && after.cells[size_t(before.focus - 1)] == TileImage::None
            && MoveDirectionOf(after.cells[size_t(target - 1)]) >= 0)
            ++s.steppedOn[int(TileKindOf(before.cells[size_t(target - 1)]))];
        // The comparison adds 0 or 1: Ctrl counts as a shot only when it used up ammo, and Shift
        // below as a throw only when a grenade went.
        s.shots += a == Action::Ctrl && after.ammo < before.ammo;
        s.throws += a == Action::Shift && after.grenades < before.grenades;
    }
    // The step into the door changes no counter.
    const PlayPosition atTheDoor = play.position();
    // Read after the loop, so these are the values once the last action is played, the same ones
    // the search compared to choose among routes as short.
    s.health = atTheDoor.health;
    s.lives = atTheDoor.lives;
}

namespace {

// The memory limit is told in whole millions of bytes, 4096000000 as 4096 MB. The state limit is
// told by the states kept and the bytes they took, 70340000 as 70.3 MB.
QString notDecided(const Solution &s)
{
    if (s.reason == Solution::MemoryLimit)
        return QStringLiteral("not decided within the memory of this machine (%1 MB)")
            .arg(s.limit / 1000000);
    if (s.reason == Solution::Stopped)
        return QStringLiteral("not decided");
    return QStringLiteral("not decided within the limit of %1 states, which took %2 MB")
        .arg(s.states)
        .arg(double(s.bytes) / 1e6, 0, 'f', 1);
}

QString whyNot(const Solution &s)
{
    // The reasons of an undecided search, and NoReason, leave the switch and give an empty string.
    // SolutionParts asks only for levels that cannot be won.
    switch (s.reason) {
    case Solution::DoesNotLoad: return QStringLiteral("the level does not load");
    case Solution::NoDoor: return QStringLiteral("no door");
    case Solution::PlayerWalledIn: return QStringLiteral("the player is walled in");
    case Solution::DoorWalledIn:
        // FindDoorWay judges the starting board alone, while this reason can also come from the
        // search. Where the two differ, way.walls is not the fewest walls in the way, so no
        // numbers are told.
        if (s.way.kind != DoorWay::WalledIn)
            return QStringLiteral("the door is walled in, and the grenades there are can't open "
                                  "a way to it");
        if (s.way.grenades == 0)
            return QStringLiteral("the door is walled in: %1 in the way, and no grenade")
                .arg(plural(s.way.walls, "wall", "walls"));
        return QStringLiteral("the door is walled in: %1 in the way, and only %2")
            .arg(plural(s.way.walls, "wall", "walls"),
                 plural(s.way.grenades, "grenade", "grenades"));
    case Solution::LastLife: return QStringLiteral("every way to a door costs the last life");
    case Solution::WalledInOrLastLife:
        return QStringLiteral("every way to a door is walled in or costs the last life");
    case Solution::NoReason:
    case Solution::StateLimit:
    case Solution::MemoryLimit:
    case Solution::Stopped: break;
    }
    return {};
}

// What the route picks up, by what the tile table says the tiles give, and steps on.
QStringList steppedOnto(const Solution &s)
{
    // The steps onto the tiles that enter so, of this gain where they are pick-ups.
    const auto steps = [&s](Entering entering, Gain gain) {
        // Several tiles may share one gain, so their counts are summed. DescribeRoute fills
        // steppedOn by tile kind and this reads it by the table's code, so both must keep the same
        // numbering.
        int n = 0;
        for (const Tile &tile : TileTable) {
            if (tile.entering == entering && tile.gain == gain)
                n += s.steppedOn[size_t(tile.code)];
        }
        return n;
    };
    struct Item
    {
        Gain gain;
        const char *one, *many;
    };
    // The order here is the order in the line. A gain missing from this list is never told, even
    // if the route picked it up.
    constexpr Item items[] = {{Gain::Pistol, "pistol", "pistols"},
                              {Gain::Ammo, "ammo", "ammo"},
                              {Gain::Grenades, "grenade", "grenades"},
                              {Gain::Health, "health", "health"},
                              {Gain::Lives, "life", "lives"},
                              {Gain::Magic, "magic", "magic"}};
    QStringList taken;
    for (const Item &item : items) {
        // Counts tiles, not what they give: two health tiles are told as 2, however much health
        // each adds. A count of 0 adds nothing.
        if (const int n = steps(Entering::PickUp, item.gain))
            taken << plural(n, item.one, item.many);
    }
    QStringList parts;
    if (!taken.isEmpty())
        parts << QStringLiteral("picks up %1").arg(taken.join(QStringLiteral(", ")));
    if (const int traps = steps(Entering::Trap, Gain::None))
        parts << QStringLiteral("steps on %1").arg(plural(traps, "trap", "traps"));
    // Shots and throws share one part, while pick-ups and traps get one each; a part with nothing
    // to tell is left out, so the list may be empty.
    QStringList used;
    if (s.shots > 0)
        used << QStringLiteral("fires %1").arg(plural(s.shots, "bullet", "bullets"));
    if (s.throws > 0)
        used << QStringLiteral("throws %1").arg(plural(s.throws, "grenade", "grenades"));
    if (!used.isEmpty())
        parts << used.join(QStringLiteral(", "));
    return parts;
}

} // namespace

QList<std::pair<Verdict, QString>> SolutionParts(const Solution &s)
{
    // An undecided level is only a warning, since it may still be winnable; one that cannot be won
    // is a failure. Both return a single part, as there is no route to tell of.
    if (s.outcome == Solution::NotDecided)
        return {{Verdict::Warning, notDecided(s)}};
    if (s.outcome == Solution::CannotBeWon)
        return {{Verdict::Failed, QStringLiteral("cannot be won: %1").arg(whyNot(s))}};
    QStringList route;
    for (const Action a : s.route)
        route << QLatin1String(ActionName(a));
    // The route comes first, with its length and the action names separated by spaces; what it did
    // and what is left at the door follow.
    QList<std::pair<Verdict, QString>> parts{
        {Verdict::Ok, QStringLiteral("won in %1: %2")
                          .arg(plural(int(s.route.size()), "action", "actions"),
                               route.join(QLatin1Char(' ')))}};
    for (const QString &part : steppedOnto(s))
        parts.append({Verdict::Ok, part});
    parts.append({Verdict::Ok, QStringLiteral("at the door health %1, %2")
                                   .arg(s.health)
                                   .arg(plural(s.lives, "life", "lives"))});
    // The level is won all the same and the route is a shortest one, so this is a warning. Solve
    // sets s.limit for a won level only in this case.
    if (s.choiceCutShort)
        parts.append({Verdict::Warning,
                      QStringLiteral("the limit of %1 states came before every way as short was "
                                     "compared: another may keep more lives or health")
                          .arg(s.limit)});
    return parts;
}

} // namespace glimbo::check
