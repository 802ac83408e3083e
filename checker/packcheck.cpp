// A pack's list with its levels, and the program: its options, its lines, its exit status.
#include "packcheck.h"

#include "checkline.h"
#include "gamerules.h"
#include "packarchive.h"
#include "packnames.h"
#include "solver.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <algorithm>
#include <optional>

namespace glimbo::check {

namespace {

// The highest k of the files LevelK.lev in the folder, as the game names them (no leading
// zeros), 0 for none.
int lastLevelFile(const QString &folder)
{
    int last = 0;
    using namespace Rules;
    const QStringList entries = QDir(folder).entryList(
        {LevelFilePrefix + QLatin1Char('*') + LevelFileEnding}, QDir::AllEntries | QDir::System);
    for (const QString &entry : entries) {
        const QString digits = entry.mid(LevelFilePrefix.size(),
                                         entry.size() - LevelFilePrefix.size() - LevelFileEnding.size());
        bool number = false;
        const int k = digits.toInt(&number);
        if (number && k > last && LevelFileName(k) == entry)
            last = k;
    }
    return last;
}

// Where a pack's levels are: installed, in the folder named after it; shared, beside the list.
struct PackFolder
{
    // Without a slash at the end; levelPath() puts one in.
    QString path;
    bool installed = false;
};

PackFolder packFolder(const QFileInfo &list, const QString &packName)
{
    const QString installed = list.absolutePath() + QLatin1Char('/') + packName;
    if (QFileInfo(installed).isDir())
        return {installed, true};
    return {list.absolutePath(), false};
}

// How the levels fared, for the pack's last line.
struct Tally
{
    int levels = 0, failed = 0, warned = 0;

