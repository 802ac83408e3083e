// Saves two levels in turn to the file named on the command line, for ever, with the game's
// own level writer. Prints "ready" once the file holds the first. The crash test kills it.
#include "board.h"
#include "levelfile.h"
#include "statuscounters.h"
#include "twolevels.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

using namespace glimbo;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        fprintf(stderr, "usage: %s LEVELFILE\n", argv[0]);
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    Board board;
    StatusCounters counters(board);
    QTimer timer1;
    LevelFile file(board, counters, timer1);
    for (long i = 0;; ++i) {
        QByteArray level = hostile::alternateLevel(i % 2);
        QBuffer buffer(&level);
        buffer.open(QIODevice::ReadOnly);
        if (file.loadLevel(buffer) != LevelLoad::Ok || file.levelBytes() != level) {
            fprintf(stderr, "the level does not load as written\n");
            return 1;
        }
        QString error;
        if (!file.SaveLevelFile(path, &error)) {
            fprintf(stderr, "save failed: %s\n", qPrintable(error));
            return 1;
        }
        if (i == 0) {
            printf("ready\n");
            fflush(stdout);
        }
    }
}
