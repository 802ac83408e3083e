// The language the game speaks: the first of the desktop's languages it has a translation for,
// its own texts and Qt's dialogs alike, and English where it has none. The desktop's locale
// comes from the environment CTest gives each run (LANG, LANGUAGE).
#include "translations.h"
#include "windowfixture.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

using namespace glimbo;
using namespace glimbo::test;

namespace {

// The translation a translator wrote for one source text in a .ts file; "" while it is
// missing or unfinished.
QString finishedTranslation(const QString &tsFile, const QString &context, const QString &source)
{
    QFile file(tsFile);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("%s can't be read", qPrintable(tsFile));
    QXmlStreamReader xml(&file);
    QString inContext, text;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            inContext = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            text = xml.readElementText();
        else if (xml.name() == QLatin1String("translation") && inContext == context
                 && text == source) {
            const bool unfinished = xml.attributes().value(QLatin1String("type")).size() > 0;
            const QString translation = xml.readElementText();
            return unfinished ? QString() : translation;
        }
    }
    return {};
}

// What a Qt file dialog, as the game shows it (Qt's own widgets, not the desktop's), calls
// the folder list.
QString lookInLabel()
{
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    auto *label = dialog.findChild<QLabel *>(QStringLiteral("lookInLabel"));
    return label ? label->text() : QStringLiteral("(no label)");
}

struct Caption
{
    const char *object;
    const char *context;
    const char *english;
};

// Captions of the main window, from the window and from its panels.
const Caption MainWindowCaptions[] = {
    {"Command5", "glimbo::MainWindow", "Help"},
    {"Command8", "glimbo::MainWindow", "Install Game Pack"},
    {"Option1_1", "glimbo::MainWindow", "Edit Mode"},
    {"Command6", "glimbo::StatusPanel", "New Game"},
};

} // namespace

class TranslationsTest : public QObject
{
    Q_OBJECT
private slots:
    void desktopLanguagePicksTranslation_data();
    void desktopLanguagePicksTranslation();
    void unreadableTranslationLeavesEnglish();
    void germanDesktopGetsGermanWindowAndDialogs();
    void unknownLanguageGetsEnglish();
};

void TranslationsTest::desktopLanguagePicksTranslation_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("a country's language") << QStringList{"de-DE", "de"} << "de";
    QTest::newRow("the language alone") << QStringList{"de"} << "de";
    QTest::newRow("another country of it") << QStringList{"de-AT"} << "de";
    QTest::newRow("a country's own file first") << QStringList{"pt-BR"} << "pt_BR";
    QTest::newRow("no file for the country or the language") << QStringList{"pt-PT"} << "";
    QTest::newRow("the first with a file") << QStringList{"ja-JP", "fr-CA", "de"} << "fr";
    QTest::newRow("unknown, then a known one") << QStringList{"xx-XX", "de"} << "de";
    QTest::newRow("English before German stays English") << QStringList{"en-GB", "de"} << "";
    QTest::newRow("the C locale") << QStringList{"C"} << "";
    QTest::newRow("unknown") << QStringList{"xx-XX"} << "";
    QTest::newRow("none") << QStringList{} << "";
}

void TranslationsTest::desktopLanguagePicksTranslation()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, chosen);
    QTemporaryDir folder;
    for (const char *name : {"glimbo_de.qm", "glimbo_fr.qm", "glimbo_pt_BR.qm"}) {
        QFile file(folder.filePath(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // A folder that only looks like a translation is none.
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("glimbo_ja.qm")));
    QCOMPARE(ChooseLanguage(uiLanguages, folder.path()), chosen);
}

void TranslationsTest::unreadableTranslationLeavesEnglish()
{
    QTemporaryDir folder;
    QFile broken(folder.filePath(QStringLiteral("glimbo_de.qm")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not a translation");
    broken.close();
    QCOMPARE(InstallTranslations(folder.path(), {QStringLiteral("de")}), QString());
    QCOMPARE(QCoreApplication::translate("glimbo::MainWindow", "Help"), QStringLiteral("Help"));
    QCOMPARE(lookInLabel(), QStringLiteral("Look in:"));
}

// Run by CTest with LANG=de_DE.UTF-8 and LANGUAGE=de, with the German translation the build
// made from translations/glimbo_de.ts: it passes once the translators have written the
// captions below.
void TranslationsTest::germanDesktopGetsGermanWindowAndDialogs()
{
    if (!QLocale::system().uiLanguages().value(0).startsWith(QLatin1String("de")))
        QSKIP("run with LANG=de_DE.UTF-8 LANGUAGE=de (CTest's i18n_german does)");
    QCOMPARE(InstallTranslations(TranslationsFolder(QStringLiteral(GLIMBO_GAME_DIR))),
             QStringLiteral("de"));
    // Qt's own translation of its file dialog, from Debian's qt6-translations-l10n.
    QCOMPARE(lookInLabel(), QStringLiteral("Suchen in:"));

    WindowFixture f;
    MainWindow &w = f.make();
    QStringList missing;
    for (const Caption &c : MainWindowCaptions) {
        const QString german = finishedTranslation(QStringLiteral(GLIMBO_TS_DIR "/glimbo_de.ts"),
                                                   QLatin1String(c.context),
                                                   QLatin1String(c.english));
        if (german.isEmpty()) {
            missing << QLatin1String(c.english);
            continue;
        }
        QCOMPARE(child<QAbstractButton>(w, c.object)->text(), german);
    }
    if (!missing.isEmpty())
        QFAIL(qPrintable(QStringLiteral("glimbo_de.ts has no German for: ")
                         + missing.join(QStringLiteral(", "))));
}

// Run by CTest with LANG=xx_XX.UTF-8, a language the game has no translation for.
void TranslationsTest::unknownLanguageGetsEnglish()
{
    if (qEnvironmentVariable("LANG") != QLatin1String("xx_XX.UTF-8"))
        QSKIP("run with LANG=xx_XX.UTF-8 (CTest's i18n_unknown_language does)");
    QCOMPARE(InstallTranslations(TranslationsFolder(QStringLiteral(GLIMBO_GAME_DIR))), QString());
    QCOMPARE(lookInLabel(), QStringLiteral("Look in:"));
    WindowFixture f;
    MainWindow &w = f.make();
    QCOMPARE(w.windowTitle(), QStringLiteral("Glimbo like Game"));
    for (const Caption &c : MainWindowCaptions)
        QCOMPARE(child<QAbstractButton>(w, c.object)->text(), QLatin1String(c.english));
}

QTEST_MAIN(TranslationsTest)
#include "tst_translations.moc"