    void add(Verdict v, int count = 1)
    {
        // The count lets one report line stand for a run of missing levels and still add each of
        // them to the totals.
        levels += count;
        failed += v == Verdict::Failed ? count : 0;
        warned += v == Verdict::Warning ? count : 0;
    }
};

void add(Report &report, const QString &line, Verdict v)
{
    report.lines << line;
    // Relies on Verdict being declared from best to worst: the verdict can only get worse,
    // whatever the order of the lines.
    report.verdict = std::max(report.verdict, v);
}

// A line for each level in turn, as play goes through them: on while the next level's file is
// there; the menu offers every listed name, so a name past the last file is checked too.
Tally checkLevels(Report &report, LevelNameReader &names, const QString &folder,
                  std::optional<qint64> solve)
{
    auto levelPath = [&folder](int k) { return folder + QLatin1Char('/') + Rules::LevelFileName(k); };
    const int lastFile = lastLevelFile(folder);
    Tally tally;
    for (int k = 1;; ++k) {
        const std::optional<QString> name = names.next();
        if (!name && !QFileInfo::exists(levelPath(k)))
            break;
        if (name && k > lastFile) {
            // Past the last level file every name is missing: one line for them all.
            int missing = 1;
            while (names.next())
                ++missing;
            if (missing > 1) {
                add(report,
                    QStringLiteral("%1 to %2: FAILED: missing: the list names %3 more levels, "
                                   "but there are no such files, so the pack ends before them")
                        .arg(Rules::LevelFileName(k), Rules::LevelFileName(k + missing - 1))
                        .arg(missing),
                    Verdict::Failed);
                tally.add(Verdict::Failed, missing);
                break;
            }
        }
        const QString levelLabel = Rules::LevelFileName(k)
            + (name ? QStringLiteral(" ") + quoted(*name) : QString());
        const Report level = CheckLevel(levelPath(k), levelLabel, name, k, solve);
        report.lines << level.lines;
        report.verdict = std::max(report.verdict, level.verdict);
        tally.add(level.verdict);
        if (name && k > lastFile)
            break; // the one name past the last file was the list's last
    }
    return tally;
}

// What concerns the whole pack: its number of levels and its name, as the menu shows them.
void checkPackWide(Report &report, const QString &label, const QString &packName, int levels)
{
    // The number includes listed levels whose files are missing, since the tally counts those too.
    if (levels > MenuLevelEntries)
        add(report,
            QStringLiteral("%1: warning: %2 levels: the New Game menu lists the first %3, the "
                           "others are reached only through doors and play without a name "
                           "above the board")
                .arg(label)
                .arg(levels)
                .arg(MenuLevelEntries),
            Verdict::Warning);
    if (MenuName(packName) != packName)
        add(report,
            QStringLiteral("%1: warning: the New Game menu shows the pack as %2")
                .arg(label, quoted(MenuName(packName))),
            Verdict::Warning);
}

// The counts are of levels, while the verdict also covers the pack as a whole. A pack whose only
// trouble is its name therefore gets the warning word with no levels counted behind it.
QString summary(const QString &label, Verdict verdict, Tally tally)
{
    // One arg() call fills all three places in a single pass, so a file name that itself contains
    // %2 is left as it is.
    QString line = QStringLiteral("%1: %2: %3")
                       .arg(label, QLatin1String(verdictWord(verdict)),
                            plural(tally.levels, "level", "levels"));
    if (tally.failed > 0)
        line += QStringLiteral(", %1 failed").arg(tally.failed);
    if (tally.warned > 0)
        line += QStringLiteral(", %1 with warnings").arg(tally.warned);
    return line;
}

} // namespace

Report CheckPack(const QString &listPath, std::optional<qint64> solve,
                 const QStringList &packWarnings)
{
    Report report;
    const QFileInfo info(listPath);
    const QString label = info.fileName();
    const auto warnOfThePack = [&] {
        for (const QString &line : packWarnings)
            add(report, line, Verdict::Warning);
    };
    QFile list(listPath);
    if (const QString unopened = OpenAsTheGame(list); !unopened.isEmpty()) {
        warnOfThePack();
        add(report, QStringLiteral("%1: FAILED: can't be opened: %2").arg(label, unopened),
            Verdict::Failed);
        return report;
    }
    // The installer's rule for the pack's name: a list it refuses makes no pack, and its name
    // is never taken for a folder.
    const PackName pack = PackNameOf(label);
    if (!pack.ok()) {
        warnOfThePack();
        add(report, QStringLiteral("%1: FAILED: can't be installed: %2").arg(label, pack.refusal),
            Verdict::Failed);
        return report;
    }
    const PackFolder folder = packFolder(info, pack.name);
    report.lines << QStringLiteral("%1: a pack as %2, its levels in %3")
                        .arg(label, folder.installed ? QStringLiteral("installed")
                                                     : QStringLiteral("shared"),
                             QDir::toNativeSeparators(folder.path));
    // The list is read as it goes, to its end: one of a million lines costs no more memory
    // than one of three.
    LevelNameReader names(list);
    const Tally tally = checkLevels(report, names, folder.path, solve);
    if (tally.levels == 0) {
        warnOfThePack();
        add(report,
            QStringLiteral("%1: FAILED: no levels: the list names none, and there is no %2")
                .arg(label, Rules::LevelFileName(1)),
            Verdict::Failed);
        return report;
    }
    checkPackWide(report, label, pack.name, tally.levels);
    warnOfThePack();
    report.lines << summary(label, report.verdict, tally);
    return report;
}

namespace {

// The program's command line: the options it takes, and what they say.
struct CommandLine
{
    QCommandLineParser parser;
    QCommandLineOption solve{QStringLiteral("solve"),
                             QStringLiteral("Play each level by the game's rules to prove it can "
                                            "be won, and show the shortest way.")};
    QCommandLineOption limit{QStringLiteral("limit"),
                             QStringLiteral("With --solve: the most positions the search keeps "
                                            "for a level before it gives up (default %1).")
                                 .arg(DefaultStateLimit),
                             QStringLiteral("STATES")};
    QCommandLineOption help;
    QCommandLineOption version;

