// The program in its owner's language: LANGUAGE=de gives German captions, messages and Qt's own buttons;
// the choice in Settings beats the system's, and English stays the source.
#include "files/ProgramLanguage.h"
#include "service/HttpClient.h"
#include "service/SiteClients.h"
#include "ui/dialogs/FSettings.h"
#include "ui/dialogs/FTrash.h"
#include "ui/main/FMain.h"
#include "ui/widgets/MsgMain.h"

#include <QComboBox>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;

// Checks which language the program settles on and that its texts follow, reading them from
// windows, dialogs and the translator. Before each test function and each data row, init() makes a
// new settings folder and an environment that asks for German; a test that wants another language
// installs it itself. The installed translation and the default locale belong to the whole
// process, so cleanup() puts English back before the next test. Windows and dialogs are created
// after the language is installed, so that they are built with its texts.
class TestTranslations : public QObject
{
    Q_OBJECT
public:
    // QTEST_MAIN calls this before it creates the application object, and Qt wants this attribute
    // set by then.
    static void initMain() { QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); }

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void shipsCompleteTranslations();
    void germanFromTheSystem();
    void choiceInSettingsBeatsTheSystem_data();
    void choiceInSettingsBeatsTheSystem();
    void settingsDialogStoresTheChoice();
    void daysTakeTheirPluralForm_data();
    void daysTakeTheirPluralForm();

private:
    // Valid between init() and cleanup(), while m_dir holds a folder. The closing slash is part of
    // the path, as the window and the settings functions are given it here.
    [[nodiscard]] QString folder() const { return m_dir->path() + u'/'; }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestTranslations::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    MsgMain::setAutoAnswer(true);
}

void TestTranslations::init()
{
    MsgMain::clearShown();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Makes the result independent of the machine: LANGUAGE asks for German while LANG leaves the
    // system locale at C. LC_ALL and LC_MESSAGES take precedence over LANG, so they have to be
    // removed.
    qputenv("LANGUAGE", "de");
    qunsetenv("LC_ALL");
    qunsetenv("LC_MESSAGES");
    qputenv("LANG", "C.UTF-8");
}

void TestTranslations::cleanup()
{
    InstallProgramLanguage(QStringLiteral("en"));
    // Installing a language can change the default locale as well, as the German number format
    // below shows. This fails the test after which it was not put back.
    QCOMPARE(QLocale().language(), QLocale::system().language());
    m_dir.reset();
}

void TestTranslations::shipsCompleteTranslations()
{
    const QStringList shipped = ShippedProgramLanguages();
    // Asks for these three and accepts more, so a further shipped language needs no change here.
    for (const char* tag : {"de", "fr", "pl"})
        QVERIFY2(shipped.contains(QLatin1String(tag)), tag);
    QCOMPARE(NativeLanguageName(QStringLiteral("de")), QStringLiteral("Deutsch"));
    QCOMPARE(NativeLanguageName(QStringLiteral("fr")), QStringLiteral("Français"));
    QCOMPARE(NativeLanguageName(QStringLiteral("pl")), QStringLiteral("Polski"));
}

void TestTranslations::germanFromTheSystem()
{
    // An empty choice stands for the system default, so LANGUAGE decides. The return value is the
    // tag of the translation that was installed.
    QCOMPARE(InstallProgramLanguage(QString()), QStringLiteral("de"));

    TfrmMain window(folder());
    QSignalSpy done(&window, &TfrmMain::startupTasksDone);
    window.show();
    QVERIFY(done.wait(5000));
    // text() keeps the ampersand, so the place of the keyboard mnemonic is compared too.
    QCOMPARE(window.findChild<QPushButton*>(QStringLiteral("bsSkinButton7"))->text(), QStringLiteral("Ein&stellungen"));
    QCOMPARE(window.findChild<QPushButton*>(QStringLiteral("btnResults"))->text(),
             QStringLiteral("&Ergebnisse anzeigen"));

    // A message of the program itself, the poll list's words, and a text that the service layer words.
    MsgMain::clearShown();
    // No poll is chosen in the new window, so the click ends in a message, which is recorded and
    // answered without a user.
    window.findChild<QPushButton*>(QStringLiteral("bsSkinButton6"))->click();
    QCOMPARE(MsgMain::lastText(), QStringLiteral("Wählen Sie zuerst eine Umfrage aus."));
    QCOMPARE(QCoreApplication::translate("TfrmMain", "Active"), QStringLiteral("Aktiv"));
    // The lookup goes by class name and exact English text. If the wording in the program changes,
    // the English comes back untranslated and this comparison fails.
    QCOMPARE(QCoreApplication::translate("TPollService", "The database password contains characters that cannot be "
                                                         "used. Change it in Settings."),
             QStringLiteral("Das Datenbankpasswort enthält Zeichen, die nicht verwendet werden können. Ändern Sie es "
                            "in den Einstellungen."));

    // Qt's own texts come along: the standard buttons of every message box; and on a C locale,
    // numbers and dates take the language's forms.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    // German groups thousands with a point and uses a decimal comma; the C locale would give
    // "1234.5".
    QCOMPARE(QLocale().toString(1234.5, 'f', 1), QStringLiteral("1.234,5"));
}

