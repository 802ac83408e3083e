// The game's sound output without a sound server: it stays silent and the game goes on. (With a
// server, what it plays and how soon is heard in the end-to-end test that records it.)
#include "mainwindow.h"
#include "pluginsoundoutput.h"
#include "qtsoundoutput.h"
#include "soundeffects.h"

#include <QFile>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QMutex>
#include <QTest>
#include <QThread>

using namespace glimbo;

class TestSound : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void withoutItsModuleTheGameIsSilent_data();
    void withoutItsModuleTheGameIsSilent();
    void itsWarningsShowUnlessTurnedOff();
    void withoutAServerNoClipOpensAStream();
    void theModuleIsBesideTheGame();
    void theModuleLoadsOffTheEventThreadWithoutAClip();
    void theMainWindowOpensTheSoundOnceItIsUp();

private:
    QTemporaryDir m_dir;
};

void TestSound::initTestCase()
{
    // A server that is not there, and none to be started in its place.
    QVERIFY(m_dir.isValid());
    const QString config = m_dir.filePath(QStringLiteral("client.conf"));
    QFile conf(config);
    QVERIFY(conf.open(QIODevice::WriteOnly));
    conf.write("autospawn = no\n");
    conf.close();
    qputenv("PULSE_SERVER", QByteArray("unix:") + m_dir.filePath(QStringLiteral("none")).toUtf8());
    qputenv("PULSE_CLIENTCONFIG", config.toUtf8());
}

// The logging rules a test set go with it, also when it failed halfway: the tests after it
// count on the quiet the game starts with.
void TestSound::cleanup()
{
    QLoggingCategory::setFilterRules(QString());
}

// What takes the module's place in the program folder, and what the warning says of it.
void TestSound::withoutItsModuleTheGameIsSilent_data()
{
    QTest::addColumn<QString>("module");
    QTest::addColumn<QString>("warning");
    QTest::newRow("no module") << QString()
        << QStringLiteral("can't be loaded from .*/glimbo_sound: .*not found");
    QTest::newRow("a file that is no library") << QStringLiteral("text")
        << QStringLiteral("can't be loaded from .*/glimbo_sound: .*glimbo_sound.so");
    // A Qt plugin that is no sound output: Qt's GIF reader.
    QTest::newRow("another plugin") << QStringLiteral("imageformats/libqgif.so")
        << QStringLiteral("glimbo_sound.so is not its sound module: it offers no "
                          "io.github.glimbo.Glimbo.SoundOutputFactory");
}

void TestSound::withoutItsModuleTheGameIsSilent()
{
    QFETCH(QString, module);
    QFETCH(QString, warning);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString target = folder.filePath(QStringLiteral("glimbo_sound.so"));
    if (module == QLatin1String("text")) {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a library\n");
    } else if (!module.isEmpty()) {
        const QString plugin = QLibraryInfo::path(QLibraryInfo::PluginsPath) + u'/' + module;
        if (!QFile::exists(plugin))
            QSKIP("Qt's GIF plugin is not installed");
        QVERIFY(QFile::copy(plugin, target));
    }

    QLoggingCategory::setFilterRules(QStringLiteral("glimbo.sound.warning=true"));
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^The game plays no sound: .*") + warning));
    PluginSoundOutput none(folder.path());
    QVERIFY(!none.load());
    // It does not keep looking for it, nor says so again at every clip.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    none.play(Clip::Ammo, SoundEffects::clipBytes(Clip::Ammo));
    QVERIFY(!none.load());
}

// A player who asked for no log gets none, not even where the sound fails.
void TestSound::itsWarningsShowUnlessTurnedOff()
{
    // As they come, with no rules at all: why the game is silent is there to read.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^The game plays no sound: its sound "
                                                           "module can't be loaded from "
                                                           "/nonexistent/glimbo_sound")));
    PluginSoundOutput none(QStringLiteral("/nonexistent"));
    QVERIFY(!none.load());
    // Turned off, nothing.
    QLoggingCategory::setFilterRules(QStringLiteral("glimbo.sound.warning=false"));
    QTest::failOnWarning(QRegularExpression(QStringLiteral("glimbo|sound|clip|Clip")));
    PluginSoundOutput again(QStringLiteral("/nonexistent"));
    QVERIFY(!again.load());
    QtSoundOutput out;
    out.play(Clip::Ammo, SoundEffects::clipBytes(Clip::Ammo));
    out.play(Clip::None, QByteArray("not a clip"));
}