    CommandLine() : help(parser.addHelpOption()), version(parser.addVersionOption())
    {
        parser.setApplicationDescription(QStringLiteral(
            "Checks the game packs and level files of Glimbo like Game before they are shared:\n"
            "whether each level loads, has one player and a door the player can reach, and\n"
            "finds its border picture; with --solve, whether it can be won and how. One line\n"
            "per level; exit status 0 when nothing failed, 1 when something did, 2 for wrong\n"
            "use."));
        parser.addPositionalArgument(QStringLiteral("files"),
                                     QStringLiteral("A pack's list file (.pak), with its levels "
                                                    "beside it or in the folder named after it, "
                                                    "a pack archive (.zip, .tar, .tar.gz, .tgz, "
                                                    ".tar.xz, .txz, .tar.bz2, .tbz2), or a level "
                                                    "file (.lev)."),
                                     QStringLiteral("FILE..."));
        parser.addOption(solve);
        parser.addOption(limit);
    }

    // The states --solve may keep, none without it; a complaint where the options are wrong.
    std::optional<qint64> states(QString &problem) const
    {
        std::optional<qint64> states;
        if (parser.isSet(solve))
            states = DefaultStateLimit;
        if (!parser.isSet(limit))
            return states;
        if (!states) {
            problem = QStringLiteral("--limit goes with --solve");
            return std::nullopt;
        }
        bool number = false;
        states = parser.value(limit).toLongLong(&number);
        // No more than this machine's memory holds: past it the search would give up anyway.
        if (!number || *states < 1 || *states > MostStateLimit())
            problem = QStringLiteral("--limit takes a number of states from 1 to %1, as many as "
                                     "the memory of this machine holds")
                          .arg(MostStateLimit());
        return states;
    }
};

// Why the files can't be checked, "" when they can.
QString wrongFiles(const QStringList &files)
{
    if (files.isEmpty())
        return QStringLiteral("name a pack's list file (.pak) or a level file (.lev)");
    for (const QString &file : files) {
        if (!file.endsWith(Rules::ListFileEnding, Qt::CaseInsensitive)
            && !file.endsWith(Rules::LevelFileEnding, Qt::CaseInsensitive)
            && !IsPackArchive(file))
            return QStringLiteral("%1 is neither a pack's list file (.pak), a pack archive nor "
                                  "a level file (.lev)")
                .arg(file);
    }
    return {};
}

} // namespace

int Run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    CommandLine line;
    const QString me = QStringLiteral("glimbo-check");
    auto usage = [&](const QString &problem) {
        err << me << ": " << problem << "\n"
            << "Try '" << me << " --help' for more information.\n";
        err.flush();
        return 2;
    };
    if (!line.parser.parse(arguments))
        return usage(line.parser.errorText());
    // --help-all would add Qt's own options, of which the checker takes none.
    if (line.parser.isSet(line.help) || line.parser.isSet(QStringLiteral("help-all"))) {
        out << line.parser.helpText();
        out.flush();
        return 0;
    }
    if (line.parser.isSet(line.version)) {
        out << me << " " << QCoreApplication::applicationVersion() << "\n";
        out.flush();
        return 0;
    }
    QString problem;
    const std::optional<qint64> solve = line.states(problem);
    const QStringList files = line.parser.positionalArguments();
    if (problem.isEmpty())
        problem = wrongFiles(files);
    if (!problem.isEmpty())
        return usage(problem);

    Verdict worst = Verdict::Ok;
    for (const QString &file : files) {
        const Report report = IsPackArchive(file) ? CheckPackArchive(file, solve)
            : file.endsWith(Rules::ListFileEnding, Qt::CaseInsensitive)
            ? CheckPack(file, solve)
            : CheckLevel(file, file, std::nullopt, 0, solve);
        for (const QString &text : report.lines)
            out << text << "\n";
        worst = std::max(worst, report.verdict);
    }
    out.flush();
    return worst == Verdict::Failed ? 1 : 0;
}

} // namespace glimbo::check
