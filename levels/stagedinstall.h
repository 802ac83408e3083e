#pragma once

#include <QString>

#include <functional>

namespace glimbo {

// A pack install put together in a private folder beside the packs, and put in place by renames
// alone, so that a game killed at any moment of it leaves the old pack or the new one, never a
// part of each:
//
//   DEST/.installing-XXXXXX/   the folder of one install, mode 0700, locked (flock) while its
//                              game runs, so that another game's start leaves it alone
//     unpacked/                what an archive held
//     pack/                    the pack folder as it will be: the old one's files, linked, with
//                              the new ones in their place
//     list                     the list file, when it is new
//     ready                    the pack's name, written once all of the above is whole
//     old/                     the old pack folder, moved aside at the end
//
// Once `ready` is there the install goes ahead even after a kill: the next start (or install)
// finishes the renames. Before, the folder is removed, and the old pack is as it was.
class StagedInstall
{
public:
    // Makes the folder inside destination, which is made first when it is missing.
    explicit StagedInstall(const QString &destination);
    // Removes the folder, with all that was not put in place.
    ~StagedInstall() { remove(); }
    // The same, at once: nothing of the install's own is left while its end is told.
    void remove();
    StagedInstall(const StagedInstall &) = delete;
    StagedInstall &operator=(const StagedInstall &) = delete;

    bool valid() const { return !m_path.isEmpty(); }
    // Why the folder could not be made.
    const QString &errorString() const { return m_error; }
    const QString &destination() const { return m_destination; }

    // Called before each step that changes a file, for a test that stops the install there.
    void setStep(std::function<void()> step) { m_step = std::move(step); }
    void step() const
    {
        if (m_step)
            m_step();
    }

    // An empty folder for an archive's files.
    QString unpackFolder();
    // The pack folder as it will be, and where the new list file goes.
    QString packFolder() const { return m_path + QStringLiteral("/pack"); }
    QString listFile() const { return m_path + QStringLiteral("/list"); }

    // Starts the pack folder `name` as it is installed now (or empty): its files linked (or
    // copied where a link can't be made), its folders made. False, with why, when that fails.
    bool startPack(const QString &name, QString &error);
    // Puts the pack folder, and the list file where one was staged, in place. False, with
    // why, when a rename fails; the old pack is then put back.
    bool commit(QString &error);

private:
    QString m_destination;
    QString m_path;
    QString m_error;
    QString m_name;
    int m_lock = -1; // the folder, opened and locked
    std::function<void()> m_step;
};

// What installs killed before their end left in `folder`: those that were ready are finished,
// the others removed, and so are the unpacking folders of the game's earlier versions. An
// install that is still running, in another game, is left alone. At a start of the game and
// before each install.
void RecoverInstalls(const QString &folder);

} // namespace glimbo
