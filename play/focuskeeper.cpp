/*
 * Calls the focus callback on each timeout of the timer passed in, unless the typing check returns
 * true.
 */
#include "focuskeeper.h"

#include <QTimer>

namespace glimbo {

FocusKeeper::FocusKeeper(QTimer &timer1, std::function<void()> keepFocus)
    : m_timer(timer1), m_keepFocus(std::move(keepFocus))
{
    // The timer is the connection's context, so this object must outlive any timeout still to
    // come.
    QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { tick(); });
}

bool FocusKeeper::running() const
{
    return m_timer.isActive();
}

void FocusKeeper::start()
{
    m_timer.start();
}

void FocusKeeper::stop()
{
    m_timer.stop();
}

void FocusKeeper::tick()
{
    if (m_typing && m_typing())
        return;
    if (m_keepFocus)
        m_keepFocus();
}

FocusKeeper::Hold::Hold(FocusKeeper *keeper) : m_keeper(keeper)
{
    m_keeper->stop();
}

// The emptied hold restarts nothing; only the new one does.
FocusKeeper::Hold::Hold(Hold &&other) noexcept : m_keeper(std::exchange(other.m_keeper, nullptr))
{
}

FocusKeeper::Hold::~Hold()
{
    if (m_keeper)
        m_keeper->start();
}

FocusKeeper::Hold FocusKeeper::hold()
{
    return Hold(this);
}

} // namespace glimbo
