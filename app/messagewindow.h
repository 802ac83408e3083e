#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QTimer;

namespace glimbo {

class CentreOverOwner;

// A bare strip that shows a short message and goes away by itself after two seconds.
class MessageWindow : public QWidget
{
    Q_OBJECT
public:
    // closedHook runs when the strip has gone (it starts the main window's focus timer).
    explicit MessageWindow(std::function<void()> closedHook, QWidget *parent = nullptr);

    QLabel *lblText = nullptr;
    QTimer *Timer1 = nullptr;

    // Shows the text, centred over the given window (the screen if none).
    void showText(const QString &text, QWidget *over = nullptr);
    void tick(); // what the timer does when it fires

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::function<void()> m_closedHook;
    CentreOverOwner *m_centring = nullptr; // made at the first showing for a window
};

} // namespace glimbo
