/*
 * Asks the player through modal message boxes over the owner window and turns the button clicked
 * into an answer value. Long work goes to a thread of its own while a nested event loop keeps the
 * windows painting. During that loop an application-wide event filter drops input, and a progress
 * window appears if the work outlasts a short delay. The work runs off the GUI thread, so it must
 * not touch widgets.
 */
#include "qtprompter.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

namespace glimbo {

void QtPrompter::message(const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, m_owner);
    // Otherwise Qt guesses the format, and a text that looks like markup would lose its tags.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

namespace {

// Drops what the player does while the game waits: a press would start another command inside
// the one that is waiting, and a close would end the game under it.
class InputDropper : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            // True ends the delivery here, before the watched object sees the event.
            return true;
        case QEvent::Close:
            if (watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow()) {
                // Dropping the event is not enough: a close event starts out accepted, and Qt
                // closes the window unless it is ignored.
                event->ignore();
                return true;
            }
            return false;
        default:
            return false;
        }
    }
};

// A window that only says what the game is doing; it has nothing to press and can't be closed.
class BusyWindow : public QDialog
{
public:
    BusyWindow(const QString &text, QWidget *owner) : QDialog(owner)
    {
        setWindowTitle(QApplication::applicationName());
        // CustomizeWindowHint turns off the default title bar buttons, so only the title is asked
        // for.
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        auto *layout = new QVBoxLayout(this);
        auto *label = new QLabel(text, this);
        label->setTextFormat(Qt::PlainText);
        layout->addWidget(label);
        auto *bar = new QProgressBar(this);
        // An empty range makes the bar show activity without a percentage, as the work reports no
        // progress.
        bar->setRange(0, 0);
        layout->addWidget(bar);
    }
    // QDialog sends Escape and closing through reject, whose default would hide the window.
    void reject() override {}
};

// What takes no longer than this is waited for without a window flashing up.
constexpr int BusyWindowDelayMs = 400;

} // namespace

void QtPrompter::whileBusy(const QString &text, const std::function<void()> &work)
{
    InputDropper dropper;
    qApp->installEventFilter(&dropper);
    BusyWindow window(text, m_owner);
    QEventLoop loop;
    std::unique_ptr<QThread> thread(QThread::create(work));
    // Connected before the start, so the end can't be missed. The signal comes from the other
    // thread and is queued, so even work that ends before exec is entered still quits the loop.
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
    // The window is the timer's context: work of 100 ms ends the loop and destroys the window, and
    // the pending show goes with it.
    QTimer::singleShot(BusyWindowDelayMs, &window, &QWidget::show);
    thread->start();
    loop.exec();
    // The signal is emitted while the thread is still winding down; it must have ended before its
    // QThread is destroyed.
    thread->wait();
    qApp->removeEventFilter(&dropper);
}

Prompter::ReplaceAnswer QtPrompter::askReplace(const QString &fileName)
{
    QMessageBox box(QMessageBox::Question,
                    QCoreApplication::translate("glimbo::QtPrompter", "Confirm File Replace"),
                    QCoreApplication::translate("glimbo::QtPrompter",
                                                "This folder already contains a file named "
                                                "'%1'.\n\n"
                                                "Would you like to replace the existing file?")
                        .arg(fileName),
                    QMessageBox::NoButton, m_owner);
    box.setTextFormat(Qt::PlainText);
    QPushButton *yes = box.addButton(
        QCoreApplication::translate("glimbo::QtPrompter", "&Yes"), QMessageBox::YesRole);
    // Both yes buttons share a role, so the answer is told by comparing button pointers.
    QPushButton *yesAll = box.addButton(
        QCoreApplication::translate("glimbo::QtPrompter", "Yes to &All"), QMessageBox::YesRole);
    QPushButton *no = box.addButton(
        QCoreApplication::translate("glimbo::QtPrompter", "&No"), QMessageBox::NoRole);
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
    // Escape and closing the box count as the escape button, so they end here too.
    return ReplaceAnswer::Cancel;
}

Prompter::CloseAnswer QtPrompter::askSaveBeforeClosing()
{
    QMessageBox box(QMessageBox::Question,
                    QCoreApplication::translate("glimbo::MainWindow", "Glimbo like Game"),
                    QCoreApplication::translate("glimbo::QtPrompter",
                                                "Save the level before closing?"),
                    QMessageBox::NoButton, m_owner);
    box.setTextFormat(Qt::PlainText);
    // Spelled out: the platform's own names for these buttons vary ("Discard", "Close
    // without Saving").
    QPushButton *save = box.addButton(QCoreApplication::translate("glimbo::QtPrompter", "&Save"),
                                      QMessageBox::AcceptRole);
    QPushButton *dontSave = box.addButton(
        QCoreApplication::translate("glimbo::QtPrompter", "Do&n't Save"),
        QMessageBox::DestructiveRole);
    QPushButton *cancel = box.addButton(QCoreApplication::translate("glimbo::QtPrompter", "Cancel"),
                                        QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save)
        return CloseAnswer::Save;
    if (box.clickedButton() == dontSave)
        return CloseAnswer::DontSave;
    // Anything but the two buttons above is Cancel, Escape included.
    return CloseAnswer::Cancel;
}

} // namespace glimbo
