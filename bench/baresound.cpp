// The yardstick for the game's sound: a bare Qt program that plays one clip file through Qt
// Multimedia's own class for short effects, loaded once, on the same back-end as the game.
// Prints the moment of every play() on the monotonic clock, as soundclips does.
//
//   baresound CLIP_FILE COUNT SPACING_MS
#include <QCoreApplication>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

#include <cstdio>
#include <ctime>

namespace {
double monotonicSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: baresound CLIP_FILE COUNT SPACING_MS\n");
        return 2;
    }
    QSoundEffect effect;
    effect.setSource(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1])));
    const int count = std::atoi(argv[2]);
    int played = 0;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(std::atoi(argv[3]));
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (!effect.isLoaded())
            return;
        if (played == count) {
            timer.stop();
            QTimer::singleShot(1500, &app, &QCoreApplication::quit);
            return;
        }
        const double at = monotonicSeconds();
        effect.play();
        std::printf("play 0 %.6f %.3f\n", at, 1000 * (monotonicSeconds() - at));
        std::fflush(stdout);
        ++played;
    });
    timer.start();
    return app.exec();
}
