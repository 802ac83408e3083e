#include "packcheck.h"

#include "levelfile.h"
#include "packnames.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <algorithm>
#include <deque>
#include <vector>

namespace glimbo::check {

namespace {

constexpr int MenuLevels = MenuLevelEntries;
// Enough names for any pack a person makes; a list of a million lines is read no further.
constexpr int NamesRead = 1000;

const char *verdictWord(Verdict v)
{
    switch (v) {
    case Verdict::Ok: return "ok";
    case Verdict::Warning: return "warning";
    case Verdict::Failed: return "FAILED";
    }
    return "";
}

// A name with its control characters spelled out, so that it prints on one line and a tab
// shows as one.
QString quoted(const QString &name)
{
    QString text = QStringLiteral("\"");
    for (const QChar c : name) {
        if (c == QLatin1Char('\t'))
            text += QStringLiteral("\\t");
        else if (c.category() == QChar::Other_Control)
            text += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            text += c;
    }
    return text + QLatin1Char('"');
}

// The parts of one line, each with what it means for the level.
class Line
{
public:
    void add(Verdict v, const QString &text)
    {
        m_verdict = std::max(m_verdict, v);
        m_parts << text;
    }
    Verdict verdict() const { return m_verdict; }
    QString text(const QString &label) const
    {
        return label + QStringLiteral(": ") + QLatin1String(verdictWord(m_verdict))
            + QStringLiteral(": ") + m_parts.join(QStringLiteral("; "));
    }

private:
    Verdict m_verdict = Verdict::Ok;
    QStringList m_parts;
};

int neighbour(int cell, int d)
{
    const int c = cell % Board::Columns;
    switch (d) {
    case 0: return c > 0 ? cell - 1 : -1;
    case 1: return c < Board::Columns - 1 ? cell + 1 : -1;
    case 2: return cell >= Board::Columns ? cell - Board::Columns : -1;
    default: return cell + Board::Columns < Board::Cells ? cell + Board::Columns : -1;
    }
}

// The fewest walls on a way from any of the sources to a door (a door is entered, never
// crossed), and the way itself from its source to the cell before the door; -1 for none.
int fewestWalls(const std::array<TileCode, Board::Cells> &tiles, const std::vector<int> &sources,
                std::vector<int> *way = nullptr)
{
    std::array<int, Board::Cells> walls;
    std::array<int, Board::Cells> from;
    walls.fill(-1);
    from.fill(-1);
    std::deque<int> queue;
    for (const int s : sources) {
        walls[s] = 0;
        queue.push_back(s);
    }
    std::array<bool, Board::Cells> done{};
    while (!queue.empty()) {
        const int cell = queue.front();
        queue.pop_front();
        if (done[cell])
            continue;
        done[cell] = true;
        for (int d = 0; d < 4; ++d) {
            const int next = neighbour(cell, d);
            if (next < 0)
                continue;
            if (tiles[next] == TileCode::Door) {
                if (way) {
                    way->clear();
                    for (int at = cell; at >= 0; at = from[at])
                        way->insert(way->begin(), at);
                }
                // 0-1 search: the first door met is behind the fewest walls.
                return walls[cell];
            }
            const int cost = walls[cell] + (tiles[next] == TileCode::Wall ? 1 : 0);
            if (walls[next] >= 0 && walls[next] <= cost)
                continue;
            walls[next] = cost;
            from[next] = cell;
            if (cost == walls[cell])
                queue.push_front(next);
            else
                queue.push_back(next);
        }
    }
    return -1;
}

QString plural(int n, const char *one, const char *many)
{
    return QStringLiteral("%1 %2").arg(n).arg(QLatin1String(n == 1 ? one : many));
}

// The border picture: where the game finds it, and whether it travels with the pack.
void checkBorder(Line &line, const QString &stored, const QString &levelFolder)
{
    if (stored.isEmpty()) {
        line.add(Verdict::Ok, QStringLiteral("no border picture"));
        return;
    }
    const BorderLookup border = FindBorderPicture(stored, levelFolder);
    const QString name = BorderFileName(stored);
    if (!border.found) {
        line.add(Verdict::Failed,
                 QStringLiteral("border picture missing: %1 is no picture here, and no %2 is "
                                "beside the level")
                     .arg(quoted(stored), name.isEmpty() ? QStringLiteral("file of its name")
                                                         : quoted(name)));
        return;
    }
    const QString where = QDir::toNativeSeparators(QFileInfo(border.file).absoluteFilePath());
    if (border.file != stored) {
        line.add(Verdict::Ok,
                 QStringLiteral("border picture found beside the level: %1").arg(where));
        return;
    }
    if (QFileInfo(border.file).canonicalPath() == QFileInfo(levelFolder).canonicalFilePath()) {
        line.add(Verdict::Ok, QStringLiteral("border picture %1").arg(where));
        return;
    }
    QImage copy;
    if (!name.isEmpty() && LoadBorderPicture(levelFolder + QLatin1Char('/') + name, copy)) {
        line.add(Verdict::Ok, QStringLiteral("border picture %1, and a copy beside the level")
                                  .arg(where));
        return;
    }
    line.add(Verdict::Warning,
             QStringLiteral("border picture %1, outside the level's folder: it stays behind "
                            "when the pack is shared, unless a copy goes beside the level")
                 .arg(where));
}

void checkDoor(Line &line, const std::array<TileCode, Board::Cells> &tiles, int start)
{
    const DoorWay way = FindDoorWay(tiles, start);
    switch (way.kind) {
    case DoorWay::NoDoor:
        line.add(Verdict::Failed, QStringLiteral("no door"));
        return;
    case DoorWay::OnFoot:
        line.add(Verdict::Ok, QStringLiteral("a door in reach"));
        return;
    case DoorWay::ThroughWalls:
        line.add(Verdict::Warning,
                 way.walls == 1
                     ? QStringLiteral("a door only through 1 wall, which a grenade in reach "
                                      "can open")
                     : QStringLiteral("a door only through %1 walls, which the grenades in "
                                      "reach can open")
                           .arg(way.walls));
        return;
    case DoorWay::WalledIn:
        line.add(Verdict::Failed,
                 way.grenades == 0
                     ? QStringLiteral("no door in reach: %1 in the way, and no grenade")
                           .arg(plural(way.walls, "wall", "walls"))
                     : QStringLiteral("no door in reach: %1 in the way, and %2 to open them")
                           .arg(plural(way.walls, "wall", "walls"),
                                way.grenades == 1 ? QStringLiteral("only 1 grenade")
                                                  : QStringLiteral("only %1 grenades")
                                                        .arg(way.grenades)));
        return;
    }
}

} // namespace

DoorWay FindDoorWay(const std::array<TileCode, Board::Cells> &tiles, int start)
{
    DoorWay way;
    if (std::find(tiles.begin(), tiles.end(), TileCode::Door) == tiles.end())
        return way;
    std::array<TileCode, Board::Cells> board = tiles;
    int held = 0;
    int blasted = 0;
    for (;;) {
        // Everywhere the player walks to, picking up the grenades lying there.
        std::vector<int> region{start - 1};
        std::array<bool, Board::Cells> in{};
        in[start - 1] = true;
        bool door = false;
        for (size_t i = 0; i < region.size(); ++i) {
            for (int d = 0; d < 4; ++d) {
                const int next = neighbour(region[i], d);
                if (next < 0 || in[next] || board[next] == TileCode::Wall)
                    continue;
                if (board[next] == TileCode::Door) {
                    door = true;
                    continue;
                }
                if (board[next] == TileCode::Grenade) {
                    board[next] = TileCode::Empty;
                    ++held;
                    ++way.grenades;
                }
                in[next] = true;
                region.push_back(next);
            }
        }
        if (door) {
            way.kind = blasted == 0 ? DoorWay::OnFoot : DoorWay::ThroughWalls;
            way.walls = blasted;
            return way;
        }
        std::vector<int> through;
        if (held == 0 || fewestWalls(board, region, &through) < 0) {
            way.kind = DoorWay::WalledIn;
            way.walls = fewestWalls(tiles, {start - 1});
            return way;
        }
        // The first wall on the way through the fewest walls is one the player stands by:
        // facing it, a grenade thrown hits it first.
        for (const int cell : through) {
            if (board[cell] == TileCode::Wall) {
                board[cell] = TileCode::Empty;
                break;
            }
        }
        --held;
        ++blasted;
    }
}

Report CheckLevel(const QString &path, const QString &label, const std::optional<QString> &name,
                  int level)
{
    Line line;
    const QFileInfo info(path);
    QFile file(path);
    if (level > 0 && !info.exists()) {
        line.add(Verdict::Failed, QStringLiteral("missing: the list names it, but there is no "
                                                 "such file, so the pack ends before it"));
        return {{line.text(label)}, line.verdict()};
    }
    // Only regular files, as the game opens them.
    const QString unopened = !info.exists()       ? QStringLiteral("no such file")
        : !info.isFile()                           ? QStringLiteral("not a file")
        : !file.open(QIODevice::ReadOnly)          ? file.errorString()
                                                   : QString();
    if (!unopened.isEmpty()) {
        line.add(Verdict::Failed, QStringLiteral("does not load: %1").arg(unopened));
        return {{line.text(label)}, line.verdict()};
    }
    const LevelRead read = ReadLevel(file);

    // The board as a level of a pack starts: it was reset just before, so a cell whose line
    // holds no code is empty, but for cell 1, which shows the player.
    std::array<TileCode, Board::Cells> tiles;
    int start = 0;
    for (int n = 1; n <= Board::Cells; ++n) {
        const TileCode code = read.codes[n - 1];
        tiles[n - 1] = code != TileCode::None ? code
            : n == 1                          ? TileCode::Player
                                              : TileCode::Empty;
        if (code == TileCode::Player)
            start = n; // the last of them gets the keyboard focus, and walks
    }

    if (read.cellLines < Board::Cells) {
        line.add(Verdict::Failed,
                 QStringLiteral("does not load: the file ends after %1 of the %2 lines of cells")
                     .arg(read.cellLines)
                     .arg(Board::Cells));
        return {{line.text(label)}, line.verdict()};
    }
    if (!read.borderLine)
        line.add(Verdict::Failed, QStringLiteral("does not load: the file ends before its "
                                                 "last line, the border picture's"));
    else if (start == 0)
        line.add(Verdict::Failed, QStringLiteral("does not load: no player"));
    else
        line.add(Verdict::Ok, QStringLiteral("loads"));

    if (start > 0) {
        const auto players = std::count(tiles.begin(), tiles.end(), TileCode::Player);
        if (players == 1)
            line.add(Verdict::Ok, QStringLiteral("1 player"));
        else
            line.add(Verdict::Failed,
                     QStringLiteral("%1 players: a level needs exactly one").arg(players));
        checkDoor(line, tiles, start);
    }
    if (read.borderLine)
        checkBorder(line, QString::fromLocal8Bit(*read.borderLine), info.absolutePath());

    if (level > 0 && !name)
        line.add(Verdict::Warning, QStringLiteral("no name in the list: it plays without one"));
    if (name && level <= MenuLevels && MenuName(*name) != *name)
        line.add(Verdict::Warning,
                 QStringLiteral("the New Game menu shows the name as %1")
                     .arg(quoted(MenuName(*name))));
    return {{line.text(label)}, line.verdict()};
}

Report CheckPack(const QString &listPath)
{
    Report report;
    const QFileInfo info(listPath);
    const QString label = info.fileName();
    QFile list(listPath);
    const QString unopened = !info.exists()       ? QStringLiteral("no such file")
        : !info.isFile()                           ? QStringLiteral("not a file")
        : !list.open(QIODevice::ReadOnly)          ? list.errorString()
                                                   : QString();
    if (!unopened.isEmpty()) {
        report.lines << QStringLiteral("%1: FAILED: can't be opened: %2").arg(label, unopened);
        report.verdict = Verdict::Failed;
        return report;
    }
    const QStringList names = ReadLevelNames(list, NamesRead);
    const QString packName = info.fileName().chopped(4);

    // Installed, the levels are in the folder named after the pack; shared, beside the list.
    const QString installed = info.absolutePath() + QLatin1Char('/') + packName;
    const bool asInstalled = QFileInfo(installed).isDir();
    const QString folder = asInstalled ? installed : info.absolutePath();
    report.lines << QStringLiteral("%1: a pack as %2, its levels in %3")
                        .arg(label, asInstalled ? QStringLiteral("installed")
                                                : QStringLiteral("shared"),
                             QDir::toNativeSeparators(folder));

    auto levelPath = [&folder](int k) { return folder + QStringLiteral("/Level%1.lev").arg(k); };
    int levels = 0, failed = 0, warned = 0;
    // Play goes on while the next level's file is there; the menu offers every listed name.
    for (int k = 1; k <= names.size() || QFileInfo::exists(levelPath(k)); ++k) {
        const std::optional<QString> name =
            k <= names.size() ? std::optional<QString>(names[k - 1]) : std::nullopt;
        const QString levelLabel = QStringLiteral("Level%1.lev").arg(k)
            + (name ? QStringLiteral(" ") + quoted(*name) : QString());
        const Report level = CheckLevel(levelPath(k), levelLabel, name, k);
        report.lines << level.lines;
        report.verdict = std::max(report.verdict, level.verdict);
        ++levels;
        failed += level.verdict == Verdict::Failed;
        warned += level.verdict == Verdict::Warning;
    }

    if (levels == 0) {
        report.lines << QStringLiteral("%1: FAILED: no levels: the list names none, and there "
                                       "is no Level1.lev")
                            .arg(label);
        report.verdict = Verdict::Failed;
        return report;
    }
    if (levels > MenuLevels) {
        report.lines << QStringLiteral("%1: warning: %2 levels: the New Game menu lists the "
                                       "first %3, the others are reached only through doors")
                            .arg(label)
                            .arg(levels)
                            .arg(MenuLevels);
        report.verdict = std::max(report.verdict, Verdict::Warning);
    }
    if (MenuName(packName) != packName) {
        report.lines << QStringLiteral("%1: warning: the New Game menu shows the pack as %2")
                            .arg(label, quoted(MenuName(packName)));
        report.verdict = std::max(report.verdict, Verdict::Warning);
    }
    QString summary = QStringLiteral("%1: %2: %3")
                          .arg(label, QLatin1String(verdictWord(report.verdict)),
                               plural(levels, "level", "levels"));
    if (failed > 0)
        summary += QStringLiteral(", %1 failed").arg(failed);
    if (warned > 0)
        summary += QStringLiteral(", %1 with warnings").arg(warned);
    report.lines << summary;
    return report;
}

int Run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Checks the game packs and level files of Glimbo like Game before they are shared:\n"
        "whether each level loads, has one player and a door the player can reach, and\n"
        "finds its border picture. One line per level; exit status 0 when nothing failed,\n"
        "1 when something did, 2 for wrong use."));
    parser.addPositionalArgument(QStringLiteral("files"),
                                 QStringLiteral("A pack's list file (.pak), with its levels "
                                                "beside it or in the folder named after it, "
                                                "or a level file (.lev)."),
                                 QStringLiteral("FILE..."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QString me = QStringLiteral("glimbo-check");
    auto usage = [&](const QString &problem) {
        err << me << ": " << problem << "\n"
            << "Try '" << me << " --help' for more information.\n";
        err.flush();
        return 2;
    };
    if (!parser.parse(arguments))
        return usage(parser.errorText());
    // --help-all would add Qt's own options, of which the checker takes none.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        out << parser.helpText();
        out.flush();
        return 0;
    }
    if (parser.isSet(version)) {
        out << me << " " << QCoreApplication::applicationVersion() << "\n";
        out.flush();
        return 0;
    }
    const QStringList files = parser.positionalArguments();
    if (files.isEmpty())
        return usage(QStringLiteral("name a pack's list file (.pak) or a level file (.lev)"));
    for (const QString &file : files) {
        if (!file.endsWith(QStringLiteral(".pak"), Qt::CaseInsensitive)
            && !file.endsWith(QStringLiteral(".lev"), Qt::CaseInsensitive))
            return usage(QStringLiteral("%1 is neither a pack's list file (.pak) nor a level "
                                        "file (.lev)")
                             .arg(file));
    }

    Verdict worst = Verdict::Ok;
    for (const QString &file : files) {
        const Report report = file.endsWith(QStringLiteral(".pak"), Qt::CaseInsensitive)
            ? CheckPack(file)
            : CheckLevel(file, file, std::nullopt);
        for (const QString &line : report.lines)
            out << line << "\n";
        worst = std::max(worst, report.verdict);
    }
    out.flush();
    return worst == Verdict::Failed ? 1 : 0;
}

} // namespace glimbo::check
