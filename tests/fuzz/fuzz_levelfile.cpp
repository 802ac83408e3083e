// Level files come from other people: whatever bytes they hold, loading one must end with one
// of the load results, and a level read through its border line must save back to bytes that
// load to the same level again.
#include "board.h"
#include "fuzzsupport.h"
#include "levelfile.h"
#include "statuscounters.h"

#include <QBuffer>
#include <QTimer>

using namespace glimbo;

namespace {
struct Game
{
    Board board;
    StatusCounters counters{board};
    QTimer timer1;
    LevelFile file{board, counters, timer1};
};
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::startApplication();
    // The border line may name any file of this machine; the warnings of image readers that
    // meet one are no finding.
    qputenv("QT_LOGGING_RULES", "qt.gui.imageio*=false");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // One game for all inputs, as one game loads level after level over what the last left.
    static Game game;
    const QByteArray bytes = fuzz::wrap(data, size);
    // Reads of a few bytes cost the reader a 64 KB buffer each: only one input in four is
    // read in pieces, so that the rest runs at the speed of a file.
    fuzz::TrickleDevice device(bytes, size % 4 ? 1 << 30 : fuzz::pieceFor(size / 4));
    const LevelLoad result = game.file.loadLevel(device);

    switch (result) {
    case LevelLoad::Ok:
        if (game.board.focusedCell() < 1 || game.board.focusedCell() > Board::Cells)
            fuzz::fail("a loaded level has no focused cell");
        if (!game.timer1.isActive())
            fuzz::fail("a loaded level does not run");
        [[fallthrough]];
    case LevelLoad::NoPlayer: {
        const QByteArray saved = game.file.levelBytes();
        if (saved.count("\r\n") < Board::Cells + 1 || !saved.endsWith("\r\n"))
            fuzz::fail("the saved level is not 289 lines");
        Game again;
        QBuffer buffer;
        buffer.setData(saved);
        buffer.open(QIODevice::ReadOnly);
        const LevelLoad reread = again.file.loadLevel(buffer);
        // Cells whose lines were no codes keep what the last level left there, which may be a
        // player; so only a level that had its player keeps it.
        if (result == LevelLoad::Ok && reread != LevelLoad::Ok)
            fuzz::fail("the saved level loses its player");
        if (again.file.levelBytes() != saved)
            fuzz::fail("the saved level does not load to the same level");
        break;
    }
    case LevelLoad::CannotOpen:
        fuzz::fail("an open device was refused");
    case LevelLoad::MissingCells:
    case LevelLoad::MissingBorder:
        break;
    }
    return 0;
}
