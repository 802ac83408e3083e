#pragma once

#include <QtGlobal>

class QDialog;

namespace glimbo {

// Shows the game's own modal windows (help, cheat, the guide); tests play the user's part.
class ModalRunner
{
    Q_DISABLE_COPY(ModalRunner)
public:
    ModalRunner() = default;
    virtual ~ModalRunner() = default;
    // Shows the dialog modally and returns its result code.
    virtual int runModal(QDialog &dialog) = 0;
};

class QtModalRunner : public ModalRunner
{
public:
    int runModal(QDialog &dialog) override;
};

} // namespace glimbo
