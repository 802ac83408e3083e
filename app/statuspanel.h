#pragma once

#include <QGroupBox>

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace glimbo {

class PlayState;
class PressButton;
class StatusCounters;

// The "Game" frame: the five counters with their pictures, the pistol box, the status line
// and New Game. It shows the counters and the play state and tells of the New Game press.
class StatusPanel : public QGroupBox
{
    Q_OBJECT
public:
    StatusPanel(const StatusCounters &counters, const PlayState &state, QWidget *parent);

    PressButton *newGameButton() const { return m_command6; }

signals:
    void newGamePressed();

private:
    const StatusCounters &m_counters;
    QCheckBox *m_optPistol = nullptr;
    PressButton *m_command6 = nullptr;
};

} // namespace glimbo
