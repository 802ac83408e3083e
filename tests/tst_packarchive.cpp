// Packs shared as one archive: installed as the folder they hold would be, and refused, with
// nothing written, when they try to put a file anywhere else or to fill the disk.
#include "archivedpack.h"
#include "archivemaker.h"
#include "packarchive.h"
#include "packcheck.h"
#include "stagedinstall.h"
#include "testsupport.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace glimbo;
using namespace glimbo::test;

Q_DECLARE_METATYPE(QList<glimbo::test::ArchiveEntry>)



namespace {

using Entries = QList<ArchiveEntry>;

QByteArray pictureBytes()
{
    QImage picture(6, 4, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}
const QByteArray Picture = pictureBytes();

// What a test does to an archive after it was made.
enum class Damage {
    None,
    Cut, // to 70 % of its bytes
    // A zip's names marked as in the maker's code page rather than UTF-8, as zip tools of
    // old write them.
    CodePageNames,
    // A crafted zip's directory names Level1.lev's entry "Level2.lev".
    DirectoryRenamesLevel1,
    // The local header of notes1.txt says "Level3.lev": the file no zip tool lists.
    HeaderRenamesNotes,
    Level1Encrypted,   // by the flag of its directory entry
    Level1Deflate64,   // in both its headers
    Level1Overlapping, // its data said to run into the next entry
};

// Calls `patch` with the offset of the zip header (central if `central`, else local) of the
// entry named `name`.
template <typename Patch>
void patchHeader(QByteArray &bytes, bool central, const QByteArray &name, Patch patch)
{
    const QByteArray signature = central ? QByteArray("PK\x01\x02") : QByteArray("PK\x03\x04");
    const qsizetype nameAt = central ? 46 : 30;
    const qsizetype sizeAt = central ? 28 : 26;
    for (qsizetype at = bytes.indexOf(signature); at >= 0; at = bytes.indexOf(signature, at + 1)) {
        const int size = uchar(bytes[at + sizeAt]) | uchar(bytes[at + sizeAt + 1]) << 8;
        if (bytes.mid(at + nameAt, size) == name) {
            patch(at);
            return;
        }
    }
    qFatal("no header of %s", name.constData());
}

QByteArray damaged(QByteArray bytes, Damage damage)
{
    if (damage == Damage::Cut)
        bytes.truncate(bytes.size() * 7 / 10);
    if (damage == Damage::CodePageNames) {
        // The UTF-8 bit of the general purpose flags, in each local and central header.
        for (const auto &[signature, flags] : {std::pair{QByteArray("PK\x03\x04"), 6},
                                               std::pair{QByteArray("PK\x01\x02"), 8}}) {
            for (qsizetype at = bytes.indexOf(signature); at >= 0;
                 at = bytes.indexOf(signature, at + 1))
                bytes[at + flags + 1] = char(bytes[at + flags + 1] & ~0x08);
        }
    }
    const auto replace = [&bytes](qsizetype at, const QByteArray &with) {
        bytes.replace(at, with.size(), with);
    };
    switch (damage) {
    case Damage::DirectoryRenamesLevel1:
        patchHeader(bytes, true, "Level1.lev", [&](qsizetype at) { replace(at + 46, "Level2.lev"); });
        break;
    case Damage::HeaderRenamesNotes:
        patchHeader(bytes, false, "notes1.txt", [&](qsizetype at) { replace(at + 30, "Level3.lev"); });
        break;
    case Damage::Level1Encrypted:
        patchHeader(bytes, true, "Level1.lev", [&](qsizetype at) { bytes[at + 8] = char(bytes[at + 8] | 1); });
        break;
    case Damage::Level1Deflate64:
        for (const bool central : {true, false})
            patchHeader(bytes, central, "Level1.lev",
                        [&](qsizetype at) { replace(at + (central ? 10 : 8), QByteArray("\x09\x00", 2)); });
        break;
    case Damage::Level1Overlapping:
        patchHeader(bytes, true, "Level1.lev", [&](qsizetype at) { bytes[at + 21] = char(bytes[at + 21] + 1); });
        break;
    default:
        break;
    }
    return bytes;
}

// The Forest pack as its maker shares it, each file under `prefix` ("" or "Forest/").
Entries forest(const QByteArray &prefix = {})
{
    return {fileEntry(prefix + "Forest.pak", "Clearing\r\nThicket\r\n"),
            fileEntry(prefix + "Level1.lev", goodLevel("/home/maker/Forest/bricks.png")),
            fileEntry(prefix + "Level2.lev", simpleLevel(5, 18)),
            fileEntry(prefix + "bricks.png", Picture)};
}

QStringList listing(const QString &root) { return folderListing(root); }

QString suffixOf(ArchiveKind kind)
{
    switch (kind) {
    case ArchiveKind::Zip: return QStringLiteral(".zip");
    case ArchiveKind::Tar: return QStringLiteral(".tar");
    case ArchiveKind::TarGz: return QStringLiteral(".tar.gz");
    case ArchiveKind::TarXz: return QStringLiteral(".tar.xz");
    case ArchiveKind::TarBz2: return QStringLiteral(".tar.bz2");
    }
    return {};
}

QString sha1(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
}

// An archive beside the other files a player downloaded, none of them in the program folder.
struct Download
{
    ProgramFolder folder;
    QString save(const QString &name, const QByteArray &bytes) const
    {
        folder.write(name, bytes);
        return folder.file(name);
    }
    // The files of the archive's pack folder as the folder "maker" they were zipped from;
    // returns its list file.
    QString saveAsFolder(const Entries &entries) const
    {
        for (const ArchiveEntry &e : entries) {
            const QString name = QString::fromUtf8(e.name);
            if (e.kind == ArchiveEntry::File && !name.contains(QStringLiteral("extra/")))
                save(QStringLiteral("maker/") + name.section(QLatin1Char('/'), -1), e.data);
        }
        return folder.file(QStringLiteral("maker/Forest.pak"));
    }
};

// The game's file choosers, with a player who chooses `path` at Install Game Pack.
struct ChosenForInstall
{
    ChosenForInstall(const QString &path, const QString &programFolder)
        : choosers(service, programFolder)
    {
        script.choose({path});
        choosers.ChooseGamePack();
    }
    ScriptedDialogs script;
    FileDialogService service{script};
    FileChoosers choosers;
};

} // namespace

class TestPackArchive : public QObject
{
    Q_OBJECT
private slots:
    void hostileArchivesAreRefused_data();
    void hostileArchivesAreRefused();
    void archiveInstallsAsItsFolderDoes_data();
    void archiveInstallsAsItsFolderDoes();
    void archiveOverAnInstalledPackAsksAsItsFolderDoes();
    void aFailingReadIsARefusal();
    void manyLeftOutFilesAreCounted();
    void archivesFromOtherDesktopsInstall_data();
    void archivesFromOtherDesktopsInstall();
    void unopenedOrNoRoomIsARefusal_data();
    void unopenedOrNoRoomIsARefusal();
    void unpacksInsideTheDestination();
    void anArchiveChangedBetweenItsReadingsIsRefused();
    void theLimitsThemselvesPass_data();
    void theLimitsThemselvesPass();
    void readingCostsInProportionToTheBytes_data();
    void readingCostsInProportionToTheBytes();
    void archiveEndings_data();
    void archiveEndings();
    void checkerAndInstallerAgreeOnPackNames_data();
    void checkerAndInstallerAgreeOnPackNames();
    void checkerReadsArchives_data();
    void checkerReadsArchives();
};

void TestPackArchive::hostileArchivesAreRefused_data()
{
    QTest::addColumn<ArchiveKind>("kind");
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<Damage>("damage");
    QTest::addColumn<QString>("refusal"); // what the message says, after "can't be installed: "

    const QByteArray bomb(20 * 1024 * 1024, '2');
    Entries many;
    for (int i = 0; i < 10000; ++i)
        many << fileEntry(QByteArrayLiteral("notes/") + QByteArray::number(i) + ".txt", "x");
    // Levels first, so that the list file that comes after them is never reached.
    Entries lotsOfLevels = many;
    lotsOfLevels << forest();

    struct Row
    {
        const char *name;
        Entries entries;
        QString refusal;
    };
    auto with = [](Entries entries, const ArchiveEntry &extra) {
        entries.insert(1, extra);
        return entries;
    };
    auto symlink = [](const QByteArray &name, const QByteArray &target) {
        return ArchiveEntry{name, {}, ArchiveEntry::Symlink, target};
    };
    const QList<Row> both{
        {"dot dot", with(forest(), fileEntry("../Level3.lev", "escaped")),
         QStringLiteral("the entry \"../Level3.lev\" has \"..\" in its path")},
        {"dot dot inside a folder", with(forest(), fileEntry("Forest/../../Level3.lev", "escaped")),
         QStringLiteral("the entry \"Forest/../../Level3.lev\" has \"..\" in its path")},
        {"absolute path", with(forest(), fileEntry("@OUTSIDE@/Level3.lev", "escaped")),
         QStringLiteral("the entry \"@OUTSIDE@/Level3.lev\" has an absolute path")},
        {"link pointing out", with(forest(), symlink("Level3.lev", "../../Level3.lev")),
         QStringLiteral("the entry \"Level3.lev\" is a symbolic link")},
        {"link to an absolute path", with(forest(), symlink("bark.png", "/etc/passwd")),
         QStringLiteral("the entry \"bark.png\" is a symbolic link")},
        {"bomb", with(forest(), fileEntry("Level3.lev", bomb)),
         QStringLiteral("the entry \"Level3.lev\" unpacks to more than 100 times its packed size")},
        {"10,000 entries", lotsOfLevels, QStringLiteral("it holds more than 1000 entries")},
        {"no list file", forest().mid(1), QStringLiteral("it holds no list file (.pak)")},
        {"two list files", with(forest(), fileEntry("Forest/Other.PAK", "Other\r\n")),
         QStringLiteral("it holds 2 list files, \"Forest.pak\", \"Forest/Other.PAK\", where a "
                        "pack has one")},
        {"list file two folders deep", forest("Packs/Forest/"),
         QStringLiteral("its list file \"Packs/Forest/Forest.pak\" is more than one folder deep; "
                        "it belongs at the archive's top or in one folder")},
        {"control character in a name", with(forest(), fileEntry("Level\x1b[2J.lev", "level")),
         QStringLiteral("the entry \"Level\\x1b[2J.lev\" has a control character in its name")},
        {"names differing in case", with(forest(), fileEntry("LEVEL1.LEV", "level")),
         QStringLiteral("the entries \"LEVEL1.LEV\" and \"Level1.lev\" differ only in case")},
        {"folders differing in case",
         Entries{fileEntry("Forest/Forest.pak", "x"), fileEntry("forest/Level1.lev", "x")},
         QStringLiteral("the entries \"Forest\" and \"forest\" differ only in case")},
        {"the same name twice", with(forest(), fileEntry("Level2.lev", "the other level 2")),
         QStringLiteral("the entry \"Level2.lev\" is there twice")},
        {"a file and a folder of one name",
         with(forest(), fileEntry("Level1.lev/Level1.lev", "level")),
         QStringLiteral("\"Level1.lev\" is both a file and a folder")},
        // A long name is shown by its start and its end.
        {"a name part too long", with(forest(), fileEntry(QByteArray(256, 'n') + ".lev", "x")),
         QStringLiteral("the entry \"") + QString(64, QLatin1Char('n')) + QChar(0x2026)
             + QString(44, QLatin1Char('n')) + QStringLiteral(".lev\" has a name longer than 255 bytes")},
        // The limits that keep a name's checking in proportion to its bytes.
        {"a path too long", with(forest(), fileEntry(QByteArray(1000, 'p') + "/" + QByteArray(30, 'q'), "x")),
         QStringLiteral("the entry \"") + QString(64, QLatin1Char('p')) + QChar(0x2026)
             + QString(17, QLatin1Char('p')) + QLatin1Char('/') + QString(30, QLatin1Char('q'))
             + QStringLiteral("\" has a path longer than 1024 bytes")},
        {"a path too deep", with(forest(), fileEntry(QByteArray("d/").repeated(32) + "x.lev", "x")),
         QStringLiteral("the entry \"") + QStringLiteral("d/").repeated(32)
             + QStringLiteral("x.lev\" has a path of more than 32 parts")},
        {"nothing in it", Entries{ArchiveEntry{"./", {}, ArchiveEntry::Folder, {}}},
         QStringLiteral("it holds no list file (.pak)")},
    };
    for (const auto kind : {ArchiveKind::Zip, ArchiveKind::TarGz}) {
        const char *format = kind == ArchiveKind::Zip ? "zip" : "tar.gz";
        for (const Row &row : both)
            QTest::addRow("%s: %s", format, row.name)
                << kind << row.entries << Damage::None << row.refusal;
    }
    // A name in another encoding where the zip says UTF-8.
    QTest::newRow("zip: name in Latin-1, marked UTF-8")
        << ArchiveKind::Zip << with(forest(), fileEntry("Lichtung \xe4.lev", "level"))
        << Damage::None
        << QStringLiteral("the entry \"Lichtung \\xe4.lev\" has a name that is not UTF-8 (another "
                          "encoding)");
    // What a zip tool lists is what would be installed, or the zip is refused.
    QTest::newRow("zip: its directory names a level another")
        << ArchiveKind::Zip << forest() << Damage::DirectoryRenamesLevel1
        << QStringLiteral("the entry \"Level2.lev\" is called \"Level1.lev\" where its data is: "
                          "the zip's directory and its entries disagree");
    QTest::newRow("zip: a level that no zip tool lists")
        << ArchiveKind::Zip << with(forest(), fileEntry("notes1.txt", "not a level"))
        << Damage::HeaderRenamesNotes
        << QStringLiteral("the entry \"notes1.txt\" is called \"Level3.lev\" where its data is: "
                          "the zip's directory and its entries disagree");
    QTest::newRow("zip: encrypted")
        << ArchiveKind::Zip << forest() << Damage::Level1Encrypted
        << QStringLiteral("the entry \"Level1.lev\" is encrypted");
    QTest::newRow("zip: packed by deflate64")
        << ArchiveKind::Zip << forest() << Damage::Level1Deflate64
        << QStringLiteral("the entry \"Level1.lev\" uses a compression method the game cannot read");
    QTest::newRow("zip: entries that share bytes")
        << ArchiveKind::Zip << forest() << Damage::Level1Overlapping
        << QStringLiteral("the entry \"Level1.lev\" overlaps the entry \"Level2.lev\"");
    // A zip of nothing, as every zip tool writes it: its end alone.
    QTest::newRow("zip: empty")
        << ArchiveKind::Zip << Entries{} << Damage::None << QStringLiteral("it is empty");
    QTest::newRow("tar: empty")
        << ArchiveKind::Tar << Entries{} << Damage::None << QStringLiteral("it is empty");
    // Only a tar carries these; a tar's names are bytes, shown as they are.
    const QList<Row> tarOnly{
        {"name in Latin-1", with(forest(), fileEntry("Lichtung \xe4.lev", "level")),
         QStringLiteral("the entry \"Lichtung \\xe4.lev\" has a name that is not UTF-8 (another "
                        "encoding)")},
        {"hard link",
         with(forest(), ArchiveEntry{"Level3.lev", {}, ArchiveEntry::Hardlink, "Level1.lev"}),
         QStringLiteral("the entry \"Level3.lev\" is a hard link")},
        {"FIFO", with(forest(), ArchiveEntry{"Level3.lev", {}, ArchiveEntry::Fifo, {}}),
         QStringLiteral("the entry \"Level3.lev\" is a FIFO")},
        {"device", with(forest(), ArchiveEntry{"Level3.lev", {}, ArchiveEntry::Device, {}}),
         QStringLiteral("the entry \"Level3.lev\" is a device")},
    };
    for (const Row &row : tarOnly)
        QTest::addRow("tar.gz: %s", row.name)
            << ArchiveKind::TarGz << row.entries << Damage::None << row.refusal;
    // Stored, so that no ratio stops it first.
    QTest::newRow("tar: more than 64 MiB in all")
        << ArchiveKind::Tar
        << (with(forest(), fileEntry("photo.bmp", QByteArray(40 * 1024 * 1024, 'a')))
            << fileEntry("photo2.bmp", QByteArray(30 * 1024 * 1024, 'b')))
        << Damage::None
        << QStringLiteral("the entry \"photo2.bmp\" takes the archive past 64 MiB unpacked");

    // Decoded, a name is held to the same rules: CP437's 0x1b is the escape character.
    QTest::newRow("zip: a control character in CP437, not marked UTF-8")
        << ArchiveKind::Zip << with(forest(), fileEntry("Stra\xe1" "e\x1b.png", "picture"))
        << Damage::CodePageNames
        << QStringLiteral("the entry \"Stra\u00dfe\\x1b.png\" has a control character in its name");
    // Cut inside the last level: a tar's end shows in its data, a zip has lost its directory
    // at its end, and a gzip stream is cut before a tar entry is whole.
    QTest::newRow("zip: truncated")
        << ArchiveKind::Zip << forest() << Damage::Cut
        << QStringLiteral("it can't be read as an archive (it is broken, cut short or of another "
                          "kind): Unrecognized archive format");
    QTest::newRow("tar.gz: truncated")
        << ArchiveKind::TarGz << forest() << Damage::Cut
        << QStringLiteral("it can't be read as an archive (it is broken, cut short or of another "
                          "kind): truncated gzip input");
    QTest::newRow("tar: truncated")
        << ArchiveKind::Tar << forest() << Damage::Cut
        << QStringLiteral("it is broken or cut short after the entry \"Level2.lev\": Truncated "
                          "tar archive");
    QTest::newRow("not an archive")
        << ArchiveKind::Zip << Entries{{"@LEVEL@", {}, ArchiveEntry::File, {}}} << Damage::None
        << QStringLiteral("it can't be read as an archive (it is broken, cut short or of another "
                          "kind): Unrecognized archive format");
}

void TestPackArchive::hostileArchivesAreRefused()
{
    QFETCH(ArchiveKind, kind);
    QFETCH(Entries, entries);
    QFETCH(Damage, damage);
    QFETCH(QString, refusal);
    GameFixture f;
    f.focus.start();
    f.dir.addPack(QStringLiteral("Old"), {QStringLiteral("Old one")}, {goodLevel()});
    f.dir.write(QStringLiteral("Forest/Level1.lev"), "an older Forest level");
    const QString outside = f.dir.outside();
    for (ArchiveEntry &e : entries)
        e.name.replace("@OUTSIDE@", outside.toUtf8());
    refusal.replace(QStringLiteral("@OUTSIDE@"), outside);
    // A file of another kind under an archive's name.
    const QByteArray bytes = entries.size() == 1 && entries.first().name == "@LEVEL@"
        ? goodLevel()
        : damaged(makeArchive(kind, entries), damage);
    Download download;
    const QString name = QStringLiteral("Forest") + suffixOf(kind);
    const QString path = download.save(name, bytes);

    const QStringList before = listing(outside);
    f.dialogs.choose({path});
    f.installer.install();

    QCOMPARE(f.prompter.messages.size(), 1);
    QCOMPARE(f.prompter.titles.first(), QStringLiteral("Install Game Pack"));
    QCOMPARE(f.prompter.messages.first(),
             QStringLiteral("%1 can't be installed: %2.\nNothing was installed.")
                 .arg(name, refusal));
    QVERIFY(f.prompter.replaceQuestions.isEmpty());
    QCOMPARE(listing(outside), before);
    QVERIFY(f.focus.running());
}

void TestPackArchive::archiveInstallsAsItsFolderDoes_data()
{
    QTest::addColumn<ArchiveKind>("kind");
    QTest::addColumn<QByteArray>("prefix"); // of every entry's name
    QTest::addColumn<bool>("folderEntries"); // the archive lists its folders as entries too

    QTest::newRow("zip, at its top") << ArchiveKind::Zip << QByteArray() << false;
    QTest::newRow("zip, in a folder") << ArchiveKind::Zip << QByteArray("Forest/") << true;
    QTest::newRow("tar, from inside the folder") << ArchiveKind::Tar << QByteArray("./") << true;
    QTest::newRow("tar.gz, in a folder") << ArchiveKind::TarGz << QByteArray("Forest/") << false;
    QTest::newRow("tar.xz, in a folder") << ArchiveKind::TarXz << QByteArray("Forest/") << true;
    QTest::newRow("tar.bz2, at its top") << ArchiveKind::TarBz2 << QByteArray() << false;
}

void TestPackArchive::archiveInstallsAsItsFolderDoes()
{
    QFETCH(ArchiveKind, kind);
    QFETCH(QByteArray, prefix);
    QFETCH(bool, folderEntries);

    // The same pack once as its maker's folder and once as an archive of that folder, with a
    // few files that are no part of it.
    Entries entries;
    if (folderEntries)
        entries << ArchiveEntry{prefix, {}, ArchiveEntry::Folder, {}}
                << ArchiveEntry{prefix + "extra/", {}, ArchiveEntry::Folder, {}};
    entries << forest(prefix) << fileEntry(prefix + "README.txt", "Have fun")
            << fileEntry(prefix + "extra/Level9.lev", "a level of another pack")
            << fileEntry(prefix + "moss.JPG", "moss");
    Download download;
    GameFixture byFolder;
    byFolder.dialogs.choose({download.saveAsFolder(entries)});
    byFolder.installer.install();
    QCOMPARE(byFolder.prompter.messages.size(), 1); // it is installed, and nothing else

    const QString name = QStringLiteral("Forest") + suffixOf(kind);
    const QString path = download.save(name, makeArchive(kind, entries));
    GameFixture f;
    f.focus.start();
    f.dialogs.choose({path});
    // By the time the end is told, nothing of the install's own is left.
    QStringList whileTold;
    f.prompter.onMessage = [&] { whileTold = listing(f.dir.path()); };
    f.installer.install();

    QCOMPARE(listing(f.dir.path()), listing(byFolder.dir.path()));
    QCOMPARE(whileTold, listing(f.dir.path()));
    QVERIFY(listing(f.dir.path()).contains(QStringLiteral("Forest/bricks.png ") + sha1(Picture)));
    // Nothing was left beside the program folder either, and the unpacked copy is gone.
    QCOMPARE(QDir(f.dir.outside())
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"program"});
    // The left-out files by their paths in the archive, which drop a "./".
    // They are named in the one message that says the pack is installed, which says no more
    // than the folder's install says besides.
    const QString in = QString::fromUtf8(prefix == "./" ? QByteArray() : prefix);
    const QString leftOut = name
        + QStringLiteral(" holds files that are not the pack's list file, levels or pictures; "
                         "they are not installed:\n")
        + in + QStringLiteral("README.txt\n") + in + QStringLiteral("extra/Level9.lev\n");
    QCOMPARE(f.prompter.messages.size(), 1);
    QString message = f.prompter.messages.first();
    QVERIFY2(message.contains(leftOut), qPrintable(message));
    message.remove(leftOut);
    message.replace(QDir::toNativeSeparators(f.dir.path()),
                    QDir::toNativeSeparators(byFolder.dir.path()));
    QCOMPARE(message, byFolder.prompter.messages.first());
    QVERIFY(f.focus.running());
}

