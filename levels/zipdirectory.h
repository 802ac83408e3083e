#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class QIODevice;

namespace glimbo {

// A zip's central directory at its end, the list of its entries that every zip tool shows, read
// here by the game itself rather than through libarchive, which names each entry after the
// local header in front of its data. The two should agree; where a crafted zip makes them
// differ, the game refuses it rather than install a file that no zip tool lists.
struct ZipDirectory
{
    struct Entry
    {
        QByteArray raw; // the name's bytes
        QString name;   // as text, when `decoded`: not for a name flagged UTF-8 that is not
        bool decoded = false;
        quint16 flags = 0;
        quint16 method = 0;
        quint64 packedSize = 0;
        quint64 size = 0;
        quint64 localHeader = 0; // the offset of its local header
    };

    // The device holds no zip's end: it is of another kind, or a zip cut short.
    bool found = false;
    // Why the zip is refused; it follows "... can't be installed: ".
    QString refusal;
    // In the order of their data in the file, which is the order libarchive reads them in.
    QList<Entry> entries;
};

// The compression methods of a zip entry that the game reads (through libarchive).
bool ZipMethodReadable(quint16 method);

// Reads the directory of the zip on `device` (open, seekable), checks that every entry's local
// header is where it says, spells its name as it does, and that no two entries share their
// bytes. At most `mostEntries` entries are read; more are a refusal. Leaves the device's
// position anywhere.
ZipDirectory ReadZipDirectory(QIODevice &device, int mostEntries);

} // namespace glimbo
