#pragma once

#include "packnames.h"

#include <QObject>
#include <QStringList>

#include <array>

class QIODevice;

namespace glimbo {

// The installed game packs and the New Game menu that lists them: the pack entries with the
// marked pack, and the level entries of the pack listed last. Packs live in the program folder
// and in the player's own folder, where they go when the game may not write beside itself.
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
        QString folder;   // the folder that holds the list file and the pack's folder
    };
    // A list file found at start-up.
    struct PackFile
    {
        QString folder;
        QString name; // as the folder spells it ("Forest.pak")
    };
    struct LevelEntry
    {
        QString caption;
        bool visible = false;
    };

    // playerFolder "": the program folder's packs alone.
    explicit PackMenu(QString programFolder, QString playerFolder = {},
                      QObject *parent = nullptr);

    const QString &programFolder() const { return m_programFolder; }
    const QString &playerFolder() const { return m_playerFolder; }

    // Points the pack file list at the program folder and the player's folder: the program
    // folder's packs first, each list by name; a pack the player's folder holds too is listed
    // once, at the program folder's place, with the player's copy. The list is what the
    // folders held then.
    void readPackFiles();
    const QList<PackFile> &packFiles() const { return m_packFiles; }
    // The folder of a listed pack's list file and pack folder; the program folder for a pack
    // not listed.
    QString folderOf(const QString &packName) const;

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
    QString m_playerFolder;
    QList<PackFile> m_packFiles;
    std::array<PackEntry, PackEntries> m_packs;
    std::array<LevelEntry, LevelEntries> m_levels;
    bool m_sep1 = false;
    bool m_sep2 = false;
    QString m_listedPack;
    QStringList m_listedNames;
};

} // namespace glimbo
