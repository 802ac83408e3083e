#pragma once

#include <QObject>
#include <QStringList>

#include <array>
#include <functional>

class QIODevice;
class QTimer;
class QWidget;

namespace glimbo {

class LevelFile;
class Prompter;
class StatusCounters;

// The installed game packs beside the program, the New Game menu that lists them, and the
// progression from level to level.
class GamePacks : public QObject
{
    Q_OBJECT
public:
    static constexpr int PackEntries = 6;
    static constexpr int LevelEntries = 21;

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

    // showMessage shows the self-closing message window with a text.
    GamePacks(QString programFolder, StatusCounters &counters, LevelFile &levelFile,
              QTimer &timer1, Prompter &prompter, std::function<void(QString)> showMessage,
              QObject *parent = nullptr);

    void setOwner(QWidget *owner) { m_owner = owner; }
    const QString &programFolder() const { return m_programFolder; }

    // Points the pack file list at the program folder. The list is what the folder held then.
    void readPackFiles();
    const QStringList &packFiles() const { return m_packFiles; }

    void RefreshGamePacks();
    void LoadLevelList(const QString &listPath);
    // The same from a list that is already open; the level entries get its first names.
    void LoadLevelList(QIODevice &list);
    void StartLevel(int levelNumber);
    void NextLevel();

    // The New Game press, up to showing the menu, which is the window's job.
    void prepareNewGameMenu();
    void packEntryClicked(int k);
    void levelEntryClicked(int k);

    const std::array<PackEntry, PackEntries> &menuItemGP() const { return m_packs; }
    const std::array<LevelEntry, LevelEntries> &menuItemLevel() const { return m_levels; }
    bool sep1Visible() const { return m_sep1; }
    bool sep2Visible() const { return m_sep2; }
    int markedPack() const; // index of the first entry with a check mark, -1 for none
    // The pack whose levels are being played, "" before a level of a pack was started.
    const QString &playingPack() const { return m_playing.pack; }

signals:
    void menuChanged();

private:
    QString m_programFolder;
    StatusCounters &m_counters;
    LevelFile &m_levelFile;
    QTimer &m_timer1;
    Prompter &m_prompter;
    std::function<void(QString)> m_showMessage;
    QWidget *m_owner = nullptr;

    // A pack and its level names as they were listed when one of its levels was chosen. Doors
    // and restarts go on in that pack, under those names, whatever the menu shows since.
    struct PackList
    {
        QString pack;
        QStringList names;
    };
    PackList m_listed;  // the pack whose list the level entries show
    PackList m_playing; // the pack whose level runs

    QStringList m_packFiles;
    std::array<PackEntry, PackEntries> m_packs;
    std::array<LevelEntry, LevelEntries> m_levels;
    bool m_sep1 = false;
    bool m_sep2 = false;
};

} // namespace glimbo
