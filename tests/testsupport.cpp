/*
 * Builds what the tests feed a game and keeps what the game did with it. Boards are painted and
 * read back as characters through one table, and the level makers all end in levelBytes, which
 * alone sets the form of the file. The scripted prompter, dialogs and sound note down what they
 * are called with, the first two answering from queues a test fills beforehand. GameFixture passes
 * these to its Game as seams, and packs written before start() are there for the load step.
 */
#include "testsupport.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <deque>
#include <memory>

namespace glimbo::test {

namespace {
// Looked up in both directions with the first match winning, so a character and an image may each
// stand in one row only.
struct CharImage
{
    char c;
    TileImage image;
};
// drawnLevel has letters of its own: '_' is the bottom door here but a line without a code there.
// '|' must stay out of this table, as paint takes it for a row break.
constexpr CharImage table[] = {
    {'.', TileImage::None},       {'#', TileImage::Wall},        {'a', TileImage::Ammo},
    {'p', TileImage::Pistol},     {'r', TileImage::Remains},     {'m', TileImage::Magic},
    {'g', TileImage::Grenade},    {'x', TileImage::Blast},       {'h', TileImage::Health},
    {'l', TileImage::Life},       {'t', TileImage::Trap},        {'d', TileImage::PaletteDoor},
    {'[', TileImage::DoorLeft},   {']', TileImage::DoorRight},   {'^', TileImage::DoorTop},
    {'_', TileImage::DoorBottom}, {'W', TileImage::MoveLeft},    {'E', TileImage::MoveRight},
    {'N', TileImage::MoveUp},     {'S', TileImage::MoveDown},    {'<', TileImage::BulletLeft},
    {'>', TileImage::BulletRight}, {'A', TileImage::BulletUp},   {'V', TileImage::BulletDown},
};
} // namespace

TileImage imageOf(char c)
{
    for (const auto &e : table) {
        if (e.c == c)
            return e.image;
    }
    qFatal("no tile for '%c'", c);
}

// An image without a row gives '?', which no row uses, so a comparison of drawn rows shows it
// instead of ending the program as imageOf does.
char charOf(TileImage image)
{
    for (const auto &e : table) {
        if (e.image == image)
            return e.c;
    }
    return '?';
}

// From cell 20, "#.|t" puts a wall in 20, empties 21 and puts a trap in 38, which is 20 + 18.
void paint(Board &board, int n, const char *cells)
{
    int start = n;
    for (const char *c = cells; *c; ++c) {
        if (*c == '|') {
            start += Board::Columns;
            n = start;
            continue;
        }
        board.SetCellImage(n++, imageOf(*c));
    }
}

// Goes by cell number alone, so a count that passes column 18 reads on into the next row.
QString row(const Board &board, int n, int count)
{
    QString s;
    for (int i = 0; i < count; ++i)
        s += QLatin1Char(charOf(board.CellImage(n + i)));
    return s;
}

QStringList rows(const Board &board)
{
    QStringList out;
    for (int r = 0; r < Board::Rows; ++r)
        out << row(board, r * Board::Columns + 1, Board::Columns);
    return out;
}

// Only the number of codes is checked, not their values, so a test can write codes no tile has. An
// empty border still gets its line ending, which keeps the file at 289 lines.
QByteArray levelBytes(const QList<int> &codes, const QByteArray &border)
{
    if (codes.size() != Board::Cells)
        qFatal("a level has %d cells, not %lld", Board::Cells, qlonglong(codes.size()));
    QByteArray out;
    for (int c : codes)
        out += QByteArray::number(c) + "\r\n";
    return out + border + "\r\n";
}

// Cells count from 1 and the list from 0, hence the - 1. Door 0 means no door; a door in the
// player's cell replaces the player.
QByteArray simpleLevel(int player, int door, const QByteArray &border)
{
    QList<int> codes(Board::Cells, 2);
    codes[player - 1] = 1;
    if (door)
        codes[door - 1] = 12;
    return levelBytes(codes, border);
}

// Strings past the 16th row and characters past the 18th column are dropped without a word.
QByteArray drawnLevel(const QStringList &rows, QChar fill, const QByteArray &border)
{
    QList<int> codes;
    for (int r = 0; r < Board::Rows; ++r) {
        const QString row = r < rows.size() ? rows[r] : QString();
        for (int c = 0; c < Board::Columns; ++c) {
            // The fill goes through the same switch as drawn characters, so '#' as fill gives code
            // 3. An unknown character becomes empty, which also holds for 'r' and 'x', though the
            // board table knows them.
            switch ((c < row.size() ? row[c] : fill).toLatin1()) {
            case 'P': codes << 1; break;
            case '#': codes << 3; break;
            case 'a': codes << 4; break;
            case 'p': codes << 5; break;
            case 'm': codes << 7; break;
            case 'g': codes << 8; break;
            case 'h': codes << 10; break;
            case 'l': codes << 11; break;
            case 'D': codes << 12; break;
            case 't': codes << 13; break;
            case '_': codes << 0; break; // no tile code at all
            default: codes << 2; break;
            }
        }
    }
    return levelBytes(codes, border);
}

// The second string is the second row, so the player is in cell 18 + 3 = 21 and the door in cell
// 24.
QByteArray goodLevel(const QByteArray &border)
{
    return drawnLevel({"", "..P..D"}, QLatin1Char('.'), border);
}

// Expects CR LF after every line, the last included: the text after the final LF is dropped as a
// line, and one byte is cut from each other line whatever it is.
QList<QByteArray> lineList(const QByteArray &level)
{
    QList<QByteArray> lines = level.split('\n');
    lines.removeLast(); // after the last line's ending
    for (QByteArray &line : lines)
        line.chop(1); // its CR
    return lines;
}

QStringList folderListing(const QString &root)
{
    QStringList out;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info = it.nextFileInfo();
        QString line = QDir(root).relativeFilePath(info.filePath());
        // Links come first because isFile() and isDir() answer for a link's target.
        if (info.isSymLink()) {
            line += QStringLiteral(" -> ") + info.symLinkTarget();
        } else if (info.isFile()) {
            QFile f(info.filePath());
            f.open(QIODevice::ReadOnly);
            line += QLatin1Char(' ')
                + QString::fromLatin1(
                        QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1).toHex());
        } else if (info.isDir()) {
            line += QLatin1Char('/');
        }
        out << line;
    }
    // The iterator promises no order, and two listings can only be compared in a fixed one.
    out.sort();
    return out;
}

