// Install Game Pack with a pack of 21 levels and their border picture: from the folder its
// maker shared, and from a zip of that folder, side by side. The zip is checked, unpacked
// into the program folder's file system and then installed as the folder is; it may cost at
// most twice the folder's time.
#include "archivemaker.h"
#include "testsupport.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QTest>

#include <algorithm>

using namespace glimbo;
using namespace glimbo::test;

namespace {

constexpr int Levels = 21;
constexpr int Rounds = 21;

QByteArray pngBytes()
{
    QImage picture(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(40 + x * 3, 90 + y * 2, (x * y) % 256));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

class BenchInstall : public QObject
{
    Q_OBJECT
private slots:
    void zipAgainstFolder();
};

void BenchInstall::zipAgainstFolder()
{
    ProgramFolder source;
    QList<ArchiveEntry> entries;
    QByteArray list;
    for (int k = 1; k <= Levels; ++k) {
        list += "Level " + QByteArray::number(k) + "\r\n";
        // Levels that differ, as a pack's do: the door further away from level to level.
        const QString row = QStringLiteral("..P").leftJustified(3 + k % 9, QLatin1Char('.'));
        entries << fileEntry("Forest/Level" + QByteArray::number(k) + ".lev",
                             drawnLevel({"", row + QLatin1Char('D')}, QLatin1Char('.'),
                                        "/home/maker/Forest/bricks.png"));
    }
    entries.prepend(fileEntry("Forest/Forest.pak", list));
    entries << fileEntry("Forest/bricks.png", pngBytes());
    for (const ArchiveEntry &e : entries)
        source.write(QString::fromUtf8(e.name), e.data);
    source.write(QStringLiteral("Forest.zip"), makeArchive(ArchiveKind::Zip, entries));
    const QString byFolder = source.file(QStringLiteral("Forest/Forest.pak"));
    const QString byZip = source.file(QStringLiteral("Forest.zip"));

    GameFixture f;
    auto install = [&f](const QString &chosen) {
        f.dialogs.choose({chosen});
        QElapsedTimer clock;
        clock.start();
        f.installer.install();
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        // An install that went well says so in one message, and in nothing else.
        const bool told = f.prompter.messages.size() == 1
            && f.prompter.messages.first().startsWith(
                QStringLiteral("The game pack \"Forest\" is installed in "));
        f.prompter.messages.clear();
        // Each round installs into an empty program folder, as a first install does.
        if (!told
            || QDir(f.dir.file(QStringLiteral("Forest"))).entryList(QDir::Files).size() != Levels + 1
            || !QFile::remove(f.dir.file(QStringLiteral("Forest.pak")))
            || !QDir(f.dir.file(QStringLiteral("Forest"))).removeRecursively())
            qFatal("the pack was not installed whole, or not told so, from %s",
                   qPrintable(chosen));
        return ms;
    };
    install(byFolder); // the first round warms the caches for both
    install(byZip);
    QList<double> folder, zip;
    for (int round = 0; round < Rounds; ++round) {
        folder << install(byFolder);
        zip << install(byZip);
    }
    const double ratio = median(zip) / median(folder);
    qInfo("installing %d levels and a picture, median of %d: from the folder %.2f ms, from a "
          "zip %.2f ms: the zip takes %.2f times the folder's time (goal: at most 2)%s",
          Levels, Rounds, median(folder), median(zip), ratio, ratio <= 2 ? "" : " MISSED");
}

QTEST_MAIN(BenchInstall)
#include "bench_install.moc"
