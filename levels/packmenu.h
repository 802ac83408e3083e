#pragma once

#include "packnames.h"

#include <QObject>
#include <QStringList>

#include <array>

class QIODevice;

namespace glimbo {

// The installed game packs beside the program and the New Game menu that lists them: the
// pack entries with the marked pack, and the level entries of the pack listed last.
class PackMenu : public QObject
{
    Q_OBJECT
public:
    static constexpr int PackEntries = 6;
    static constexpr int LevelEntries = MenuLevelEntries;

    struct PackEntry
    {
        QString caption;
        bool visible = false;
        bool checked = false;
        QString listFile; // the list file's name as the folder spells it ("Forest.pak")
    };
    struct LevelEntry
    {
        QString caption;
        bool visible = false;
    };

    explicit PackMenu(QString programFolder, QObject *parent = nullptr);

    const QString &programFolder() const { return m_programFolder; }

    // Points the pack file list at the program folder. The list is what the folder held then.
    void readPackFiles();
    const QStringList &packFiles() const { return m_packFiles; }

    void RefreshGamePacks();
    void LoadLevelList(const QString &listPath);
    // The same from a list that is already open; the level entries get its first names.
    void LoadLevelList(QIODevice &list);

    // The New Game press, up to showing the menu, which is the window's job.
    void prepareNewGameMenu();
    void packEntryClicked(int k);

    const std::array<PackEntry, PackEntries> &menuItemGP() const { return m_packs; }
    const std::array<LevelEntry, LevelEntries> &menuItemLevel() const { return m_levels; }
    bool sep1Visible() const { return m_sep1; }
    bool sep2Visible() const { return m_sep2; }
    int markedPack() const; // index of the first entry with a check mark, -1 for none
    QString markedPackName() const;

    // The pack whose names the level entries show, "" before a list was read for a pack.
    const QString &listedPack() const { return m_listedPack; }
    // The level names as the list had them (all of them up to the last entry).
    const QStringList &listedNames() const { return m_listedNames; }

signals:
    void menuChanged();

private:
    QString m_programFolder;
    QStringList m_packFiles;
    std::array<PackEntry, PackEntries> m_packs;
    std::array<LevelEntry, LevelEntries> m_levels;
    bool m_sep1 = false;
    bool m_sep2 = false;
    QString m_listedPack;
    QStringList m_listedNames;
};

} // namespace glimbo
