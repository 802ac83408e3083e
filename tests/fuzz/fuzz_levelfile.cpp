// Level files come from other people: whatever bytes they hold, loading one must end with one
// of the load results, and a level read through its border line must save back to bytes that
// load to the same level again.
#include "board.h"
#include "fuzzsupport.h"
#include "levelboard.h"
#include "levelfile.h"

#include <QBuffer>

using namespace glimbo;

namespace {
// The level as read, as the reader promises it: codes only for the lines the file has, and a
// border line only after all of them.
void checkRead(const LevelRead &read)
{
    if (read.cellLines < 0 || read.cellLines > Board::Cells)
        fuzz::fail("more cell lines than a board has cells");
    for (int n = read.cellLines; n < Board::Cells; ++n) {
        if (read.codes[n] != TileCode::None)
            fuzz::fail("a code for a line the file does not have");
    }
    if (read.borderLine && read.cellLines < Board::Cells)
        fuzz::fail("a border line before the last cell line");
    if (read.borderLine && read.borderLine->size() > LevelLineLimit)
        fuzz::fail("a border line past the line limit");
}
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
    // One board for all inputs, as one game loads level after level over what the last left.
    static Board board;
    static LevelBoard level(board);
    const QByteArray bytes = fuzz::wrap(data, size);
    // The reader keeps one buffer for all its reads, so reads of a few bytes cost no more than
    // one of the whole file, and every input is read in pieces of the size its length picks.
    fuzz::TrickleDevice device(bytes, fuzz::pieceFor(size));
    const LevelRead read = ReadLevel(device);
    checkRead(read);
    const LevelLoad result = level.apply(read);

    switch (result) {
    case LevelLoad::Ok:
        if (board.focusedCell() < 1 || board.focusedCell() > Board::Cells)
            fuzz::fail("a loaded level has no focused cell");
        [[fallthrough]];
    case LevelLoad::NoPlayer: {
        const QByteArray saved = level.levelBytes();
        if (saved.count("\r\n") < Board::Cells + 1 || !saved.endsWith("\r\n"))
            fuzz::fail("the saved level is not 289 lines");
        Board again;
        LevelBoard reloaded(again);
        QBuffer buffer;
        buffer.setData(saved);
        buffer.open(QIODevice::ReadOnly);
        const LevelLoad reread = reloaded.load(buffer);
        // Cells whose lines were no codes keep what the last level left there, which may be a
        // player; so only a level that had its player keeps it.
        if (result == LevelLoad::Ok && reread != LevelLoad::Ok)
            fuzz::fail("the saved level loses its player");
        if (reloaded.levelBytes() != saved)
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