void TestPackArchive::archiveOverAnInstalledPackAsksAsItsFolderDoes()
{
    using A = Prompter::ReplaceAnswer;
    Download download;
    const QString byFolder = download.saveAsFolder(forest());
    const QString zip = download.save(QStringLiteral("Forest.zip"),
                                      makeArchive(ArchiveKind::Zip, forest("Forest/")));

    // Installed before, then again: by its folder in one game, by its archive in the other,
    // with the same answers.
    QList<QStringList> asked;
    QList<QStringList> installed;
    for (const QString &chosen : {byFolder, zip}) {
        GameFixture f;
        f.dir.addPack(QStringLiteral("Forest"), {QStringLiteral("Old")}, {"old 1", "old 2"});
        f.dir.write(QStringLiteral("Forest/bricks.png"), "old picture");
        f.prompter.replaceAnswers = {A::No, A::Yes, A::Cancel, A::No};
        f.dialogs.choose({chosen});
        f.installer.install();
        asked << f.prompter.replaceQuestions;
        installed << listing(f.dir.path());
    }
    QCOMPARE(asked[1], asked[0]);
    // Cancel at the picture ends the install, before the list file's question.
    QCOMPARE(asked[1], (QStringList{"Level1.lev", "Level2.lev", "bricks.png"}));
    QCOMPARE(installed[1], installed[0]);
}

