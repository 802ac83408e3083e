#pragma once

#include <QString>

class QTimer;
class QWidget;

namespace glimbo {

class Board;
class FileChoosers;
class LevelFile;
class Prompter;
class StatusCounters;

// The editor's Save, Load and border picture ("...") commands.
class EditorCommands
{
public:
    EditorCommands(Board &board, StatusCounters &counters, LevelFile &levelFile,
                   FileChoosers &choosers, QTimer &timer1, Prompter &prompter);
    void setOwner(QWidget *owner) { m_owner = owner; }

    void save();
    void load();
    void chooseBorder();

private:
    Board &m_board;
    StatusCounters &m_counters;
    LevelFile &m_levelFile;
    FileChoosers &m_choosers;
    QTimer &m_timer1;
    Prompter &m_prompter;
    QWidget *m_owner = nullptr;
};

} // namespace glimbo
