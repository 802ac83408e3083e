#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <atomic>
#include <memory>
#include <vector>

class QThread;
class QTimer;

namespace glimbo {

namespace check {
struct Solution;
}

// What the solver finds of a level the maker has just saved, told in a line for the message
// strip: "Saved: it can be won in 23 actions", "Saved, but it cannot be won: ...", "Saved;
// not decided". The search runs on a thread of its own, so that nothing the maker does waits
// for it; a newer level, or a cancel, ends it unheard, and one that takes longer than
// Patience is not decided.
class SaveVerdict : public QObject
{
    Q_OBJECT
public:
    static constexpr int PatienceMs = 2000;

    explicit SaveVerdict(QObject *parent = nullptr);
    ~SaveVerdict() override;

    // The bytes of the level file as saved.
    void start(const QByteArray &levelBytes);
    // Whatever is being looked for is no longer wanted.
    void cancel();

    static QString text(const check::Solution &s);

signals:
    void found(const QString &text);

private:
    struct Search
    {
        std::unique_ptr<QThread> thread;
        std::shared_ptr<std::atomic<bool>> stop;
    };
    std::vector<Search> m_searches;
    quint64 m_latest = 0;
    QTimer *m_patience;
};

} // namespace glimbo