// A disk or a network share that fails to read a stretch in the middle of the archive. Its
// end reads, as libarchive looks there first for a zip's directory.
class FailingDevice : public QBuffer
{
    Q_OBJECT
public:
    FailingDevice(const QByteArray &bytes, qint64 from, qint64 to) : m_from(from), m_to(to)
    {
        setData(bytes);
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        if (pos() >= m_from && pos() < m_to) {
            setErrorString(QStringLiteral("the disk went away"));
            return -1;
        }
        return QBuffer::readData(data, pos() < m_from ? std::min(maxSize, m_from - pos()) : maxSize);
    }

private:
    qint64 m_from;
    qint64 m_to;
};

void TestPackArchive::aFailingReadIsARefusal()
{
    // Inside the photo, so that the archive opens and its first entries are read whole.
    Entries entries = forest();
    entries << fileEntry("photo.bmp", noise(256 * 1024));
    const QByteArray bytes = makeArchive(ArchiveKind::Tar, entries);
    QTemporaryDir folder;
    FailingDevice device(bytes, 100 * 1024, 150 * 1024);
    const ArchiveUnpack result = UnpackPackArchive(device, folder.path());
    QVERIFY(!result.ok);
    QCOMPARE(result.refusal,
             QStringLiteral("it is broken or cut short at the entry \"photo.bmp\": the disk went away"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

void TestPackArchive::manyLeftOutFilesAreCounted()
{
    Entries entries = forest();
    // A right-to-left override would show this one as "README\u202eexe.txt" turned round.
    entries << fileEntry("README\xe2\x80\xaetxt.exe", "x");
    for (int i = 1; i <= 25; ++i)
        entries << fileEntry("notes/" + QByteArray::number(i).rightJustified(2, '0') + ".txt", "x");
    Download download;
    GameFixture f;
    f.dialogs.choose({download.save(QStringLiteral("Forest.zip"),
                                    makeArchive(ArchiveKind::Zip, entries))});
    f.installer.install();
    QCOMPARE(f.prompter.messages.size(), 1);
    // The left-out files' paragraph of the install's message: its heading, 10 names and the
    // count of the rest, each name on a line of its own and shown as its bytes say.
    QStringList lines = f.prompter.messages.first().split(QLatin1Char('\n'));
    const auto heading = std::find_if(lines.cbegin(), lines.cend(), [](const QString &line) {
        return line.startsWith(QStringLiteral("Forest.zip holds files "));
    });
    QVERIFY(heading != lines.cbegin() && heading != lines.cend());
    lines = lines.mid(heading - lines.cbegin() + 1);
    QCOMPARE(lines,
             (QStringList{"README\\u202etxt.exe", "notes/01.txt", "notes/02.txt", "notes/03.txt",
                          "notes/04.txt", "notes/05.txt", "notes/06.txt", "notes/07.txt",
                          "notes/08.txt", "notes/09.txt", "and 16 more",
                          "The New Game menu lists it from the next start of the game."}));
    QCOMPARE(f.dir.read(QStringLiteral("Forest.pak")), forest().first().data);
}

void TestPackArchive::archivesFromOtherDesktopsInstall_data()
{
    QTest::addColumn<ArchiveKind>("kind");
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<Damage>("damage");
    QTest::addColumn<QString>("pack");        // the pack's name
    QTest::addColumn<QStringList>("installed"); // its folder's files
    QTest::addColumn<QStringList>("leftOut");   // the names the message gives as left out

    const QStringList forestFiles{"Level1.lev", "Level2.lev", "bricks.png"};
    // The Finder's "Compress": the pack's folder, and beside it the resource forks of its
    // files, in a folder of their own and as "._" files.
    Entries finder = forest("Forest/");
    finder << ArchiveEntry{"__MACOSX/", {}, ArchiveEntry::Folder, {}}
           << ArchiveEntry{"__MACOSX/Forest/", {}, ArchiveEntry::Folder, {}}
           << fileEntry("__MACOSX/Forest/._Forest.pak", "Mac OS X        \x00\x02")
           << fileEntry("__MACOSX/Forest/._Level1.lev", "Mac OS X        \x00\x02")
           << fileEntry("Forest/.DS_Store", "Bud1");
    QTest::newRow("zip of the macOS Finder")
        << ArchiveKind::Zip << finder << Damage::None << "Forest" << forestFiles
        << QStringList{"__MACOSX/Forest/._Forest.pak", "__MACOSX/Forest/._Level1.lev",
                       "Forest/.DS_Store"};
    // A tar made on a Mac keeps them beside the files they belong to.
    Entries macTar = forest();
    macTar << fileEntry("._Forest.pak", "Mac OS X        \x00\x02")
           << fileEntry("._bricks.png", "Mac OS X        \x00\x02");
    QTest::newRow("tar.gz made on a Mac")
        << ArchiveKind::TarGz << macTar << Damage::None << "Forest" << forestFiles
        << QStringList{"._Forest.pak", "._bricks.png"};
    // Windows' "Send to compressed folder" writes names in the console's code page, CP437 here,
    // and marks none as UTF-8: "For\x88t" is "For\u00eat".
    Entries windows;
    for (const ArchiveEntry &e : forest())
        windows << fileEntry("For\x88t/" + (e.name == "Forest.pak" ? QByteArray("For\x88t.pak") : e.name),
                             e.data);
    windows << fileEntry("For\x88t/Stra\xe1" "e.png", Picture);
    QTest::newRow("zip of Windows' compressed folder")
        << ArchiveKind::Zip << windows << Damage::CodePageNames << QStringLiteral("For\u00eat")
        << (QStringList(forestFiles) << QStringLiteral("Stra\u00dfe.png")) << QStringList{};
    // Today's zip tools write UTF-8 without saying so; such a name is taken as UTF-8.
    Entries unmarked = forest();
    unmarked << fileEntry("Lichtung \xc3\xa4.png", Picture);
    QTest::newRow("zip of UTF-8 names not marked so")
        << ArchiveKind::Zip << unmarked << Damage::CodePageNames << "Forest"
        << (QStringList(forestFiles) << QStringLiteral("Lichtung \u00e4.png")) << QStringList{};
}

void TestPackArchive::archivesFromOtherDesktopsInstall()
{
    QFETCH(ArchiveKind, kind);
    QFETCH(Entries, entries);
    QFETCH(Damage, damage);
    QFETCH(QString, pack);
    QFETCH(QStringList, installed);
    QFETCH(QStringList, leftOut);
    Download download;
    GameFixture f;
    const QString name = QStringLiteral("Forest") + suffixOf(kind);
    f.dialogs.choose({download.save(name, damaged(makeArchive(kind, entries), damage))});
    f.installer.install();

    QCOMPARE(f.prompter.messages.size(), 1);
    const QString message = f.prompter.messages.first();
    QVERIFY2(message.startsWith(QStringLiteral("The game pack \"%1\" is installed").arg(pack)),
             qPrintable(message));
    QStringList files = QDir(f.dir.file(pack)).entryList(QDir::Files | QDir::Hidden);
    files.sort();
    installed.sort();
    QCOMPARE(files, installed);
    QCOMPARE(f.dir.read(pack + QStringLiteral(".pak")), forest().first().data);
    const QString heading = name + QStringLiteral(" holds files that are not the pack's list "
                                                  "file, levels or pictures; they are not "
                                                  "installed:\n");
    if (leftOut.isEmpty())
        QVERIFY2(!message.contains(heading), qPrintable(message));
    else
        QVERIFY2(message.contains(heading + leftOut.join(QLatin1Char('\n')) + QLatin1Char('\n')),
                 qPrintable(message));
}

void TestPackArchive::unopenedOrNoRoomIsARefusal_data()
{
    QTest::addColumn<bool>("there");       // the archive
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QString>("refusal");  // how the message starts, after the name
    // A name typed into the dialog, which then offered to create it.
    QTest::newRow("no such archive") << false << QString()
                                     << QStringLiteral("it can't be opened: No such file or "
                                                       "directory");
    // No folder can be made in /proc, not even by root.
    QTest::newRow("no room to unpack") << true << QStringLiteral("/proc")
                                       << QStringLiteral("no folder to unpack it in can be made "
                                                         "in /proc: ");
}

void TestPackArchive::unopenedOrNoRoomIsARefusal()
{
    QFETCH(bool, there);
    QFETCH(QString, destination);
    QFETCH(QString, refusal);
    Download download;
    const QString path = there ? download.save(QStringLiteral("Forest.zip"),
                                               makeArchive(ArchiveKind::Zip, forest()))
                               : download.folder.file(QStringLiteral("Forest.zip"));
    ProgramFolder program;
    if (destination.isEmpty())
        destination = program.path();
    ScriptedPrompter prompter;
    const QStringList before = listing(program.outside());
    {
        StagedInstall stage(destination);
        const ArchivedPack archive(path, stage, prompter);
        QVERIFY(!archive.ready());
    }
    QCOMPARE(prompter.messages.size(), 1);
    const QString message = prompter.messages.first();
    QVERIFY2(message.startsWith(QStringLiteral("Forest.zip can't be installed: ") + refusal),
             qPrintable(message));
    QVERIFY(message.endsWith(QStringLiteral(".\nNothing was installed.")));
    QCOMPARE(listing(program.outside()), before);
}

void TestPackArchive::unpacksInsideTheDestination()
{
    // A destination that is not there yet is made, and the unpacking happens in a folder of
    // the install's own inside it, on the file system the pack goes to; it leaves nothing
    // behind.
    Download download;
    const QString path = download.save(QStringLiteral("Forest.zip"),
                                       makeArchive(ArchiveKind::Zip, forest()));
    ProgramFolder data;
    const QString destination = data.file(QStringLiteral("glimbo/packs"));
    ScriptedPrompter prompter;
    {
        StagedInstall stage(destination);
        const ArchivedPack archive(path, stage, prompter);
        QVERIFY(archive.ready());
        const QFileInfo list(archive.listFile());
        QCOMPARE(list.fileName(), QStringLiteral("Forest.pak"));
        QVERIFY(list.isFile());
        const QFileInfo own(list.absolutePath() + QStringLiteral("/.."));
        QCOMPARE(QFileInfo(own.canonicalFilePath()).absolutePath(), destination);
        QVERIFY(QFileInfo(own.canonicalFilePath()).fileName().startsWith(QStringLiteral(".installing-")));
        // A folder of the player's own: no one else looks in.
        QCOMPARE(QFileInfo(own.canonicalFilePath()).permissions()
                     & (QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                        | QFileDevice::ExeOther),
                 QFileDevice::Permissions());
    }
    QCOMPARE(prompter.messages, QStringList());
    QCOMPARE(listing(data.path()), (QStringList{"glimbo/", "glimbo/packs/"}));
}

// An archive that another program rewrites while the game reads it: the second reading,
// which writes, starts from the beginning once every byte was read, and finds other bytes
// there.
class ChangingDevice : public QBuffer
{
    Q_OBJECT
public:
    ChangingDevice(const QByteArray &first, const QByteArray &second) : m_second(second)
    {
        setData(first);
        open(QIODevice::ReadOnly);
    }
    bool seek(qint64 pos) override
    {
        if (pos == 0 && m_read >= size())
            buffer() = m_second;
        return QBuffer::seek(pos);
    }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 n = QBuffer::readData(data, maxSize);
        m_read += std::max<qint64>(n, 0);
        return n;
    }

private:
    QByteArray m_second;
    qint64 m_read = 0;
};

void TestPackArchive::anArchiveChangedBetweenItsReadingsIsRefused()
{
    Entries more = forest();
    more << fileEntry("Level3.lev", goodLevel());
    ChangingDevice device(makeArchive(ArchiveKind::Tar, forest()),
                          makeArchive(ArchiveKind::Tar, more));
    QTemporaryDir folder;
    const ArchiveUnpack result = UnpackPackArchive(device, folder.path());
    QVERIFY(!result.ok);
    QCOMPARE(result.refusal, QStringLiteral("it changed while it was read"));
    // The files the second reading had written are gone again.
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

void TestPackArchive::theLimitsThemselvesPass_data()
{
    QTest::addColumn<ArchiveKind>("kind");
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<QByteArray>("over"); // one entry more, or one byte more, is refused so

    Entries thousand = forest();
    while (thousand.size() < 1000)
        thousand << fileEntry("notes/" + QByteArray::number(thousand.size()) + ".txt", "x");
    QTest::newRow("1000 entries") << ArchiveKind::Zip << thousand << QByteArray("entry");
    Entries full = forest();
    qsizetype bytes = 0;
    for (const ArchiveEntry &e : full)
        bytes += e.data.size();
    // Stored, and of bytes that are not all the same, so that the ratio stays out of it.
    full << fileEntry("photo.bmp", noise(64 * 1024 * 1024 - bytes));
    QTest::newRow("64 MiB in all") << ArchiveKind::Tar << full << QByteArray("byte");
}

void TestPackArchive::theLimitsThemselvesPass()
{
    QFETCH(ArchiveKind, kind);
    QFETCH(Entries, entries);
    QFETCH(QByteArray, over);
    QTemporaryDir folder;
    for (const bool beyond : {false, true}) {
        Entries these = entries;
        if (beyond && over == "entry")
            these << fileEntry("one.more", "x");
        else if (beyond)
            these.last().data += 'x';
        QBuffer device;
        device.setData(makeArchive(kind, these));
        device.open(QIODevice::ReadOnly);
        const ArchiveUnpack result = UnpackPackArchive(device, folder.path());
        QCOMPARE(result.ok, !beyond);
        if (!beyond)
            QCOMPARE(result.listFile, QStringLiteral("Forest.pak"));
        else if (over == "entry")
            QCOMPARE(result.refusal, QStringLiteral("it holds more than 1000 entries"));
        else
            QCOMPARE(result.refusal, QStringLiteral("the entry \"photo.bmp\" takes the archive "
                                                    "past 64 MiB unpacked"));
        for (const QString &name : result.files)
            QVERIFY(QFile::remove(folder.filePath(name)));
    }
}

void TestPackArchive::readingCostsInProportionToTheBytes_data()
{
    QTest::addColumn<ArchiveKind>("kind");
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<QString>("refusal"); // how it starts; "" for an archive that unpacks

    // A few kilobytes of names that once took minutes and gigabytes to check: every folder on
    // the way to a name was kept, for each name.
    QTest::newRow("tar.gz: one path of 30,000 folders")
        << ArchiveKind::TarGz << (forest() << fileEntry(QByteArray("a/").repeated(30000) + "x", "x"))
        << QStringLiteral("the entry \"a/a/");
    QTest::newRow("zip: a name of 32,000 folders")
        << ArchiveKind::Zip << (forest() << fileEntry(QByteArray("a/").repeated(32000) + "x", "x"))
        << QStringLiteral("the entry \"a/a/");
    Entries deep = forest();
    for (int i = 0; i < 250; ++i)
        deep << fileEntry(QByteArray("d/").repeated(5000) + QByteArray::number(i), "x");
    QTest::newRow("tar: 250 entries under 5,000 folders each")
        << ArchiveKind::Tar << deep << QStringLiteral("the entry \"d/d/");
    // At the limits, and taken: a thousand names of a thousand bytes, 32 parts each.
    Entries widest = forest();
    const QByteArray part = QByteArray(29, 'w') + '/';
    while (widest.size() < 1000)
        widest << fileEntry(QByteArray::number(widest.size()) + '/' + part.repeated(30)
                                + QByteArray(60, 'z'),
                            "x");
    QTest::newRow("zip: 1000 names of 32 parts at the limits")
        << ArchiveKind::Zip << widest << QString();
}

void TestPackArchive::readingCostsInProportionToTheBytes()
{
    QFETCH(ArchiveKind, kind);
    QFETCH(Entries, entries);
    QFETCH(QString, refusal);
    const QByteArray bytes = makeArchive(kind, entries);
    QTemporaryDir folder;
    // Measured in a child of its own, whose memory starts at what the test has, and by the
    // processor time it takes, which a busy machine does not lengthen.
    struct Cost
    {
        bool ok;
        char refusal[64];
        qint64 cpuMs;
        qint64 grewKb;
    };
    int pipeEnds[2];
    QCOMPARE(pipe(pipeEnds), 0);
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        rusage start{}, end{};
        getrusage(RUSAGE_SELF, &start);
        QBuffer device;
        device.setData(bytes);
        device.open(QIODevice::ReadOnly);
        const ArchiveUnpack result = UnpackPackArchive(device, folder.path());
        getrusage(RUSAGE_SELF, &end);
        Cost cost{result.ok, {}, 0, end.ru_maxrss - start.ru_maxrss};
        const auto ms = [](const timeval &t) { return qint64(t.tv_sec) * 1000 + t.tv_usec / 1000; };
        cost.cpuMs = ms(end.ru_utime) + ms(end.ru_stime) - ms(start.ru_utime) - ms(start.ru_stime);
        qstrncpy(cost.refusal, result.refusal.toUtf8().constData(), sizeof cost.refusal);
        _exit(write(pipeEnds[1], &cost, sizeof cost) == sizeof cost ? 0 : 1);
    }
    Cost cost{};
    QCOMPARE(read(pipeEnds[0], &cost, sizeof cost), qint64(sizeof cost));
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    qInfo("%lld ms, %lld KiB more memory", cost.cpuMs, cost.grewKb);
    QCOMPARE(cost.ok, refusal.isEmpty());
    QVERIFY2(QString::fromUtf8(cost.refusal).startsWith(refusal), cost.refusal);
    QVERIFY2(cost.cpuMs < 1000, qPrintable(QString::number(cost.cpuMs)));
#ifndef __SANITIZE_ADDRESS__
    // AddressSanitizer keeps what is freed aside for a while, and pads what is not.
    QVERIFY2(cost.grewKb < 64 * 1024, qPrintable(QString::number(cost.grewKb)));
#endif
}

void TestPackArchive::archiveEndings_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("archive");
    for (const char *name : {"Forest.zip", "Forest.tar", "Forest.tar.gz", "Forest.tgz",
                             "Forest.tar.xz", "Forest.txz", "Forest.tar.bz2", "Forest.tbz2",
                             "FOREST.ZIP", "Forest.Tar.Gz", "FOREST.TXZ"})
        QTest::newRow(name) << QString::fromLatin1(name) << true;
    for (const char *name : {"Forest.pak", "Forest.gz", "Forest.xz", "Forest.zip.pak",
                             "Forest.rar", "Forest.7z", "zip", "Forest.tar.zst"})
        QTest::newRow(name) << QString::fromLatin1(name) << false;
}

void TestPackArchive::archiveEndings()
{
    QFETCH(QString, name);
    QFETCH(bool, archive);
    QCOMPARE(IsPackArchive(name), archive);
    // The dialog offers what the installer takes.
    ScriptedDialogs script;
    FileDialogService service(script);
    FileChoosers choosers(service, QStringLiteral("/games"));
    choosers.ChooseGamePack();
    QCOMPARE(script.requests.size(), 1);
    const FileDialogRequest &r = script.requests.first();
    // It opens on all the installer takes, list files and archives; the archives alone are
    // the last entry.
    const bool listFile = name.endsWith(QStringLiteral(".pak"));
    QCOMPARE(QDir::match(r.patterns, name), archive || listFile);
    QCOMPARE(r.otherFilters.size(), 2);
    QCOMPARE(r.otherFilters.last().description, QStringLiteral("Game Pack Archives"));
    QCOMPARE(QDir::match(r.otherFilters.last().patterns, name), archive);
}

void TestPackArchive::checkerAndInstallerAgreeOnPackNames_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("refusal"); // after "can't be installed: "; "" for a pack's name
    const QString noName = QStringLiteral("its name doesn't make a game pack name");
    QTest::newRow("no name") << ".pak" << noName;
    QTest::newRow("dot") << "..pak" << noName;
    QTest::newRow("dot dot") << "...pak" << noName;
    QTest::newRow("hidden") << ".Forest.pak"
                            << "a pack whose name starts with \".\" would be hidden from the New "
                               "Game menu";
    QTest::newRow("the game itself") << "glimbo.pak"
                                     << "\"glimbo\" is the name of one of the game's own files";
    QTest::newRow("the guide") << "gamepack.txt.pak"
                               << "\"gamepack.txt\" is the name of one of the game's own files";
    QTest::newRow("the translations' folder")
        << "translations.pak" << "\"translations\" is the name of one of the game's own files";
    QTest::newRow("a pack") << "Forest.pak" << QString();
}

