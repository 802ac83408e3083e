#pragma once

#include <QString>

#include <functional>

namespace glimbo {

// Everything that stops the game to tell or ask the user something goes through here, so that
// tests can answer without a window waiting for a click. The boxes belong to the main window.
class Prompter
{
    Q_DISABLE_COPY(Prompter)
public:
    enum class ReplaceAnswer { Yes, YesToAll, No, Cancel };
    enum class CloseAnswer { Save, DontSave, Cancel };

    Prompter() = default;
    virtual ~Prompter() = default;
    // A message box with an OK button and no icon.
    virtual void message(const QString &title, const QString &text) = 0;
    // Asks before a copy replaces a file of the same name.
    virtual ReplaceAnswer askReplace(const QString &fileName) = 0;
    // Asks, as the main window is closed with a painted level not saved, whether to save it.
    virtual CloseAnswer askSaveBeforeClosing() = 0;
    // Runs `work`, which may take a while and touches nothing of the game's, to its end; a
    // window says `text` meanwhile and keeps the game's windows answering. Here: at once.
    virtual void whileBusy(const QString &text, const std::function<void()> &work)
    {
        Q_UNUSED(text);
        work();
    }
};

} // namespace glimbo
