#pragma once

#include "prompter.h"

class QWidget;

namespace glimbo {

// The game's message boxes, in front of the main window.
class QtPrompter : public Prompter
{
public:
    explicit QtPrompter(QWidget *owner = nullptr) : m_owner(owner) {}
    void setOwner(QWidget *owner) { m_owner = owner; }

    void message(const QString &title, const QString &text) override;
    ReplaceAnswer askReplace(const QString &fileName) override;
    CloseAnswer askSaveBeforeClosing() override;
    // On a thread of its own, while the windows repaint and a small window says what is going
    // on; a click or a key meanwhile is dropped, so that nothing starts before it has ended.
    void whileBusy(const QString &text, const std::function<void()> &work) override;

private:
    QWidget *m_owner;
};

} // namespace glimbo
