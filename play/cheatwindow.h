#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace glimbo {

class StatusCounters;

// Applies a cheat code typed by the player. The comparison is exact: case and spaces count.
// Returns whether a code matched.
bool ApplyCheatCode(const QString &code, StatusCounters &counters);

// The code entry window. OK applies the code and closes; the close box applies nothing.
class CheatWindow : public QDialog
{
    Q_OBJECT
public:
    explicit CheatWindow(QWidget *parent = nullptr);

    QLineEdit *Text1 = nullptr;
    QPushButton *Command1 = nullptr;

signals:
    // OK was clicked with this text.
    void codeEntered(const QString &code);
};

} // namespace glimbo
