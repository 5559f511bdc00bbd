// Which language the program speaks: the system's wishes, the owner's choice, and where the choice is kept.
#include "files/ProgramLanguage.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestProgramLanguage : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test pairs this slot with the next one by name: the slot ending in _data fills a table,
    // and preferencesFromEnvironment then runs once for each row of it.
    void preferencesFromEnvironment_data();
    void preferencesFromEnvironment();
    void match_data();
    void match();
    void choiceIsKeptApartFromSiteSettings();
    void unwritableFolderIsAnError();
};

void TestProgramLanguage::preferencesFromEnvironment_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("lcAll");
    QTest::addColumn<QString>("lcMessages");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("nothing set") << u""_s << u""_s << u""_s << u""_s << QStringList{};
    // The codeset after the dot must not hide the C locale: C.UTF-8 gives an empty list, not one
    // that holds C.
    QTest::newRow("C locale asks for nothing") << u""_s << u""_s << u""_s << u"C.UTF-8"_s << QStringList{};
    // LC_ALL decides even when it asks for no language. Going on to LANG here would wrongly give
    // de_DE.
    QTest::newRow("POSIX") << u""_s << u"POSIX"_s << u""_s << u"de_DE.UTF-8"_s << QStringList{};
    QTest::newRow("LANG alone") << u""_s << u""_s << u""_s << u"pl_PL.UTF-8"_s << QStringList{u"pl_PL"_s};
    QTest::newRow("LC_MESSAGES beats LANG")
        << u""_s << u""_s << u"fr_CA.UTF-8"_s << u"de_DE.UTF-8"_s << QStringList{u"fr_CA"_s};
    QTest::newRow("LC_ALL beats both") << u""_s << u"de_AT@euro"_s << u"fr_FR"_s << u"pl_PL"_s
                                       << QStringList{u"de_AT"_s};
    // LANGUAGE is split at the colon into pt_BR and de, and the locale's own fr_FR follows as the
    // last resort.
    QTest::newRow("LANGUAGE list first, then the locale")
        << u"pt_BR:de"_s << u""_s << u""_s << u"fr_FR.UTF-8"_s << QStringList{u"pt_BR"_s, u"de"_s, u"fr_FR"_s};
    QTest::newRow("LANGUAGE even under C") << u"de"_s << u""_s << u""_s << u"C"_s << QStringList{u"de"_s};
    // Repeats are judged on the whole name: de and de_DE both stay, while the second de and the
    // de_DE that LANG brings again are dropped.
    QTest::newRow("empty parts and repeats dropped")
        << u"::de::de_DE:"_s << u""_s << u""_s << u"de_DE.UTF-8"_s << QStringList{u"de"_s, u"de_DE"_s};
    QTest::newRow("BCP 47 dashes") << u"pt-BR"_s << u""_s << u""_s << u""_s << QStringList{u"pt_BR"_s};
}

void TestProgramLanguage::preferencesFromEnvironment()
{
    QFETCH(QString, language);
    QFETCH(QString, lcAll);
    QFETCH(QString, lcMessages);
    QFETCH(QString, lang);
    QFETCH(QStringList, expected);
    QCOMPARE(LanguagePreferences(language, lcAll, lcMessages, lang), expected);
}

void TestProgramLanguage::match_data()
{
    QTest::addColumn<QStringList>("preferences");
    QTest::addColumn<QString>("expected");

    // The empty string stands for English, which is not in the list of shipped translations.
    QTest::newRow("no wish is English") << QStringList{} << u""_s;
    QTest::newRow("exact") << QStringList{u"pl"_s} << u"pl"_s;
    QTest::newRow("region falls back to language") << QStringList{u"de_CH"_s} << u"de"_s;
    QTest::newRow("case does not matter") << QStringList{u"FR_be"_s} << u"fr"_s;
    QTest::newRow("unshipped wish skipped") << QStringList{u"ja_JP"_s, u"fr_FR"_s} << u"fr"_s;
    // English has no entry to match, yet it has to end the search. If en_GB were skipped like
    // ja_JP above, the answer would be de.
    QTest::newRow("English first wins over a later shipped one") << QStringList{u"en_GB"_s, u"de"_s} << u""_s;
    QTest::newRow("nothing shipped fits") << QStringList{u"ja"_s, u"zh_CN"_s} << u""_s;
    QTest::newRow("a region's own translation beats its language") << QStringList{u"pt_BR"_s} << u"pt_BR"_s;
}

void TestProgramLanguage::match()
{
    QFETCH(QStringList, preferences);
    QFETCH(QString, expected);
    // Both pt and pt_BR are here so that the last row can tell an exact match from the fall back
    // to the bare language.
    const QStringList shipped{u"de"_s, u"fr"_s, u"pl"_s, u"pt"_s, u"pt_BR"_s};
    QCOMPARE(MatchProgramLanguage(preferences, shipped), expected);
}

void TestProgramLanguage::choiceIsKeptApartFromSiteSettings()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString folder = dir.path() + u'/';
    // No file exists yet, and that reads as no choice, just as a removed key does at the end.
    QCOMPARE(ReadLanguageSetting(folder), QString());

    QString error;
    QVERIFY2(SaveLanguageSetting(folder, QStringLiteral("pl"), &error), qPrintable(error));
    QCOMPARE(ReadLanguageSetting(folder), QStringLiteral("pl"));
    QVERIFY(QFile::exists(folder + QStringLiteral("quorvex.ini")));
    QVERIFY(!QFile::exists(folder + QStringLiteral("pollsettings.dat")));

    // Back to the system's language: the key goes, not an empty value that reads as a choice.
    QVERIFY(SaveLanguageSetting(folder, QString(), &error));
    QCOMPARE(ReadLanguageSetting(folder), QString());
}

void TestProgramLanguage::unwritableFolderIsAnError()
{
    // A folder below a plain file cannot exist, whoever runs the test (root writes anywhere else).
    QTemporaryDir dir;
    QFile blocker(dir.path() + QStringLiteral("/file"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QString error;
    // The settings path becomes .../file/quorvex.ini, whose parent is a plain file, so neither the
    // folder nor the file can be made.
    QVERIFY(!SaveLanguageSetting(blocker.fileName() + u'/', QStringLiteral("de"), &error));
    QVERIFY(error.contains(QStringLiteral("quorvex.ini")));
}

// Runs with a core application only, so the test needs no display.
QTEST_GUILESS_MAIN(TestProgramLanguage)
#include "TestProgramLanguage.moc"
