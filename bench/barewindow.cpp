// An empty window of the game's size and title: what any Qt Widgets program pays to show a
// window here. scripts/measure-startup compares the game against it.
//
// With "--tick MS" it also runs an empty timer of that interval: the least a program woken as
// often as the game's focus timer can cost while it idles.
#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Glimbo like Game"));
    window.setFixedSize(793, 569);
    window.show();

    QTimer tick;
    const QStringList args = QCoreApplication::arguments();
    if (const qsizetype i = args.indexOf(QStringLiteral("--tick")); i > 0 && i + 1 < args.size()) {
        QObject::connect(&tick, &QTimer::timeout, [] {});
        tick.start(args.at(i + 1).toInt());
    }
    return app.exec();
}
