#include "headlessplay.h"

#include <QCoreApplication>

#include <cmath>

namespace glimbo::check {

namespace {

// A flight crosses at most the board's length before the edge ends it; past this many ticks
// something has gone round in a circle, and the play stops it rather than hang.
constexpr int FlightTicksAtMost = 4 * Board::Cells;

Key keyOf(Action a)
{
    return KeyOf(a).key;
}

// Rounds to the nearest whole number, halves away from zero: 2.5 becomes 3, -2.5 becomes -3.
qint32 whole(double v)
{
    return qint32(std::llround(v));
}

} // namespace

const char *ActionName(Action a)
{
    return KeyOf(a).route;
}

// The wiring is the game's own; only the hooks that would load a level note what happened.
HeadlessPlay::HeadlessPlay(bool keepPlayingDead)
    : m_keepPlayingDead(keepPlayingDead),
      m_rules(PlayHooks{[this] { m_lastLife = true; }, [this] { m_door = true; }, {}, nullptr}),
      m_board(m_rules.board()), m_counters(m_rules.counters()), m_state(m_rules.state()),
      m_sounds(m_rules.sounds()), m_flights(m_rules.flights()), m_moves(m_rules.moves()),
      m_level(m_board)
{
    // Without an event dispatcher a timer never starts, and no bullet or grenade would fly.
    if (!QCoreApplication::instance())
        qFatal("playing a level by program needs a QCoreApplication");
    m_sounds.setSlots();
    for (int n = 1; n <= Board::Cells; ++n)
        m_shown.cells[n - 1] = m_board.CellImage(n);
    m_shown.pic1 = m_board.Pic1();
    QObject::connect(&m_board, &Board::cellChanged, &m_board,
                     [this](int n) { m_shown.cells[n - 1] = m_board.CellImage(n); });
    QObject::connect(&m_board, &Board::facingChanged, &m_board,
                     [this] { m_shown.pic1 = m_board.Pic1(); });
    QObject::connect(&m_counters, &StatusCounters::pistolChanged, &m_counters,
                     [this](bool ticked) { m_shown.pistol = ticked; });
    QObject::connect(&m_counters, &StatusCounters::counterChanged, &m_counters,
                     [this](int c, const QString &text) {
                         const qint32 v = whole(text.toDouble());
                         switch (c) {
                         case StatusCounters::Health: m_shown.health = v; break;
                         case StatusCounters::Ammo: m_shown.ammo = v; break;
                         case StatusCounters::Lives: m_shown.lives = v; break;
                         case StatusCounters::Grenades: m_shown.grenades = v; break;
                         case StatusCounters::Magic: m_shown.magic = v; break;
                         }
                     });
    const auto counter = [this](StatusCounters::Counter c) { return whole(m_counters.value(c)); };
    m_shown.health = counter(StatusCounters::Health);
    m_shown.ammo = counter(StatusCounters::Ammo);
    m_shown.lives = counter(StatusCounters::Lives);
    m_shown.grenades = counter(StatusCounters::Grenades);
    m_shown.magic = counter(StatusCounters::Magic);
}

LevelLoad HeadlessPlay::start(const LevelRead &level)
{
    m_state.ResetGame();
    LevelRead cells = level;
    // A border line that is present stays present but is emptied, in the copy, so the caller's
    // level keeps its own.
    if (cells.borderLine)
        cells.borderLine = QByteArray();
    const LevelLoad loaded = m_level.apply(cells);
    m_moves.focusTick();
    // Cleared last, so that nothing the reset or the loading raised passes for an event of play.
    m_door = m_lastLife = false;
    return loaded;
}

void HeadlessPlay::flyToTheEnd(QTimer &timer, void (Flights::*tick)())
{
    // The timer serves as the sign that something is still flying; its timeout is never waited
    // for. The bound is 4 * 288 = 1152 ticks, and the stop below ends a flight that reached it.
    for (int ticks = 0; timer.isActive() && ticks < FlightTicksAtMost; ++ticks)
        (m_flights.*tick)();
    timer.stop();
}

HeadlessPlay::Result HeadlessPlay::act(Action a)
{
    m_door = m_lastLife = false;
    m_moves.keyDown(m_board.focusedCell(), keyOf(a));
    flyToTheEnd(m_rules.timerBullet(), &Flights::bulletTick);
    flyToTheEnd(m_rules.timerGrenade(), &Flights::grenadeTick);
    // A player waits longer than the focus timer's 100 ms between two keys.
    m_moves.focusTick();
    if (m_door)
        return Result::Door;
    if (m_lastLife && !m_keepPlayingDead)
        return Result::LastLife;
    return Result::Played;
}

PlayPosition HeadlessPlay::position() const
{
    PlayPosition p = m_shown;
    p.focus = m_board.focusedCell();
    const bool onPlayer =
        Board::onBoard(p.focus) && MoveDirectionOf(m_board.CellImage(p.focus)) >= 0;
    p.shotDir = onPlayer ? -1 : m_flights.shotDir();
    return p;
}

void HeadlessPlay::setPosition(const PlayPosition &p)
{
    forEachDifference(m_shown.cells, p.cells,
                      [&](int i) { m_board.SetCellImage(i + 1, p.cells[i]); });
    m_board.SetFacing(MoveDirectionOf(p.pic1));
    m_board.FocusCell(p.focus);
    if (p.shotDir >= 0)
        m_flights.restoreShotDir(p.shotDir);
    if (p.pistol != m_shown.pistol)
        p.pistol ? m_counters.givePistol() : m_counters.takePistol();
    // Only what differs is written: each write of health or lives runs its rule.
    const auto put = [this](StatusCounters::Counter c, qint32 shown, qint32 v) {
        if (shown != v)
            m_counters.setValue(c, v);
    };
    put(StatusCounters::Health, m_shown.health, p.health);
    put(StatusCounters::Lives, m_shown.lives, p.lives);
    put(StatusCounters::Ammo, m_shown.ammo, p.ammo);
    put(StatusCounters::Grenades, m_shown.grenades, p.grenades);
    put(StatusCounters::Magic, m_shown.magic, p.magic);
    m_door = m_lastLife = false;
}

} // namespace glimbo::check
