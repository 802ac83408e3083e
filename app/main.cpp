#include "installfolders.h"
#include "mainwindow.h"
#include "splashwindow.h"
#include "translations.h"
#include "windowlook.h"

#include <QApplication>
#include <QStyleFactory>

#include <memory>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // No display name: Qt would append it to every window's caption ("Help — ...").
    QApplication::setApplicationName(QStringLiteral("glimbo"));
    QApplication::setDesktopFileName(QStringLiteral("io.github.glimbo.Glimbo"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Where the game's files are, found once from the executable: the translations first, in
    // the desktop's language from the first window on (the splash has texts too).
    const glimbo::InstallFolders folders =
        glimbo::FindInstallFolders(QCoreApplication::applicationDirPath());
    glimbo::InstallTranslations(glimbo::TranslationsFolder(folders.program));

    std::unique_ptr<glimbo::MainWindow> mainWindow;
    auto *splash = new glimbo::SplashWindow;
    // The splash is gone, with its window's memory, before the main window is built; for that
    // moment no window is open, and the program must not take that for its end.
    QObject::connect(splash, &glimbo::SplashWindow::closed,
                     [] { QApplication::setQuitOnLastWindowClosed(false); });
    QObject::connect(splash, &QObject::destroyed, [&mainWindow, &folders] {
        // The frameless splash shows no icon; the windows from now on do.
        QApplication::setWindowIcon(glimbo::look::gameIcon());
        // Every window of the game is set in the Liberation families, the message boxes and
        // file dialogs too, at the desktop's usual size; that spares loading a second sans face.
        // Set here, since a font set before the splash holds up its first appearance.
        QApplication::setFont(glimbo::look::font(glimbo::look::Sans, 9, false));
        glimbo::WindowSeams seams;
        seams.programFolder = folders.program;
        seams.moduleFolder = folders.modules;
        seams.playerFolder = glimbo::PlayerDataFolder();
        mainWindow = std::make_unique<glimbo::MainWindow>(seams);
        mainWindow->show();
        QApplication::setQuitOnLastWindowClosed(true);
    });
    splash->show();
    return app.exec();
}