void TestSound::withoutAServerNoClipOpensAStream()
{
    QLoggingCategory::setFilterRules(QStringLiteral("glimbo.sound.warning=true"));
    // Said once, not at every clip; a reason of its own is said again.
    QTest::ignoreMessage(QtWarningMsg, "Clip 101 is not heard: there is no sound output device");
    QTest::ignoreMessage(QtWarningMsg, "Clip 0 is not heard: it is no PCM wave clip with sound in it");
    QTest::failOnWarning(QRegularExpression(QStringLiteral("is not heard")));
    QtSoundOutput out;
    for (int round = 0; round < 3; ++round) {
        for (int c = int(Clip::Ammo); c <= int(Clip::Weapon); ++c) {
            out.play(Clip(c), SoundEffects::clipBytes(Clip(c)));
            QVERIFY(!out.playing());
        }
    }
    out.play(Clip::None, QByteArray("not a clip"));
    QVERIFY(!out.playing());
}

void TestSound::theModuleIsBesideTheGame()
{
    PluginSoundOutput out(QStringLiteral(GLIMBO_GAME_DIR));
    QVERIFY2(out.load(), "the sound module is not beside the game");
    out.play(Clip::Door, SoundEffects::clipBytes(Clip::Door));
}

namespace {

// Where each of the sound's own messages was said: on which thread, and what.
struct SoundMessages
{
    static inline QMutex lock;
    static inline QList<QPair<QThread *, QString>> said;
    static inline QtMessageHandler before = nullptr;

    SoundMessages()
    {
        said.clear();
        QLoggingCategory::setFilterRules(QStringLiteral("glimbo.sound.debug=true"));
        before = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context,
                                           const QString &text) {
            if (QLatin1String(context.category) == QLatin1String("glimbo.sound")) {
                QMutexLocker hold(&lock);
                said.append({QThread::currentThread(), text});
            }
            if (before)
                before(type, context, text);
        });
    }
    ~SoundMessages() { qInstallMessageHandler(before); }

    // The thread the module was loaded on, once it was.
    static QThread *loadedOn()
    {
        QMutexLocker hold(&lock);
        for (const auto &[thread, text] : said) {
            if (text.startsWith(QStringLiteral("Sound module loaded")))
                return thread;
        }
        return nullptr;
    }
};

} // namespace

// The module and the device are opened ahead of the first clip, on a thread that is not the
// event thread: the first pick-up of a run had waited for them, and the board with it.
void TestSound::theModuleLoadsOffTheEventThreadWithoutAClip()
{
    SoundMessages messages;
    PluginSoundOutput out(QStringLiteral(GLIMBO_GAME_DIR));
    out.prepare();
    QTRY_VERIFY(SoundMessages::loadedOn() != nullptr);
    QVERIFY(SoundMessages::loadedOn() != QThread::currentThread());
    // The clips go to the same thread, after the loading; none is lost on the way.
    out.play(Clip::Ammo, SoundEffects::clipBytes(Clip::Ammo));
    QVERIFY(out.load());
}

void TestSound::theMainWindowOpensTheSoundOnceItIsUp()
{
    SoundMessages messages;
    QTemporaryDir program;
    QVERIFY(program.isValid());
    WindowSeams seams;
    seams.programFolder = program.path();
    seams.moduleFolder = QStringLiteral(GLIMBO_GAME_DIR);
    MainWindow window(seams);
    QTest::qWait(50);
    QCOMPARE(SoundMessages::loadedOn(), nullptr); // not while it is being made
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(SoundMessages::loadedOn() != nullptr);
    QVERIFY(SoundMessages::loadedOn() != QThread::currentThread());
}

QTEST_MAIN(TestSound)
#include "tst_sound.moc"
