/*
 * Solves a saved level on a low-priority thread and turns the result into one translated line.
 * start() gives each search a number and a stop flag of its own; the worker queues its text back
 * to the object's thread, where it is emitted only while that number is still the latest. The flag
 * is the one thing both threads touch during a search; m_latest, the list and the timer stay with
 * the object's thread.
 */
#include "saveverdict.h"

#include "checkline.h"
#include "levelfile.h"
#include "solver.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QThread>
#include <QTimer>

namespace glimbo {

SaveVerdict::SaveVerdict(QObject *parent) : QObject(parent), m_patience(new QTimer(this))
{
    m_patience->setSingleShot(true);
    m_patience->setInterval(PatienceMs);
    m_patience->setTimerType(Qt::PreciseTimer); // two seconds at least, not 5 % less
    connect(m_patience, &QTimer::timeout, this, [this] {
        // The newest search is the last one; start() has already told the older ones to stop.
        // m_latest stays as it is, so what the stopped search returns is still shown.
        if (!m_searches.empty())
            m_searches.back().stop->store(true);
    });
}

SaveVerdict::~SaveVerdict()
{
    // All flags are raised before the first wait, so the searches wind down together. The waits
    // are needed: a worker still uses this object to post its result, and a QThread must not be
    // destroyed while it runs.
    for (Search &s : m_searches)
        s.stop->store(true);
    for (Search &s : m_searches)
        s.thread->wait();
}

void SaveVerdict::start(const QByteArray &levelBytes)
{
    cancel();
    // What has ended goes; what is still ending was told to stop and goes later.
    std::erase_if(m_searches, [](const Search &s) { return s.thread->isFinished(); });
    // cancel() has just raised the number too: a first start() goes from 0 to 1 to 2, and a later
    // cancel() makes it 3, so a result carrying 2 is dropped even if already queued.
    const quint64 which = ++m_latest;
    auto stop = std::make_shared<std::atomic<bool>>(false);
    std::unique_ptr<QThread> thread(QThread::create([this, levelBytes, stop, which] {
        // QBuffer wants a byte array it may change, and the captured one is const here.
        QByteArray bytes = levelBytes;
        QBuffer file(&bytes);
        file.open(QIODevice::ReadOnly);
        check::SolveLimits limits;
        // A bare pointer is enough: the lambda's own share of the flag outlasts the call.
        limits.stop = stop.get();
        const QString told = text(check::Solve(ReadLevel(file), limits));
        // Back on the window's thread, and only for the level saved last.
        QMetaObject::invokeMethod(
            this,
            [this, told, which] {
                if (which == m_latest) {
                    m_patience->stop();
                    emit found(told);
                }
            },
            Qt::QueuedConnection);
    }));
    thread->start(QThread::LowPriority);
    m_searches.push_back(Search{std::move(thread), stop});
    m_patience->start();
}

void SaveVerdict::cancel()
{
    ++m_latest;
    m_patience->stop();
    for (Search &s : m_searches)
        s.stop->store(true);
}

QString SaveVerdict::text(const check::Solution &s)
{
    switch (s.outcome) {
    case check::Solution::Won:
        // One action has its own text: the game shows English without a translation loaded.
        if (s.route.size() == 1)
            return QCoreApplication::translate("glimbo::SaveVerdict",
                                               "Saved: it can be won in 1 action");
        return QCoreApplication::translate("glimbo::SaveVerdict",
                                           "Saved: it can be won in %n actions", nullptr,
                                           int(s.route.size()));
    case check::Solution::CannotBeWon:
        break;
    case check::Solution::NotDecided:
        return QCoreApplication::translate("glimbo::SaveVerdict", "Saved; not decided");
    }
    // Why, as short as the strip's one line needs it; glimbo-check tells the walls and
    // grenades in full.
    QString why;
    switch (s.reason) {
    case check::Solution::DoesNotLoad:
        why = QCoreApplication::translate("glimbo::SaveVerdict", "the level does not load");
        break;
    case check::Solution::NoDoor:
        why = QCoreApplication::translate("glimbo::SaveVerdict", "no door");
        break;
    case check::Solution::PlayerWalledIn:
        why = QCoreApplication::translate("glimbo::SaveVerdict", "the player is walled in");
        break;
    case check::Solution::LastLife:
        why = QCoreApplication::translate("glimbo::SaveVerdict",
                                          "every way to a door costs the last life");
        break;
    case check::Solution::WalledInOrLastLife:
        why = QCoreApplication::translate("glimbo::SaveVerdict", "walled in, or the lives run out");
        break;
    default:
        // Any reason without a case above is told as a walled-in door.
        why = QCoreApplication::translate("glimbo::SaveVerdict", "the door is walled in");
        break;
    }
    return QCoreApplication::translate("glimbo::SaveVerdict", "Saved, but it cannot be won: %1")
        .arg(why);
}

} // namespace glimbo
