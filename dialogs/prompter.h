#pragma once

#include <QString>

class QDialog;
class QWidget;

namespace glimbo {

// Everything that stops the game to ask or tell the user something goes through here, so that
// tests can answer without a window waiting for a click.
class Prompter
{
public:
    enum class ReplaceAnswer { Yes, YesToAll, No, Cancel };

    virtual ~Prompter() = default;
    // A message box with an OK button and no icon.
    virtual void message(QWidget *parent, const QString &title, const QString &text) = 0;
    // Asks before a copy replaces a file of the same name.
    virtual ReplaceAnswer askReplace(QWidget *parent, const QString &fileName) = 0;
    // Shows a dialog modally and returns its result code.
    virtual int runModal(QDialog &dialog) = 0;
};

class QtPrompter : public Prompter
{
public:
    void message(QWidget *parent, const QString &title, const QString &text) override;
    ReplaceAnswer askReplace(QWidget *parent, const QString &fileName) override;
    int runModal(QDialog &dialog) override;
};

} // namespace glimbo
