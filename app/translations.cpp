/*
 * Picks one language by looking for the game's translation files, then loads that file and Qt's
 * matching one into translators owned by the application. The application object must therefore
 * exist before anything is installed.
 */
#include "translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace glimbo {

namespace {

QString qmFile(const QString &folder, const QString &language)
{
    return folder + QStringLiteral("/glimbo_") + language + QStringLiteral(".qm");
}

} // namespace

QString ChooseLanguage(const QStringList &uiLanguages, const QString &folder)
{
    // Taken by value, since the spelling is changed in place. For "pt-BR" the files tried are
    // glimbo_pt_BR.qm, then glimbo_pt.qm, before the next language gets its turn. An empty entry
    // ends the search as English does.
    for (QString language : uiLanguages) {
        // Qt spells them "de-DE"; the files, as lupdate and Qt's own do, "de_DE".
        language.replace(QLatin1Char('-'), QLatin1Char('_'));
        const QString base = language.section(QLatin1Char('_'), 0, 0);
        if (base.isEmpty() || base == QLatin1String("en") || base == QLatin1String("C")
            || base == QLatin1String("POSIX"))
            return {};
        for (const QString &candidate : {language, base}) {
            if (QFileInfo(qmFile(folder, candidate)).isFile())
                return candidate;
        }
    }
    return {};
}

QString InstallTranslations(const QString &folder, const QStringList &uiLanguages)
{
    const QString language = ChooseLanguage(uiLanguages, folder);
    if (language.isEmpty())
        return {};
    auto *game = new QTranslator(QCoreApplication::instance());
    // A file that is there but does not load leaves the game in English, with no translator
    // installed and "" returned.
    if (!game->load(qmFile(folder, language))) {
        delete game;
        return {};
    }
    QCoreApplication::installTranslator(game);
    // Where Qt has no translation of its own for the language, its dialogs stay English.
    auto *qt = new QTranslator(QCoreApplication::instance());
    // load() drops trailing parts of the name until a file fits, so "de_AT" can still find Qt's
    // qtbase_de.qm.
    if (qt->load(QStringLiteral("qtbase_") + language,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    return language;
}

QString TranslationsFolder(const QString &programFolder)
{
    return programFolder + QStringLiteral("/translations");
}

} // namespace glimbo
