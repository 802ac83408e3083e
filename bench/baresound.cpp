// The yardstick for the game's sound: a bare Qt program that plays one clip file on the same
// back-end as the game, Qt Multimedia over the sound server, in one of Qt's two plain ways:
//
//   effect  QSoundEffect, Qt's class for short effects, loaded once and played again and again
//   sink    a new QAudioSink for every play, reading the clip's samples from a QBuffer, as
//           Qt's documentation shows it
//
// Prints the moment of every play on the monotonic clock, as soundclips does.
//
//   baresound effect|sink CLIP_FILE COUNT SPACING_MS
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>
#include <QtEndian>

#include <cstdio>
#include <ctime>
#include <memory>

namespace {
double monotonicSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// The samples and the format of a plain PCM WAVE file, without a check of its own: the clip
// files are the game's.
QByteArray samplesOf(const QByteArray &file, QAudioFormat &format)
{
    qsizetype at = 12;
    while (at + 8 <= file.size()) {
        const QByteArray id = file.mid(at, 4);
        const quint32 size = qFromLittleEndian<quint32>(file.constData() + at + 4);
        if (id == "fmt ") {
            format.setChannelCount(qFromLittleEndian<quint16>(file.constData() + at + 10));
            format.setSampleRate(int(qFromLittleEndian<quint32>(file.constData() + at + 12)));
            format.setSampleFormat(qFromLittleEndian<quint16>(file.constData() + at + 22) == 8
                                       ? QAudioFormat::UInt8
                                       : QAudioFormat::Int16);
        } else if (id == "data") {
            return file.mid(at + 8, size);
        }
        at += 8 + size + (size & 1);
    }
    return {};
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString mode = argc == 5 ? QString::fromLatin1(argv[1]) : QString();
    if (mode != QLatin1String("effect") && mode != QLatin1String("sink")) {
        std::fprintf(stderr, "usage: baresound effect|sink CLIP_FILE COUNT SPACING_MS\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[2]);
    QSoundEffect effect;
    QAudioFormat format;
    QByteArray samples;
    if (mode == QLatin1String("effect")) {
        effect.setSource(QUrl::fromLocalFile(path));
    } else {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return 1;
        samples = samplesOf(file.readAll(), format);
    }
    std::unique_ptr<QAudioSink> sink;
    QBuffer buffer(&samples);

    const int count = std::atoi(argv[3]);
    int played = 0;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(std::atoi(argv[4]));
    QObject::connect(&timer, &QTimer::timeout, &timer, [&] {
        if (mode == QLatin1String("effect") && !effect.isLoaded())
            return;
        if (played == count) {
            timer.stop();
            QTimer::singleShot(1500, &app, &QCoreApplication::quit);
            return;
        }
        const double at = monotonicSeconds();
        if (mode == QLatin1String("effect")) {
            effect.play();
        } else {
            if (sink)
                sink->stop();
            buffer.close();
            buffer.open(QIODevice::ReadOnly);
            sink = std::make_unique<QAudioSink>(QMediaDevices::defaultAudioOutput(), format);
            sink->start(&buffer);
        }
        std::printf("play 0 %.6f %.3f\n", at, 1000 * (monotonicSeconds() - at));
        std::fflush(stdout);
        ++played;
    });
    timer.start();
    return app.exec();
}
