// Pack lists come from other people. The New Game menu must show the first names of the list
// exactly as a plain reading of its lines gives them, whatever the bytes and however the reads
// of the file fall.
#include "fuzzsupport.h"
#include "packmenu.h"

using namespace glimbo;

namespace {

// The names as the list's lines read one by one: a line ends at CR, CR LF or LF, the last may
// have no ending, and a name is cut after 1024 bytes.
QList<QByteArray> expectedNames(const QByteArray &bytes, int max)
{
    QList<QByteArray> names;
    qsizetype pos = 0;
    while (pos < bytes.size() && names.size() < max) {
        qsizetype end = pos;
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n')
            ++end;
        names << bytes.mid(pos, std::min<qsizetype>(end - pos, 1024));
        pos = end;
        if (pos < bytes.size())
            pos += bytes[pos] == '\r' && pos + 1 < bytes.size() && bytes[pos + 1] == '\n' ? 2 : 1;
    }
    return names;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static PackMenu packs(QStringLiteral("/nonexistent"));
    const QByteArray bytes = fuzz::wrap(data, size);
    fuzz::TrickleDevice device(bytes, fuzz::pieceFor(size));
    packs.LoadLevelList(device);

    const QList<QByteArray> names = expectedNames(bytes, PackMenu::LevelEntries);
    const auto &entries = packs.menuItemLevel();
    for (int j = 0; j < PackMenu::LevelEntries; ++j) {
        if (entries[j].visible != (j < names.size()))
            fuzz::fail("the menu shows another number of levels than the list has");
        if (j < names.size() && entries[j].caption != QString::fromLocal8Bit(names[j]))
            fuzz::fail("a level's caption is not its line");
        if (j >= names.size() && !entries[j].caption.isEmpty())
            fuzz::fail("an unused entry kept a caption");
    }
    if (packs.sep1Visible() != !names.isEmpty())
        fuzz::fail("the separator does not follow the level entries");
    return 0;
}
