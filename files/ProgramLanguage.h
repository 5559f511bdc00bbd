#pragma once

#include <QString>
#include <QStringList>

// The language of the program's own texts. English is written in the code; every other language is
// a compiled translation embedded under ":/i18n" (quorvex_<tag>.qm), joined by Qt's own texts for
// standard buttons from the system's Qt translations. The owner's choice is kept in "quorvex.ini" in
// the data folder (never in "pollsettings.dat", whose layout other copies read); an empty choice
// follows the system's language settings. Tags use Qt's form: "de", "pt_BR".

// Tags of the shipped translations, sorted; English is not among them.
[[nodiscard]] QStringList ShippedProgramLanguages();

// A language's own name for itself, as a menu shows it ("Deutsch", "Français", "Polski").
[[nodiscard]] QString NativeLanguageName(const QString& tag);

// The languages the system asks for, most wanted first, from the values of LANGUAGE (a list
// separated by ":"), then the first set of LC_ALL, LC_MESSAGES and LANG. Encodings and modifiers
// are dropped ("de_AT.UTF-8@euro" is "de_AT"); "C" and "POSIX" ask for nothing.
[[nodiscard]] QStringList LanguagePreferences(const QString& language, const QString& lcAll, const QString& lcMessages,
                                              const QString& lang);
[[nodiscard]] QStringList SystemLanguagePreferences();

// The first preference that a shipped translation serves, exactly or by its language alone
// ("de_AT" takes "de"); empty for English, which also wins when it comes first.
[[nodiscard]] QString MatchProgramLanguage(const QStringList& preferences, const QStringList& shipped);

// The owner's choice (empty: follow the system) and its storage.
[[nodiscard]] QString ReadLanguageSetting(const QString& dataFolder);
[[nodiscard]] bool SaveLanguageSetting(const QString& dataFolder, const QString& tag, QString* error);

// Installs the translation for the choice (or the system's languages when it is empty) into the
// running application, with Qt's own texts and, when the system's locale is of another language,
// that language's number and date formats; returns the tag in use, empty for English. Call before
// any window exists.
QString InstallProgramLanguage(const QString& choice);
// Test seam: installs the compiled translation in the file, in place of any installed before.
bool InstallTranslationFile(const QString& qmPath);
