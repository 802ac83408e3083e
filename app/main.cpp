#include "mainwindow.h"
#include "splashwindow.h"

#include <QApplication>
#include <QIcon>
#include <QStyleFactory>

#include <memory>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("glimbo"));
    QApplication::setApplicationDisplayName(QStringLiteral("Glimbo like Game"));
    QApplication::setDesktopFileName(QStringLiteral("io.github.glimbo.Glimbo"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    std::unique_ptr<glimbo::MainWindow> mainWindow;
    auto *splash = new glimbo::SplashWindow;
    QObject::connect(splash, &glimbo::SplashWindow::closed, [&mainWindow] {
        // Not before: the frameless splash shows no icon, and drawing the SVG at every icon
        // size held up its first appearance by several milliseconds.
        QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/glimbo.svg")));
        mainWindow = std::make_unique<glimbo::MainWindow>();
        mainWindow->show();
    });
    splash->show();
    return app.exec();
}
