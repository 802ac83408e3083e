/*
 * Shows modal message boxes and turns the button clicked into the answer the caller works with.
 * Each call builds its box on the stack with m_owner as parent and returns only once the box is
 * closed. The questions compare clickedButton() with the buttons they added, and whatever matches
 * none counts as Cancel.
 */
#include "qtprompter.h"

#include <QMessageBox>
#include <QPushButton>

namespace glimbo {

void QtPrompter::message(const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, m_owner);
    // By default the box guesses the format, and text that looks like HTML would lose its tags.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

Prompter::ReplaceAnswer QtPrompter::askReplace(const QString &fileName)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm File Replace"),
                    QStringLiteral("This folder already contains a file named '%1'.\n\n"
                                   "Would you like to replace the existing file?")
                        .arg(fileName),
                    QMessageBox::NoButton, m_owner);
    box.setTextFormat(Qt::PlainText);
    // Yes and Yes to All share a role, so only the button pointers tell them apart; the box owns
    // the buttons, so they are compared while it exists.
    QPushButton *yes = box.addButton(QStringLiteral("&Yes"), QMessageBox::YesRole);
    QPushButton *yesAll = box.addButton(QStringLiteral("Yes to &All"), QMessageBox::YesRole);
    QPushButton *no = box.addButton(QStringLiteral("&No"), QMessageBox::NoRole);
    QPushButton *cancel = box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(yes);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == yes)
        return ReplaceAnswer::Yes;
    if (box.clickedButton() == yesAll)
        return ReplaceAnswer::YesToAll;
    if (box.clickedButton() == no)
        return ReplaceAnswer::No;
    return ReplaceAnswer::Cancel;
}

Prompter::CloseAnswer QtPrompter::askSaveBeforeClosing()
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Glimbo like Game"),
                    QStringLiteral("Save the level before closing?"), QMessageBox::NoButton,
                    m_owner);
    box.setTextFormat(Qt::PlainText);
    // Spelled out: the platform's own names for these buttons vary ("Discard", "Close
    // without Saving").
    QPushButton *save = box.addButton(QStringLiteral("&Save"), QMessageBox::AcceptRole);
    QPushButton *dontSave = box.addButton(QStringLiteral("Do&n't Save"),
                                          QMessageBox::DestructiveRole);
    QPushButton *cancel = box.addButton(QStringLiteral("Cancel"), QMessageBox::RejectRole);
    // Unless the focus is moved, Return saves, and Escape cancels: neither throws the level away.
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save)
        return CloseAnswer::Save;
    if (box.clickedButton() == dontSave)
        return CloseAnswer::DontSave;
    return CloseAnswer::Cancel;
}

} // namespace glimbo