void TestTranslations::choiceInSettingsBeatsTheSystem_data()
{
    QTest::addColumn<QString>("choice");
    // What InstallProgramLanguage returns: the tag of the translation, or an empty string when the
    // program stays in English.
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("settingsCaption");

    QTest::newRow("system default follows LANGUAGE") << u""_s << u"de"_s << u"Einstellungen"_s;
    QTest::newRow("French chosen") << u"fr"_s << u"fr"_s << u"Paramètres"_s;
    QTest::newRow("Polish chosen") << u"pl"_s << u"pl"_s << u"Ustawienia"_s;
    QTest::newRow("English chosen on a German system") << u"en"_s << u""_s << u"Settings"_s;
    QTest::newRow("a language no longer shipped falls to English") << u"xx"_s << u""_s << u"Settings"_s;
}

void TestTranslations::choiceInSettingsBeatsTheSystem()
{
    QFETCH(QString, choice);
    QFETCH(QString, expected);
    QFETCH(QString, settingsCaption);

    QString error;
    QVERIFY2(SaveLanguageSetting(folder(), choice, &error), qPrintable(error));
    // The choice makes the round trip through the settings folder before it is installed, so
    // saving and reading are tested along with the language.
    QCOMPARE(InstallProgramLanguage(ReadLanguageSetting(folder())), expected);
    TConnectionSettings settings;
    TfrmSettings dialog(settings, folder());
    QCOMPARE(dialog.windowTitle(), settingsCaption);
}

void TestTranslations::settingsDialogStoresTheChoice()
{
    // Overrides the German that init() asks for, because the texts below are compared in English.
    InstallProgramLanguage(QStringLiteral("en"));
    TConnectionSettings settings;
    TfrmSettings dialog(settings, folder());
    auto* combo = dialog.findChild<QComboBox*>(QStringLiteral("cbxLanguage"));
    QVERIFY(combo);
    QCOMPARE(combo->itemText(0), QStringLiteral("System default"));
    QCOMPARE(combo->currentIndex(), 0);
    const int polish = combo->findData(QStringLiteral("pl"));
    // findData gives -1 for a missing entry, and index 0 is "System default", so a listed language
    // has to be above 0.
    QVERIFY(polish > 0);
    QCOMPARE(combo->itemText(polish), QStringLiteral("Polski"));
    QVERIFY(combo->findData(QStringLiteral("en")) > 0);

    combo->setCurrentIndex(polish);
    QVERIFY(dialog.ApplySettings());
    QCOMPARE(ReadLanguageSetting(folder()), QStringLiteral("pl"));
    QCOMPARE(MsgMain::lastText(),
             QStringLiteral("Quorvex shows its texts in the chosen language when it is next started."));

    // Unchanged on the next Ok: nothing said again.
    MsgMain::clearShown();
    // A second dialog on the same folder has to start from the stored choice, not from the
    // default.
    TfrmSettings again(settings, folder());
    QCOMPARE(again.findChild<QComboBox*>(QStringLiteral("cbxLanguage"))->currentData().toString(),
             QStringLiteral("pl"));
    QVERIFY(again.ApplySettings());
    QVERIFY(MsgMain::shown().isEmpty());
}

void TestTranslations::daysTakeTheirPluralForm_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("days");
    QTest::addColumn<QString>("shown");
    // 1, 3 and 5 fall under the three Polish plural forms for whole numbers. "Few" and "many" read
    // the same for this word, but each form has its own entry in the translation.
    QTest::newRow("pl one") << u"pl"_s << 1 << u"1 dzień"_s;
    QTest::newRow("pl few") << u"pl"_s << 3 << u"3 dni"_s;
    QTest::newRow("pl many") << u"pl"_s << 5 << u"5 dni"_s;
    QTest::newRow("de one") << u"de"_s << 1 << u"1 Tag"_s;
    QTest::newRow("de other") << u"de"_s << 30 << u"30 Tage"_s;
    QTest::newRow("fr one") << u"fr"_s << 1 << u"1 jour"_s;
    QTest::newRow("fr other") << u"fr"_s << 2 << u"2 jours"_s;
    // English is the source, "%n day(s)": its plural forms come from their own small file.
    QTest::newRow("en one") << u"en"_s << 1 << u"1 day"_s;
    QTest::newRow("en other") << u"en"_s << 30 << u"30 days"_s;
}

// The trash's period reads "1 Tag" and "30 Tage", also while it is typed.
void TestTranslations::daysTakeTheirPluralForm()
{
    QFETCH(QString, language);
    QFETCH(int, days);
    QFETCH(QString, shown);
    QCOMPARE(InstallProgramLanguage(language), language == u"en" ? QString() : language);
    // Each object is handed to a later one, so the order matters: the dialog is destroyed first
    // and the HTTP client last.
    HttpClient http;
    TConnectionSettings settings;
    TSiteClients clients(http, settings);
    TfrmTrash trash(clients.trash);
    auto* spin = trash.findChild<QSpinBox*>(u"spnDays"_s);
    QVERIFY(spin);
    spin->setValue(days);
    QCOMPARE(spin->text(), shown);

    trash.show();
    // Typed keys go to the field, so the dialog is shown and the field focused first. selectAll()
    // in a spin box leaves out prefix and suffix, so typing replaces just the number.
    spin->setFocus();
    spin->selectAll();
    QTest::keyClicks(spin, QString::number(days));
    QCOMPARE(spin->value(), days);
    QCOMPARE(spin->text(), shown);
    spin->selectAll();
    // The word can change between two digits: from "1 Tag", typing 2 gives "2 Tage", and the 1
    // that follows must still land behind the 2 to make 21.
    QTest::keyClicks(spin, u"21"_s);
    QCOMPARE(spin->value(), 21);
    QCOMPARE(spin->cleanText(), u"21"_s);
}

QTEST_MAIN(TestTranslations)
#include "TestTranslations.moc"
