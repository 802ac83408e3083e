#include "solvercases.h"

#include "testsupport.h"

namespace glimbo::test {

namespace {

// xorshift32: the same numbers on every compiler and library, unlike <random>'s distributions.
class Draws
{
public:
    explicit Draws(quint32 seed) : m_x(seed * 2654435761u + 1) {}
    quint32 next()
    {
        m_x ^= m_x << 13;
        m_x ^= m_x >> 17;
        m_x ^= m_x << 5;
        return m_x;
    }
    int below(int n) { return int(next() % quint32(n)); }
    bool chance(int percent) { return below(100) < percent; }

private:
    quint32 m_x;
};

// A board of walls with an open rectangle of w x h cells from (1, 1), drawn row by row.
struct Sketch
{
    QStringList rows;
    int w, h;
    Sketch(int width, int height) : w(width), h(height)
    {
        for (int r = 0; r < 16; ++r)
            rows << QString(18, QLatin1Char('#'));
        for (int r = 1; r <= h; ++r)
            for (int c = 1; c <= w; ++c)
                rows[r][c] = QLatin1Char('.');
    }
    QChar &at(int c, int r) { return rows[r][c]; }
    // A cell of the rectangle that is still open.
    std::pair<int, int> open(Draws &d)
    {
        for (int tries = 0; tries < 500; ++tries) {
            const int c = 1 + d.below(w), r = 1 + d.below(h);
            if (at(c, r) == QLatin1Char('.'))
                return {c, r};
        }
        return {1, 1};
    }
    void put(Draws &d, char what, int count)
    {
        for (int i = 0; i < count; ++i) {
            const auto [c, r] = open(d);
            at(c, r) = QLatin1Char(what);
        }
    }
    // A door in the wall round the rectangle, on the board's top edge or its left one, where
    // the game shows it as a door of that edge.
    // Mostly beside a cell that is not wall, so that some way may lead there.
    void door(Draws &d)
    {
        for (int tries = 0; tries < 40; ++tries) {
            const bool top = d.chance(50);
            const int c = top ? 1 + d.below(w) : 0, r = top ? 0 : 1 + d.below(h);
            const QChar inside = top ? at(c, 1) : at(1, r);
            if (inside != QLatin1Char('#') || tries == 39 || d.chance(10)) {
                at(c, r) = QLatin1Char('D');
                return;
            }
        }
    }
    void scatter(Draws &d, int percent, const char *kinds)
    {
        const int n = int(qstrlen(kinds));
        for (int r = 1; r <= h; ++r)
            for (int c = 1; c <= w; ++c)
                if (at(c, r) == QLatin1Char('.') && d.chance(percent))
                    at(c, r) = QLatin1Char(kinds[d.below(n)]);
    }
};

Sketch room(Draws &d)
{
    Sketch s(3 + d.below(6), 2 + d.below(4));
    s.scatter(d, 18, "#");
    s.scatter(d, 10, "aptghlmt");
    s.put(d, 'P', 1);
    s.door(d);
    return s;
}

Sketch skullField(Draws &d)
{
    // From one end to the other, over skulls, with burgers and hearts among them.
    Sketch s(5 + d.below(12), 1 + d.below(3));
    s.scatter(d, 55 + d.below(45), "t");
    s.scatter(d, 6, "hl");
    if (d.chance(30))
        s.put(d, 'p', 1), s.put(d, 'a', 1);
    s.at(1, 1 + d.below(s.h)) = QLatin1Char('P');
    s.at(s.w, 0) = QLatin1Char('D');
    return s;
}

Sketch corridor(Draws &d)
{
    // A walk carved through walls, with what lies along it.
    Sketch s(4 + d.below(9), 2 + d.below(4));
    for (int r = 1; r <= s.h; ++r)
        for (int c = 1; c <= s.w; ++c)
            s.at(c, r) = QLatin1Char('#');
    int c = 1 + d.below(s.w), r = 1 + d.below(s.h);
    for (int step = 0; step < s.w * s.h; ++step) {
        s.at(c, r) = QLatin1Char('.');
        const int dir = d.below(4);
        c = std::clamp(c + (dir == 0 ? -1 : dir == 1 ? 1 : 0), 1, s.w);
        r = std::clamp(r + (dir == 2 ? -1 : dir == 3 ? 1 : 0), 1, s.h);
    }
    s.scatter(d, 12, "tgahlp");
    s.put(d, 'P', 1);
    s.door(d);
    return s;
}

Sketch grenadeMaze(Draws &d)
{
    // Rooms split by walls that only grenades open, the grenades in the rooms.
    Sketch s(5 + d.below(7), 2 + d.below(3));
    for (int c = 2 + d.below(2); c < s.w; c += 2 + d.below(3))
        for (int r = 1; r <= s.h; ++r)
            s.at(c, r) = QLatin1Char('#');
    s.put(d, 'g', 1 + d.below(4));
    s.scatter(d, 5, "tm");
    s.put(d, 'P', 1);
    s.door(d);
    return s;
}

Sketch openBoard(Draws &d)
{
    Sketch s(6 + d.below(9), 3 + d.below(6));
    s.scatter(d, 5, "#tmh");
    s.put(d, 'P', 1);
    s.door(d);
    return s;
}

Sketch twoFigures(Draws &d)
{
    Sketch s(3 + d.below(5), 2 + d.below(3));
    s.scatter(d, 15, "#");
    s.scatter(d, 8, "aptg");
    if (d.chance(60))
        s.put(d, 'p', 1), s.put(d, 'a', 1);
    s.put(d, 'P', 2);
    s.door(d);
    return s;
}

} // namespace

QList<SolverCase> SolverCases(int count)
{
    using Maker = Sketch (*)(Draws &);
    const std::pair<const char *, Maker> kinds[] = {
        {"room", room},       {"skulls", skullField}, {"corridor", corridor},
        {"grenades", grenadeMaze}, {"open", openBoard},  {"two", twoFigures}};
    QList<SolverCase> cases;
    for (int n = 1; n <= count; ++n) {
        Draws d{quint32(n)};
        const auto &[kind, make] = kinds[(n - 1) % std::size(kinds)];
        cases << SolverCase{n, QString::fromLatin1(kind), make(d).rows};
    }
    return cases;
}

QByteArray CaseLevel(const SolverCase &c)
{
    return drawnLevel(c.rows, QLatin1Char('#'));
}

QString AnswerOf(const check::Solution &s)
{
    using S = check::Solution;
    switch (s.outcome) {
    case S::Won:
        return QStringLiteral("won %1 %2 %3").arg(s.route.size()).arg(s.lives).arg(s.health);
    case S::NotDecided:
        return QStringLiteral("undecided");
    case S::CannotBeWon:
        break;
    }
    const char *why = "";
    switch (s.reason) {
    case S::NoReason:
    case S::StateLimit:
    case S::MemoryLimit:
    case S::Stopped: why = "none"; break;
    case S::DoesNotLoad: why = "unloadable"; break;
    case S::NoDoor: why = "no-door"; break;
    case S::PlayerWalledIn: why = "player-walled-in"; break;
    case S::DoorWalledIn: why = "door-walled-in"; break;
    case S::LastLife: why = "last-life"; break;
    case S::WalledInOrLastLife: why = "walled-in-or-last-life"; break;
    }
    return QStringLiteral("lost ") + QLatin1String(why);
}

} // namespace glimbo::test
