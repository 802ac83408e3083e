#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

namespace glimbo {

// The game speaks the first of the desktop's languages it has a translation for, in the folder
// of its translations; English, the language its texts are written in, stops the search, and so
// does the end of the list. "de" or "pt_BR" as the translation's file names it, "" for English.
QString ChooseLanguage(const QStringList &uiLanguages, const QString &folder);

// Puts the game's translation into the application, and Qt's own for its dialogs and buttons
// (qtbase_XX.qm from Qt's translations), for the desktop's languages as Qt reads them from
// LANGUAGE, LC_ALL, LC_MESSAGES and LANG. Gives the language chosen, "" for English, which
// needs no translation.
QString InstallTranslations(const QString &folder,
                            const QStringList &uiLanguages = QLocale::system().uiLanguages());

// The folder of the game's translations within its program folder.
QString TranslationsFolder(const QString &programFolder);

} // namespace glimbo
