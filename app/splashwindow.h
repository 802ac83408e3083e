#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QTimer;

namespace glimbo {

// The start-up banner. It closes on "Close" or when its timer first ticks.
class SplashWindow : public QWidget
{
    Q_OBJECT
public:
    static const char *const Banner[12];
    static QString bannerText();

    explicit SplashWindow(QWidget *parent = nullptr);

    QLabel *Label1 = nullptr;
    QPushButton *Command1 = nullptr;
    QTimer *Timer1 = nullptr;

    void tick(); // what the timer does when it fires

signals:
    void closed(); // the splash is gone: time for the main window

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void closeSplash();
    bool m_done = false;
};

} // namespace glimbo
