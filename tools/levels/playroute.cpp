// playroute: plays keys on a level by the game's own rules, without a window, and prints the
// board after each of them. The pack script's test holds its own bullets, grenades and board
// geometry against what this prints, so that the script's idea of the rules stays the game's.
//
// Reads jobs from its input, one a line: a level file, a tab, the keys as glimbo-check
// --solve writes a route ("R R Ctrl U"; none: the start alone). Writes one line of JSON a job:
//   {"level": FILE, "load": "Ok", "results": ["played", ..., "door"],
//    "positions": [START, AFTER_KEY_1, ...]}
// a position {"focus": N, "health": H, "lives": L, "ammo": A, "grenades": G, "magic": M,
// "pistol": true, "cells": [288 tile codes of the level file, cell 1 first]}. The keys stop at
// a door and at the last life, as the game would there load a level; a level that does not
// load plays none. Exit status 2 for a line it can't read.
//
// With --rules it reads nothing and writes the game's rules in figures, as one line of JSON:
//   {"columns": 18, "rows": 16, "full_health": 100, "start_lives": 3, "trap_damage": 30,
//    "pick_ups": {"Ammo": 5, ...}, "tiles": {"Player": 1, ...}}
// the tiles by the guide's names, with their codes in a level file.
#include "gamerules.h"
#include "headlessplay.h"
#include "levelfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QTextStream>

#include <optional>

using namespace glimbo;
using namespace glimbo::check;

namespace {

std::optional<Action> actionNamed(const QString &name)
{
    for (int a = 0; a < ActionCount; ++a) {
        if (name == QLatin1String(ActionName(Action(a))))
            return Action(a);
    }
    return std::nullopt;
}

QJsonObject positionOf(const HeadlessPlay &play)
{
    const PlayPosition p = play.position();
    QJsonArray cells;
    for (const TileImage image : p.cells)
        cells.append(int(TileCodeOf(image)));
    return {{QStringLiteral("focus"), p.focus},     {QStringLiteral("health"), p.health},
            {QStringLiteral("lives"), p.lives},     {QStringLiteral("ammo"), p.ammo},
            {QStringLiteral("grenades"), p.grenades}, {QStringLiteral("magic"), p.magic},
            {QStringLiteral("pistol"), p.pistol},   {QStringLiteral("cells"), cells}};
}

QJsonObject rules()
{
    using namespace Rules;
    QJsonObject tiles;
    for (int n = 1; TileCodeFromNumber(n) != TileCode::None; ++n)
        tiles.insert(QLatin1String(TileName(TileCode(n))), n);
    const QJsonObject pickUps{{QStringLiteral("Ammo"), AmmoPickUp},
                              {QStringLiteral("Health"), HealthPickUp},
                              {QStringLiteral("Life"), LifePickUp},
                              {QStringLiteral("Grenade"), GrenadePickUp},
                              {QStringLiteral("Magic"), MagicPickUp}};
    return {{QStringLiteral("columns"), Board::Columns},
            {QStringLiteral("rows"), Board::Rows},
            {QStringLiteral("full_health"), FullHealth},
            {QStringLiteral("start_lives"), StartLives},
            {QStringLiteral("trap_damage"), TrapDamage},
            {QStringLiteral("pick_ups"), pickUps},
            {QStringLiteral("tiles"), tiles}};
}

const char *resultName(HeadlessPlay::Result r)
{
    switch (r) {
    case HeadlessPlay::Result::Played: return "played";
    case HeadlessPlay::Result::Door: return "door";
    case HeadlessPlay::Result::LastLife: return "last life";
    }
    return "";
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream in(stdin);
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (app.arguments().contains(QStringLiteral("--rules"))) {
        out << QJsonDocument(rules()).toJson(QJsonDocument::Compact) << "\n";
        return 0;
    }
    HeadlessPlay play;
    const QMetaEnum loads = QMetaEnum::fromType<LevelLoad>();
    for (QString line; in.readLineInto(&line);) {
        const QStringList job = line.split(QLatin1Char('\t'));
        QList<Action> keys;
        for (const QString &name : job.value(1).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const std::optional<Action> a = actionNamed(name);
            if (!a) {
                err << "playroute: " << name << " is no key (";
                for (int k = 0; k < ActionCount; ++k)
                    err << (k ? " " : "") << ActionName(Action(k));
                err << ")\n";
                return 2;
            }
            keys << *a;
        }
        QFile file(job.value(0));
        if (job.size() != 2 || !file.open(QIODevice::ReadOnly)) {
            err << "playroute: can't read the level of the line " << line << "\n";
            return 2;
        }
        const LevelLoad loaded = play.start(ReadLevel(file));
        QJsonArray results;
        QJsonArray positions{positionOf(play)};
        for (const Action a : keys) {
            if (loaded != LevelLoad::Ok)
                break;
            const HeadlessPlay::Result r = play.act(a);
            results.append(QLatin1String(resultName(r)));
            positions.append(positionOf(play));
            if (r != HeadlessPlay::Result::Played)
                break;
        }
        const QLatin1String load(loads.valueToKey(int(loaded)));
        const QJsonObject done{{QStringLiteral("level"), job[0]},
                               {QStringLiteral("load"), load},
                               {QStringLiteral("results"), results},
                               {QStringLiteral("positions"), positions}};
        out << QJsonDocument(done).toJson(QJsonDocument::Compact) << "\n";
    }
    return 0;
}