void TestPackArchive::checkerAndInstallerAgreeOnPackNames()
{
    QFETCH(QString, list);
    QFETCH(QString, refusal);
    const auto check = [](const QString &file) {
        QString out, err;
        QTextStream o(&out), e(&err);
        const int status = check::Run({QStringLiteral("glimbo-check"), file}, o, e);
        return std::pair{status, out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)};
    };
    const QByteArray name = list.toUtf8();
    const Entries pack{fileEntry(name, "Clearing\r\n"), fileEntry("Level1.lev", goodLevel())};
    Download download;
    // A level beside the pack's folder, which the name ".." would have made the pack's.
    download.save(QStringLiteral("Level1.lev"), simpleLevel(2, 3));
    const QString folderList = download.save(QStringLiteral("maker/") + list, "Clearing\r\n");
    download.save(QStringLiteral("maker/Level1.lev"), goodLevel());
    const QString archive = download.save(QStringLiteral("pack.zip"), makeArchive(ArchiveKind::Zip, pack));

    for (const QString &chosen : {folderList, archive}) {
        GameFixture f;
        f.dialogs.choose({chosen});
        f.installer.install();
        QCOMPARE(f.prompter.messages.size(), 1);
        const auto [status, lines] = check(chosen);
        if (refusal.isEmpty()) {
            QVERIFY2(f.prompter.messages.first().startsWith(QStringLiteral("The game pack")),
                     qPrintable(f.prompter.messages.first()));
            QCOMPARE(status, 0);
            continue;
        }
        QCOMPARE(f.prompter.messages.first(),
                 QStringLiteral("\"%1\" can't be installed: %2.").arg(list, refusal));
        QCOMPARE(QDir(f.dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
        QCOMPARE(status, 1);
        QCOMPARE(lines, QStringList{QStringLiteral("%1: FAILED: can't be installed: %2").arg(list, refusal)});
    }
}

void TestPackArchive::checkerReadsArchives_data()
{
    QTest::addColumn<ArchiveKind>("kind");
    QTest::addColumn<QByteArray>("prefix");
    QTest::newRow("zip") << ArchiveKind::Zip << QByteArray("Forest/");
    QTest::newRow("tar.xz at its top") << ArchiveKind::TarXz << QByteArray();
}

void TestPackArchive::checkerReadsArchives()
{
    QFETCH(ArchiveKind, kind);
    QFETCH(QByteArray, prefix);
    auto run = [](const QString &file) {
        QString out, err;
        QTextStream o(&out), e(&err);
        const int status = check::Run({QStringLiteral("glimbo-check"), file}, o, e);
        return std::pair{status, out};
    };
    Download download;
    Entries entries = forest(prefix);
    // A level that fails: no player.
    entries << fileEntry(prefix + "Level3.lev", levelBytes(QList<int>(Board::Cells, 2)));
    const QString byFolder = download.saveAsFolder(entries);
    const QString path = download.save(QStringLiteral("Forest") + suffixOf(kind),
                                       makeArchive(kind, entries));

    const auto [folderStatus, folderOut] = run(byFolder);
    const auto [status, out] = run(path);
    QCOMPARE(status, folderStatus);
    QCOMPARE(status, 1);
    // The same lines, the archive (and the folder in it) named where the folder was.
    QString expected = folderOut;
    const QString inside = prefix.isEmpty() ? path : path + QStringLiteral("/Forest");
    expected.replace(QDir::toNativeSeparators(QFileInfo(byFolder).absolutePath()),
                     QDir::toNativeSeparators(inside));
    QCOMPARE(out.split(QLatin1Char('\n')), expected.split(QLatin1Char('\n')));

    // Refused as the installer refuses it, and a failure; a file beside the pack is a warning.
    const QString bad = download.save(QStringLiteral("Bad") + suffixOf(kind),
                                      makeArchive(kind, {fileEntry("../Bad.pak", "x")}));
    const auto [badStatus, badOut] = run(bad);
    QCOMPARE(badStatus, 1);
    QCOMPARE(badOut,
             QStringLiteral("Bad%1: FAILED: the entry \"../Bad.pak\" has \"..\" in its path\n")
                 .arg(suffixOf(kind)));
    const Entries good = forest(prefix) << fileEntry(prefix + "notes.txt", "x");
    const QString extra = download.save(QStringLiteral("Extra") + suffixOf(kind),
                                        makeArchive(kind, good));
    const auto [extraStatus, extraOut] = run(extra);
    QCOMPARE(extraStatus, 0);
    // The other lines are those of the same pack without the file; the warning stands with the
    // pack's own, just before its summary, which counts it.
    const QString plain = download.save(QStringLiteral("Plain") + suffixOf(kind),
                                        makeArchive(kind, forest(prefix)));
    QString plainOut = run(plain).second;
    plainOut.replace(QStringLiteral("Plain") + suffixOf(kind),
                     QStringLiteral("Extra") + suffixOf(kind));
    QStringList expectedExtra = plainOut.split(QLatin1Char('\n'));
    QCOMPARE(expectedExtra.takeLast(), QString()); // after the end of the last line
    QCOMPARE(expectedExtra.last(), QStringLiteral("Forest.pak: ok: 2 levels"));
    expectedExtra.last() = QStringLiteral("Forest.pak: warning: 2 levels");
    expectedExtra.insert(expectedExtra.size() - 1,
                         QStringLiteral("Extra%1: warning: not installed with the pack: "
                                        "\"%2notes.txt\"")
                             .arg(suffixOf(kind), QString::fromUtf8(prefix)));
    expectedExtra << QString();
    QCOMPARE(extraOut.split(QLatin1Char('\n')), expectedExtra);
}

QTEST_MAIN(TestPackArchive)
#include "tst_packarchive.moc"
