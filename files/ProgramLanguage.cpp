/*
 * Picks the language of the program's texts and swaps the Qt translators that supply it. A given
 * choice, or else the system's environment variables, becomes a list of wanted tags that is
 * matched against the embedded files; the translators then loaded are recorded in one shared list.
 * Both installing functions empty that list first, so they can be called again. An empty tag from
 * the matching means English, while an empty saved choice means following the system.
 */
#include "files/ProgramLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QSettings>
#include <QTranslator>

#include <algorithm>

namespace {

// Gives the free functions here a tr() that looks texts up under the context "ProgramLanguage";
// under another name their translations would not be found.
class Text
{
    Q_DECLARE_TR_FUNCTIONS(ProgramLanguage)
};

const QString kResourceFolder = QStringLiteral(":/i18n");
const QString kSettingsFile = QStringLiteral("quorvex.ini");
const QString kLanguageKey = QStringLiteral("language");

QString localeTag(QString value)
{
    // The cut falls at whichever of '.' and '@' comes first: "de_AT.UTF-8@euro" has them at 5 and
    // 11, so 5 characters stay. A missing one counts as the full length and cuts nothing.
    value = value.trimmed();
    value.truncate(std::min(value.indexOf(u'.') < 0 ? value.size() : value.indexOf(u'.'),
                            value.indexOf(u'@') < 0 ? value.size() : value.indexOf(u'@')));
    value.replace(u'-', u'_');
    if (value.isEmpty() || value == u"C" || value == u"POSIX")
        return {};
    return value;
}

// The translators installed by this module; replaced, never stacked, when installed again.
QList<QPointer<QTranslator>>& installed()
{
    // QPointer, because the application is the translators' parent and may delete them first; such
    // an entry then reads as null and is skipped.
    static QList<QPointer<QTranslator>> translators;
    return translators;
}

void removeInstalled()
{
    for (const QPointer<QTranslator>& t : installed()) {
        if (t) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    }
    installed().clear();
}

bool install(const QString& file, const QString& folder)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(file, folder) || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    installed().append(translator);
    return true;
}

} // namespace

QStringList ShippedProgramLanguages()
{
    QStringList tags;
    const QStringList files =
        QDir(kResourceFolder).entryList({QStringLiteral("quorvex_*.qm")}, QDir::Files, QDir::Name);
    // The prefix has 8 characters and ".qm" has 3: "quorvex_pt_BR.qm" is 16 long, which leaves the
    // 5 of "pt_BR".
    for (const QString& file : files)
        tags.append(file.mid(8, file.size() - 8 - 3));
    return tags;
}

QString NativeLanguageName(const QString& tag)
{
    QString name = QLocale(tag).nativeLanguageName();
    if (name.isEmpty())
        return tag;
    // Locale data writes some names in lower case, as inside a sentence; a menu starts with a capital.
    return name.left(1).toUpper() + name.mid(1);
}

QStringList LanguagePreferences(const QString& language, const QString& lcAll, const QString& lcMessages,
                                const QString& lang)
{
    QStringList preferences;
    for (const QString& part : language.split(u':', Qt::SkipEmptyParts)) {
        if (const QString tag = localeTag(part); !tag.isEmpty() && !preferences.contains(tag))
            preferences.append(tag);
    }
    // The first variable that is not empty decides, even when it asks for nothing: LC_ALL "C"
    // hides LANG "de_DE", and only the entries of LANGUAGE remain.
    const QString locale = !lcAll.isEmpty() ? lcAll : !lcMessages.isEmpty() ? lcMessages : lang;
    if (const QString tag = localeTag(locale); !tag.isEmpty() && !preferences.contains(tag))
        preferences.append(tag);
    return preferences;
}

QStringList SystemLanguagePreferences()
{
    return LanguagePreferences(qEnvironmentVariable("LANGUAGE"), qEnvironmentVariable("LC_ALL"),
                               qEnvironmentVariable("LC_MESSAGES"), qEnvironmentVariable("LANG"));
}

// Each preference is tried in full, exact tag and then bare language, before the next one. "pt_PT"
// does not take a shipped "pt_BR", since its bare form is "pt".
QString MatchProgramLanguage(const QStringList& preferences, const QStringList& shipped)
{
    for (const QString& wanted : preferences) {
        const QString language = wanted.section(u'_', 0, 0);
        // English ends the search without needing a file: "en_US" ahead of "de" gives English even
        // when "de" is shipped.
        if (language.compare(u"en", Qt::CaseInsensitive) == 0)
            return {};
        for (const QString& tag : shipped) {
            if (tag.compare(wanted, Qt::CaseInsensitive) == 0)
                return tag;
        }
        for (const QString& tag : shipped) {
            if (tag.compare(language, Qt::CaseInsensitive) == 0)
                return tag;
        }
    }
    return {};
}

QString ReadLanguageSetting(const QString& dataFolder)
{
    const QSettings settings(dataFolder + kSettingsFile, QSettings::IniFormat);
    return settings.value(kLanguageKey).toString();
}

bool SaveLanguageSetting(const QString& dataFolder, const QString& tag, QString* error)
{
    QSettings settings(dataFolder + kSettingsFile, QSettings::IniFormat);
    if (tag.isEmpty())
        settings.remove(kLanguageKey);
    else
        settings.setValue(kLanguageKey, tag);
    // QSettings holds changes in memory; writing them out now lets status() tell whether the file
    // took them.
    settings.sync();
    if (settings.status() == QSettings::NoError)
        return true;
    if (error)
        *error = Text::tr("Unable to write to %1").arg(QDir::toNativeSeparators(dataFolder + kSettingsFile));
    return false;
}

QString InstallProgramLanguage(const QString& choice)
{
    removeInstalled();
    // Numbers and dates follow the texts' language when the system's locale speaks another one
    // (LANGUAGE=de on a C or English locale); a locale of the same language keeps its region.
    static bool localeChanged = false;
    // Undone before the early return below, so going from German to English also drops the German
    // formats.
    if (localeChanged) {
        QLocale::setDefault(QLocale::system());
        localeChanged = false;
    }
    const QStringList shipped = ShippedProgramLanguages();
    const QString tag =
        MatchProgramLanguage(choice.isEmpty() ? SystemLanguagePreferences() : QStringList{choice}, shipped);
    if (tag.isEmpty() || !install(QStringLiteral("quorvex_") + tag, kResourceFolder)) {
        // The source texts are English; only their plural forms come from a file.
        install(QStringLiteral("plurals_en"), kResourceFolder);
        return {};
    }
    // Qt's own texts (standard buttons, the file dialog); without them those stay in English.
    install(QStringLiteral("qtbase_") + tag, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (QLocale::system().language() != QLocale(tag).language()) {
        QLocale::setDefault(QLocale(tag));
        localeChanged = true;
    }
    return tag;
}

bool InstallTranslationFile(const QString& qmPath)
{
    // The old translators go first, so a file that fails to load leaves none installed. The
    // default locale is not touched.
    removeInstalled();
    return install(qmPath, QString());
}
