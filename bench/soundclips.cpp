// Plays the game's clips through the game's own sound path (SoundEffects and the sound module
// beside the game), the way the game does: a clip, then perhaps the 100 ms pause of a hit.
// Prints the moment of every call, on the monotonic clock, for bench/soundbench.py to find in
// the recording of the sink.
//
//   soundclips GAME_DIR COUNT SPACING_MS PAUSE_EVERY
//
// Clips go round 101..110; after every PAUSE_EVERY-th clip (0: never) the event thread sleeps
// 100 ms, as after a hit.
#include "pluginsoundoutput.h"
#include "soundeffects.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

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
    if (argc != 5) {
        std::fprintf(stderr, "usage: soundclips GAME_DIR COUNT SPACING_MS PAUSE_EVERY\n");
        return 2;
    }
    glimbo::PluginSoundOutput output(QString::fromLocal8Bit(argv[1]));
    glimbo::SoundEffects sounds(output);
    sounds.setSlots();
    const int count = std::atoi(argv[2]);
    const int pauseEvery = std::atoi(argv[4]);

    int played = 0;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(std::atoi(argv[3]));
    QObject::connect(&timer, &QTimer::timeout, &timer, [&] {
        if (played == count) {
            timer.stop();
            // Time for the last clip to sound before the stream goes.
            QTimer::singleShot(1500, &app, &QCoreApplication::quit);
            return;
        }
        const int clip = 101 + played % 10;
        const double at = monotonicSeconds();
        sounds.PlaySoundEffect(glimbo::Clip(clip));
        std::printf("play %d %.6f %.3f\n", clip, at, 1000 * (monotonicSeconds() - at));
        std::fflush(stdout);
        ++played;
        if (pauseEvery > 0 && played % pauseEvery == 0)
            QThread::msleep(100);
    });
    timer.start();
    return app.exec();
}
