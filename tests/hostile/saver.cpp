// Saves two levels in turn to the file named on the command line, for ever, with the game's
// own level writer. Prints "ready" once the file holds the first. The crash test kills it.
#include "board.h"
#include "levelboard.h"
#include "levelfile.h"
#include "twolevels.h"

#include <QBuffer>
#include <QCoreApplication>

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
    LevelBoard level(board);
    for (long i = 0;; ++i) {
        QByteArray bytes = hostile::alternateLevel(i % 2);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        if (level.load(buffer) != LevelLoad::Ok || level.levelBytes() != bytes) {
            fprintf(stderr, "the level does not load as written\n");
            return 1;
        }
        QString error;
        if (!SaveLevelFile(path, level.levelBytes(), &error)) {
            fprintf(stderr, "save failed: %s\n", qPrintable(error));
            return 1;
        }
        if (i == 0) {
            printf("ready\n");
            fflush(stdout);
        }
    }
}
