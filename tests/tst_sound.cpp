// The game's sound output without a sound server: it stays silent and the game goes on. (With a
// server, what it plays and how soon is heard in the end-to-end test that records it.)
#include "pluginsoundoutput.h"
#include "qtsoundoutput.h"
#include "soundeffects.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace glimbo;

class TestSound : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void withoutItsModuleTheGameIsSilent();
    void withoutAServerNoClipOpensAStream();
    void theModuleIsBesideTheGame();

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

void TestSound::withoutItsModuleTheGameIsSilent()
{
    PluginSoundOutput none(QStringLiteral("/nonexistent"));
    QVERIFY(!none.load());
    none.play(Clip::Ammo, SoundEffects::clipBytes(Clip::Ammo));
    QVERIFY(!none.load()); // it does not keep looking for it
}

void TestSound::withoutAServerNoClipOpensAStream()
{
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

QTEST_GUILESS_MAIN(TestSound)
#include "tst_sound.moc"
