#pragma once

#include <functional>

class QTimer;

namespace glimbo {

// Timer1's interval: ten times a second the keyboard focus goes back to the player's cell.
inline constexpr int FocusTickMs = 100;

// Timer1 and its rule. While it runs, every tick hands the keyboard focus back to the player's
// cell. A window or dialog in front of the board stops it while it is open, so that the focus
// stays there; a level change stops it until the next level has loaded; the message window
// starts it when it goes.
class FocusKeeper
{
public:
    // keepFocus is what a tick does. The timer's interval is its owner's to set (FocusTickMs).
    FocusKeeper(QTimer &timer1, std::function<void()> keepFocus);

    bool running() const;
    void start();
    void stop();

    // While typing says that someone types in a text field, ticks leave the focus there.
    void setTyping(std::function<bool()> typing) { m_typing = std::move(typing); }
    // What a tick of Timer1 does.
    void tick();

    // Timer1 stopped for as long as the hold lives, and running again when it ends.
    class [[nodiscard]] Hold
    {
    public:
        Hold(Hold &&other) noexcept;
        Hold(const Hold &) = delete;
        Hold &operator=(const Hold &) = delete;
        ~Hold();

    private:
        friend class FocusKeeper;
        explicit Hold(FocusKeeper *keeper);
        FocusKeeper *m_keeper;
    };

    // The help and cheat windows and the file dialogs: Timer1 runs again when the hold ends,
    // however the window was closed.
    Hold hold();

private:
    QTimer &m_timer;
    std::function<void()> m_keepFocus;
    std::function<bool()> m_typing;
};

} // namespace glimbo