// The | 1 keeps the state from being zero, which the shifts would never leave. It also makes seeds
// 4 and 5 give the same bytes.
QByteArray noise(qsizetype size, quint32 seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    quint32 x = seed | 1;
    for (char &c : bytes) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        c = char(x);
    }
    return bytes;
}

QByteArray joined(const QList<QByteArray> &lines, const QByteArray &ending)
{
    QByteArray out;
    for (const QByteArray &line : lines)
        out += line + ending;
    return out;
}

QList<int> emptyLevelCodes()
{
    QList<int> codes(Board::Cells, 2);
    codes[0] = 1;
    return codes;
}

QList<QByteArray> emptyLevelLines(const QByteArray &border)
{
    return lineList(levelBytes(emptyLevelCodes(), border));
}

// Each call of the source makes a fresh queue, so a second press starts again at the first value.
// Copies of one draw share their queue through the pointer and so go on from each other.
RandomObjects::DrawSource drawsFrom(QList<double> values)
{
    return [values] {
        auto queue = std::make_shared<std::deque<double>>(values.begin(), values.end());
        return [queue] {
            const double v = queue->empty() ? 0.0 : queue->front();
            if (!queue->empty())
                queue->pop_front();
            return v;
        };
    };
}

// Cell 100 becomes 99.5 / 288, about 0.3455; times 288 and rounded down that is 99, the index of
// cell 100. The half keeps rounding errors away from the neighbouring cells.
RandomObjects::DrawSource drawsOfCells(const QList<int> &cells)
{
    QList<double> values;
    for (int cell : cells)
        values << (cell - 1 + 0.5) / Board::Cells; // the middle of the cell's share
    return drawsFrom(values);
}

