#pragma once

// The main window with every seam scripted, and its controls found by their layout names.
#include "mainwindow.h"
#include "modalrunner.h"
#include "testsupport.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QThread>

#include <functional>
#include <memory>

namespace glimbo::test {

// The window's controls by their layout names.
template <typename T>
T *child(const QObject &parent, const QString &name)
{
    T *c = parent.findChild<T *>(name);
    if (!c)
        qFatal("no %s named %s", T::staticMetaObject.className(), qPrintable(name));
    return c;
}
template <typename T>
T *child(const QObject &parent, const char *name)
{
    return child<T>(parent, QString::fromLatin1(name));
}

// Plays the user's part in the help, cheat and guide windows.
class ScriptedModals : public ModalRunner
{
public:
    int runModal(QDialog &dialog) override
    {
        ++modalCount;
        const int result = onModal(dialog);
        dialog.done(result);
        return result;
    }
    std::function<int(QDialog &)> onModal = [](QDialog &) { return int(QDialog::Rejected); };
    int modalCount = 0;
};

// The main window with the seams every test scripts (ScriptedSeams), and the help, cheat and
// guide windows played by the test too.
struct WindowFixture : ScriptedSeams
{
    ScriptedModals modals;
    std::unique_ptr<MainWindow> window;

    MainWindow &make()
    {
        auto seams = scripted<WindowSeams>();
        seams.modals = &modals;
        seams.pause = pauseSeam();
        window = std::make_unique<MainWindow>(seams);
        return *window;
    }
};

// Waits for a moment `ms` past a whole second of the monotonic clock. A coarse Qt timer started
// then would round its expiry down to the whole second, up to 5 % of its interval early.
inline void waitForSecondFraction(int ms)
{
    QElapsedTimer clock;
    for (clock.start(); clock.msecsSinceReference() % 1000 != ms; clock.start())
        QThread::usleep(200);
}

} // namespace glimbo::test
