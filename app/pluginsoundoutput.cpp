/*
 * Hands clips from the calling thread to a worker object that loads the sound plugin and plays on
 * a thread of its own. Both load and play go through prepare, which starts the thread and queues
 * the loading first, so either may be the first call. Queued calls run in the order they were
 * posted, so the loading has been tried before a clip reaches the worker. Its result comes back
 * through a promise, on which only load blocks.
 */
#include "pluginsoundoutput.h"

#include "gamelog.h"
#include "soundplugin.h"

#include <QDir>
#include <QPluginLoader>
#include <QThread>

namespace glimbo {

// The sound thread's side: the module's output, made, opened and played on that thread.
class PluginSoundOutput::Worker : public QObject
{
public:
    bool load(const QString &folder);
    void play(Clip clip, const QByteArray &waveClip)
    {
        // Stays null when the loading failed; the clip is then dropped.
        if (m_output)
            m_output->play(clip, waveClip);
    }

private:
    std::unique_ptr<SoundOutput> m_output;
};

bool PluginSoundOutput::Worker::load(const QString &folder)
{
    const QString path = folder + QStringLiteral("/glimbo_sound");
    QPluginLoader module(path);
    QObject *root = module.instance();
    if (!root) {
        qCWarning(lcSound).noquote()
            << "The game plays no sound: its sound module can't be loaded from"
            << QDir::toNativeSeparators(path) + QStringLiteral(":") << module.errorString();
        return false;
    }
    auto *factory = qobject_cast<SoundOutputFactory *>(root);
    if (!factory) {
        qCWarning(lcSound).noquote()
            << "The game plays no sound:" << QDir::toNativeSeparators(module.fileName())
            << "is not its sound module: it offers no" << GlimboSoundOutputFactory_iid;
        return false;
    }
    // The output opens the sound device as it is made.
    m_output = factory->createOutput();
    qCDebug(lcSound).noquote() << "Sound module loaded from"
                               << QDir::toNativeSeparators(module.fileName());
    return m_output != nullptr;
}

PluginSoundOutput::PluginSoundOutput(QString moduleFolder) : m_folder(std::move(moduleFolder))
{
}

// The module stays loaded to the end of the program: its code runs the output's destructor,
// on the sound thread as it ends.
PluginSoundOutput::~PluginSoundOutput()
{
    if (m_thread) {
        m_thread->quit();
        // Destroying a QThread that still runs aborts the program, so its end is awaited first.
        m_thread->wait();
    }
}

void PluginSoundOutput::prepare()
{
    if (m_thread)
        return;
    m_thread = std::make_unique<QThread>();
    m_thread->setObjectName(QStringLiteral("glimbo sound"));
    m_worker = new Worker;
    m_worker->moveToThread(m_thread.get());
    // The worker has no parent, which moveToThread requires, so this connection is what frees it,
    // and with it the output, on the sound thread.
    QObject::connect(m_thread.get(), &QThread::finished, m_worker, &QObject::deleteLater);
    // Shared, because the promise has to outlive this call until the queued lambda fulfils it.
    auto loaded = std::make_shared<std::promise<bool>>();
    m_loaded = loaded->get_future().share();
    m_thread->start();
    QMetaObject::invokeMethod(
        m_worker, [worker = m_worker, folder = m_folder, loaded] {
            loaded->set_value(worker->load(folder));
        },
        Qt::QueuedConnection);
}

bool PluginSoundOutput::load()
{
    prepare();
    return m_loaded.get();
}

void PluginSoundOutput::play(Clip clip, const QByteArray &waveClip)
{
    prepare();
    QMetaObject::invokeMethod(
        m_worker, [worker = m_worker, clip, waveClip] { worker->play(clip, waveClip); },
        Qt::QueuedConnection);
}

} // namespace glimbo