void RecordingSound::play(Clip clip, const QByteArray &bytes)
{
    clips << int(clip);
    lastBytes = bytes;
}

void ScriptedPrompter::message(const QString &title, const QString &text)
{
    titles << title;
    messages << text;
    if (onMessage)
        onMessage();
}

Prompter::ReplaceAnswer ScriptedPrompter::askReplace(const QString &fileName)
{
    replaceQuestions << fileName;
    return replaceAnswers.isEmpty() ? ReplaceAnswer::Yes : replaceAnswers.takeFirst();
}

Prompter::CloseAnswer ScriptedPrompter::askSaveBeforeClosing()
{
    ++closeQuestions;
    return closeAnswers.isEmpty() ? CloseAnswer::Cancel : closeAnswers.takeFirst();
}

FileDialogAnswer ScriptedDialogs::run(const FileDialogRequest &request)
{
    requests << request;
    // Runs before an answer is taken, so the hook can still queue the answer to this very request.
    if (onRun)
        onRun();
    return answers.isEmpty() ? FileDialogAnswer{} : answers.takeFirst();
}

ProgramFolder::ProgramFolder(const QString &name, bool made)
{
    if (!m_dir.isValid())
        qFatal("no temporary folder for the program folder: %s", qPrintable(m_dir.errorString()));
    m_path = m_dir.filePath(name);
    if (made && !QDir().mkpath(m_path))
        qFatal("cannot make the program folder %s", qPrintable(m_path));
}

// Makes the missing folders on the way, including a program folder constructed with made false,
// and replaces a file already there.
void ProgramFolder::write(const QString &relative, const QByteArray &bytes) const
{
    const QString path = file(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// A missing file and an empty one both read as empty bytes.
QByteArray ProgramFolder::read(const QString &relative) const
{
    QFile f(file(relative));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Files are numbered from 1 by position, whatever the names. The two lists may differ in length,
// so a pack can name a level that has no file.
void ProgramFolder::addPack(const QString &name, const QStringList &levelNames,
                            const QList<QByteArray> &levels) const
{
    QByteArray list;
    for (const QString &n : levelNames)
        list += n.toUtf8() + "\r\n";
    write(name + QStringLiteral(".pak"), list);
    for (int i = 0; i < levels.size(); ++i)
        write(QStringLiteral("%1/Level%2.lev").arg(name).arg(i + 1), levels[i]);
}

namespace {

// Runs while game is being built. What it points to is ready by then, since the ScriptedSeams base
// and shown are built before game; the fixture must stay where it is in memory afterwards.
GameSeams scriptedSeams(GameFixture &f)
{
    auto seams = f.scripted<GameSeams>();
    seams.pause = f.pauseSeam();
    seams.showMessage = [&f](const QString &text) { f.shown << text; };
    return seams;
}

} // namespace

// The references depend on game being declared before them, as members are built in the order of
// their declaration.
GameFixture::GameFixture()
    : game(scriptedSeams(*this)), board(GameParts::board(game)),
      counters(GameParts::counters(game)), state(GameParts::state(game)),
      sounds(GameParts::sounds(game)), flights(GameParts::flights(game)),
      moves(GameParts::moves(game)), level(GameParts::level(game)),
      packs(GameParts::packs(game)), progression(GameParts::progression(game)),
      editor(GameParts::editor(game)), commands(GameParts::editorCommands(game)),
      installer(GameParts::installer(game)), choosers(GameParts::choosers(game)),
      focus(GameParts::focus(game))
{
}

void GameFixture::start()
{
    game.loadStep();
}

LevelLoad GameFixture::load(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return progression.loadLevel(buffer);
}

} // namespace glimbo::test
