/*
 * Checks how connection settings are saved and read back, how the password in them is protected,
 * and how the PHP script for the server is written. Before each test row, init() makes a fresh
 * folder and a fresh SecretStore, all under one temporary directory that lasts for the whole run.
 * Tests then plant raw bytes, load or save through the functions under test, and compare bytes,
 * values and error texts. Stores over different key files play different users, and FakeKeyring
 * plays a keyring that can be locked between two stores. Test mode has to be on before the default
 * store is first used, which is why initTestCase() sets it.
 */
#include "FileSizeLimit.h"
#include "files/SecretStore.h"
#include "files/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

// Opening with WriteOnly also empties an older file, so the file holds exactly the given data
// afterwards. A short write counts as failure.
bool writeFile(const QString& path, const QByteArray& data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// A file that cannot be opened reads as empty. Comparing with bytes that are not empty therefore
// also proves that the file is still there.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The values differ from each other, so a mix-up of two fields shows. The tests look for parts of
// this password in files and error texts, where it must not appear.
TConnectionSettings sample()
{
    TConnectionSettings s;
    s.webserver = u"http://www.example.com/polls"_s;
    s.dbhostname = u"localhost"_s;
    s.dbdatabase = u"polls"_s;
    s.dbusername = u"pollster"_s;
    s.dbpassword = u"S3cret!"_s;
    return s;
}

// Compares the five values that are saved. The script names are left out because loading sets them
// itself, and so is keptProtectedPassword, which holds the stored form of a password that could
// not be read.
bool same(const TConnectionSettings& a, const TConnectionSettings& b)
{
    return a.webserver == b.webserver && a.dbhostname == b.dbhostname && a.dbdatabase == b.dbdatabase &&
           a.dbusername == b.dbusername && a.dbpassword == b.dbpassword;
}

// A keyring that answers or is locked, as a test says.
class FakeKeyring : public SecretKeyring
{
public:
    // When false, both calls return Failed. That is a different answer from NotFound, where the
    // keyring works but holds no key yet.
    bool answers = true;
    // Outlives the stores that use it, so a key written through one store is there for the next.
    // Empty means that no key has been written.
    QByteArray entry;

    Result read(QByteArray* key) override
    {
        if (!answers)
            return Result::Failed;
        if (entry.isEmpty())
            return Result::NotFound;
        *key = entry;
        return Result::Found;
    }
    Result write(const QByteArray& key) override
    {
        if (!answers)
            return Result::Failed;
        entry = key;
        return Result::Found;
    }
};

} // namespace

class TestSettingsFile : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_folder; // the program folder, ending with a separator
    // Made anew for each row, so nothing that an earlier store object remembers can help a later
    // test.
    std::unique_ptr<SecretStore> m_store;

    QString datPath() const { return m_folder + u"pollsettings.dat"_s; }

private Q_SLOTS:
    // Runs once, before init() and all tests.
    void initTestCase()
    {
        // Keeps the default store away from the user's real configuration and secret service.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_dir.isValid());
    }

    // Runs before each row, not just once for each test. The row "plain" of roundTrip gets the
    // folder roundTrip-plain/, and a test without rows gets its name with a bare dash at the end.
    void init()
    {
        m_folder = m_dir.filePath(QString::fromLatin1(QTest::currentTestFunction()) + u"-"_s +
                                  QString::fromLatin1(QTest::currentDataTag())) +
                   u"/"_s;
        QVERIFY(QDir().mkpath(m_folder));
        // The key file lies outside the row's folder and is shared by all rows, so tests that list
        // the files in m_folder do not find it there.
        m_store = std::make_unique<SecretStore>(m_dir.filePath(u"user-key"_s));
    }

    // A missing file is no error: the values that the caller put in stay as they were. The script
    // names are the exception, so they start as x and y here to show that loading replaces them.
    void missingFileKeepsValuesAndSetsScriptNames()
    {
        TConnectionSettings s = sample();
        s.actionsScript = u"x"_s;
        s.showScript = u"y"_s;
        QString error;
        QVERIFY(LoadConnectionSettings(m_folder, s, *m_store, &error));
        QVERIFY(same(s, sample()));
        QCOMPARE(s.actionsScript, u"pollactions.php"_s);
        QCOMPARE(s.showScript, u"pollshow.php"_s);
        // Loading must not create the file as a side effect.
        QVERIFY(!QFileInfo::exists(datPath()));
    }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("webserver");
        QTest::addColumn<QString>("password");
        QTest::newRow("plain") << u"http://www.example.com/polls"_s << u"S3cret!"_s;
        QTest::newRow("empty values") << QString() << QString();
        // A semicolon or hash could be taken for an INI comment and an equals sign for the end of
        // a key, so the value has to come back whole, not cut at the first of them.
        QTest::newRow("INI and PHP characters") << u"http://h/a=b;c#d"_s << u"a\"b\\c$d=e;f[g]"_s;
        // These letters sit in the upper half of Windows-1252, where the euro sign is 0x80, which
        // Latin-1 does not use for it.
        QTest::newRow("Windows-1252 letters") << u"http://h/caf\u00e9"_s << u"\u20ac\u00e9\u00ff"_s;
        QTest::newRow("inner blanks") << u"http://h/a b"_s << u"pass word"_s;
    }

    void roundTrip()
    {
        QFETCH(QString, webserver);
        QFETCH(QString, password);
        TConnectionSettings s = sample();
        s.webserver = webserver;
        s.dbpassword = password;
        QString error;
        QVERIFY2(SaveConnectionSettings(m_folder, s, *m_store, &error), qPrintable(error));

        const QByteArray bytes = readFile(datPath());
        // The raw bytes are checked as well as the values, since a reader and a writer with the
        // same mistake would still agree with each other.
        QVERIFY(bytes.startsWith("[Settings]\r\nwebserver="));
        QVERIFY(bytes.contains("\r\ndbhostname=localhost\r\ndbdatabase=polls\r\ndbusername=pollster\r\ndbpassword="));
        // Two line feeds in a row would mean a bare one without its carriage return, and two
        // carriage returns a line end that was converted twice. A proper blank line, CR LF CR LF,
        // contains neither pair.
        QVERIFY(!bytes.contains("\n\n") && !bytes.contains("\r\r"));
        // An empty password is stored as an empty value, without the prefix. The search for the
        // clear text would be pointless too, as an empty array is found in any other.
        if (!password.isEmpty()) {
            QVERIFY(bytes.contains("dbpassword=qvsec1:"));
            QVERIFY(!bytes.contains(password.toLatin1()));
        }

        // Starts out empty, so what it holds after loading can only come from the file.
        TConnectionSettings back;
        QVERIFY2(LoadConnectionSettings(m_folder, back, *m_store, &error), qPrintable(error));
        QVERIFY(same(back, s));
    }

    void namesWithoutCaseAndOtherContentKept()
    {
        // The settings section stands between two others, spells its name and keys in its own way,
        // has a key the program does not know, and lacks three that it does.
        const QByteArray before = "; written by hand\r\n"
                                  "[Other]\r\nkey=value\r\n\r\n"
                                  "[SETTINGS]\r\nWebServer=http://old\r\nExtra=keep me\r\nDBUSERNAME=old user\r\n"
                                  "[Last]\r\nz=1\r\n";
        QVERIFY(writeFile(datPath(), before));
        TConnectionSettings s;
        QString error;
        QVERIFY(LoadConnectionSettings(m_folder, s, *m_store, &error));
        QCOMPARE(s.webserver, u"http://old"_s);
        QCOMPARE(s.dbusername, u"old user"_s);
        // A key that is absent from the file gives an empty value, not an error.
        QCOMPARE(s.dbhostname, QString());

        s.webserver = u"http://new"_s;
        QVERIFY2(SaveConnectionSettings(m_folder, s, *m_store, &error), qPrintable(error));
        const QByteArray after = readFile(datPath());
        QVERIFY2(after.startsWith("; written by hand\r\n"), after.constData());
        QVERIFY(after.contains("[Other]\r\nkey=value\r\n"));
        // Known keys are changed where they stand and keep their spelling. The three missing ones
        // go to the end of this section, before [Last], and not to the end of the file, where they
        // would belong to the wrong section.
        QVERIFY(after.contains("[SETTINGS]\r\nWebServer=http://new\r\nExtra=keep me\r\nDBUSERNAME=old user\r\n"
                               "dbhostname=\r\ndbdatabase=\r\ndbpassword=\r\n"));
        QVERIFY(after.contains("[Last]\r\nz=1\r\n"));
        // Guards against a second section being added because the first one is spelled in
        // capitals.
        QCOMPARE(after.count("[SETTINGS]") + after.count("[Settings]"), 1);
        // Lower case is used for the count so that a second webserver key is found whatever its
        // spelling.
        QCOMPARE(after.toLower().count("webserver="), 1);
        QVERIFY(after.indexOf("[Other]") < after.indexOf("[SETTINGS]"));
        QVERIFY(after.indexOf("[SETTINGS]") < after.indexOf("[Last]"));

        // Saving again changes nothing: the layout does not drift from save to save.
        QVERIFY(SaveConnectionSettings(m_folder, s, *m_store, &error));
        QCOMPARE(readFile(datPath()), after);
    }

    void clearPasswordIsProtectedAtNextSave()
    {
        // A value without the qvsec1: prefix counts as clear text and is taken as it stands.
        QVERIFY(writeFile(datPath(), "[Settings]\r\nwebserver=http://w\r\ndbpassword=plain old\r\n"));
        TConnectionSettings s;
        QString error;
        QVERIFY(LoadConnectionSettings(m_folder, s, *m_store, &error));
        QCOMPARE(s.dbpassword, u"plain old"_s);
        QVERIFY(SaveConnectionSettings(m_folder, s, *m_store, &error));
        const QByteArray bytes = readFile(datPath());
        // The file must not keep the old clear text anywhere, not even beside the new protected
        // value.
        QVERIFY(!bytes.contains("plain old"));
        QVERIFY(bytes.contains("dbpassword=qvsec1:"));
        TConnectionSettings back;
        QVERIFY(LoadConnectionSettings(m_folder, back, *m_store, &error));
        QCOMPARE(back.dbpassword, u"plain old"_s);
        QCOMPARE(back.webserver, u"http://w"_s);
    }

    void passwordOfAnotherUserIsNotRead()
    {
        QString error;
        QVERIFY(SaveConnectionSettings(m_folder, sample(), *m_store, &error));
        SecretStore otherUser(m_dir.filePath(u"other-user-key"_s));
        TConnectionSettings s;
        // Loading reports failure but still fills in all that it can read. The caller gets the
        // site URL and script names, with only the password left empty.
        QVERIFY(!LoadConnectionSettings(m_folder, s, otherUser, &error));
        QVERIFY(error.contains(datPath()));
        // Error texts can end up on screen or in a log, so they name the file and never the
        // password.
        QVERIFY(!error.contains(u"S3cret"_s));
        QCOMPARE(s.dbpassword, QString());
        QCOMPARE(s.webserver, sample().webserver);
        QCOMPARE(s.actionsScript, u"pollactions.php"_s);
    }

    // A password that cannot be read now (key store away, key file gone) is kept as stored through
    // later saves, until a new one is typed.
    void unreadablePasswordIsNeverErased()
    {
        QString error;
        QVERIFY(SaveConnectionSettings(m_folder, sample(), *m_store, &error));
        const QByteArray before = readFile(datPath());
        // This path has no key file, so the stored password cannot be opened, though it is intact.
        SecretStore keyGone(m_dir.filePath(u"missing-key"_s));
        TConnectionSettings s;
        QVERIFY(!LoadConnectionSettings(m_folder, s, keyGone, &error));
        QCOMPARE(s.dbpassword, QString());
        // The stored form travels along in the settings. Without it, the empty dbpassword would
        // look like a password that the user has cleared.
        QVERIFY(SecretStore::isProtected(s.keptProtectedPassword));

        s.webserver = u"http://other"_s; // a save for another reason, e.g. the dialog cancelled
        // Saving has to work without the key, because the kept value is written back as it is and
        // not protected again.
        QVERIFY(SaveConnectionSettings(m_folder, s, keyGone, &error));
        TConnectionSettings back;
        // The first store still opens the password, so the protected value came through the save
        // made without its key.
        QVERIFY(LoadConnectionSettings(m_folder, back, *m_store, &error));
        QCOMPARE(back.dbpassword, sample().dbpassword);
        QCOMPARE(back.webserver, u"http://other"_s);
        // Shows that the save did write the file, so the password was not kept merely because
        // nothing happened.
        QVERIFY(readFile(datPath()) != before);

        s.dbpassword = u"typed again"_s;
        // Whoever takes a new password from the user clears the kept one as well, so that the
        // settings carry only one of the two.
        s.keptProtectedPassword.clear();
        QVERIFY(SaveConnectionSettings(m_folder, s, *m_store, &error));
        QVERIFY(LoadConnectionSettings(m_folder, back, *m_store, &error));
        QCOMPARE(back.dbpassword, u"typed again"_s);
    }

    // A refused value or a failed write changes no file.
    void refusedValues_data()
    {
        // An index into the array of field pointers in refusedValues(): 0 is the site URL, 1 the
        // database host and 4 the password.
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("named");
        QTest::newRow("site URL beyond Windows-1252") << 0 << u"http://\u4e2d.example"_s << u"site URL"_s;
        // In an INI file the part after the line break would become a line of its own, and so
        // possibly another key.
        QTest::newRow("host with a line break") << 1 << u"a\nb"_s << u"database host"_s;
        QTest::newRow("password beyond Windows-1252") << 4 << u"\u03a9mega"_s << u"database password"_s;
    }

    void refusedValues()
    {
        QFETCH(int, field);
        QFETCH(QString, value);
        QFETCH(QString, named);
        const QByteArray before = "[Settings]\r\nwebserver=http://keep\r\n";
        QVERIFY(writeFile(datPath(), before));
        TConnectionSettings s = sample();
        // These point into s itself, so the assignment below changes the settings that are saved.
        QString* fields[] = {&s.webserver, &s.dbhostname, &s.dbdatabase, &s.dbusername, &s.dbpassword};
        *fields[field] = value;
        QString error;
        QVERIFY(!SaveConnectionSettings(m_folder, s, *m_store, &error));
        QVERIFY2(error.contains(named), qPrintable(error));
        // The old bytes are intact, so all values have to be checked before the file is touched.
        QCOMPARE(readFile(datPath()), before);
    }

    void failedWriteNamesFileAndReason()
    {
        QString error;
        const QString missing = m_folder + u"no-such-folder/"_s;
        QVERIFY(!SaveConnectionSettings(missing, sample(), *m_store, &error));
        QVERIFY2(error.startsWith(u"Unable to write to "_s + missing + u"pollsettings.dat: "_s), qPrintable(error));
        // Being longer than the fixed part means that a reason follows the colon. Its wording is
        // not checked, since it depends on the system.
        QVERIFY(error.size() > (u"Unable to write to "_s + missing + u"pollsettings.dat: "_s).size());

        // A folder in the file's place cannot be read or replaced.
        QVERIFY(QDir().mkpath(datPath()));
        QVERIFY(!SaveConnectionSettings(m_folder, sample(), *m_store, &error));
        QVERIFY2(error.contains(datPath()), qPrintable(error));
        QVERIFY(QFileInfo(datPath()).isDir());
        // Hidden files are listed too, so that a temporary file left behind by the failed save
        // would show up.
        QVERIFY(QDir(m_folder).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }

    void fullDiskLeavesFilesAsTheyWere()
    {
        const QByteArray settings = "[Settings]\r\nwebserver=http://old\r\n";
        const QByteArray script = "<?php\r\n?>\r\n";
        const QString scriptPath = m_folder + u"pollsettings.php"_s;
        QVERIFY(writeFile(datPath(), settings));
        QVERIFY(writeFile(scriptPath, script));
        QString error;
        bool saved = true;
        bool written = true;
        {
            // The old settings take 34 bytes, which makes the limit 42. The new settings need 50
            // bytes for the section name and site URL alone, and the script reaches 43 with its
            // second value, so both writes break off part of the way.
            FileSizeLimit limit(rlim_t(settings.size() + 8));
            saved = SaveConnectionSettings(m_folder, sample(), *m_store, &error);
            written = WriteServerSettingsScript(m_folder, u"h"_s, u"d"_s, u"u"_s, u"p"_s, &error);
        }
        // The checks come after the block, when the limit is gone, so that it cannot disturb the
        // output of the test itself.
        QVERIFY(!saved);
        QVERIFY(!written);
        // Both calls share one error string, so this is the text of the second, the script.
        QVERIFY2(error.startsWith(u"Unable to create "_s + scriptPath), qPrintable(error));
        QCOMPARE(readFile(datPath()), settings);
        QCOMPARE(readFile(scriptPath), script);
        // Just the two files planted above remain, with no partly written temporary file beside
        // them.
        QCOMPARE(QDir(m_folder).entryList(QDir::Files | QDir::Hidden).size(), 2);
    }

    void serverScript_data()
    {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("plain") << QStringList{u"db.example.com"_s, u"polls"_s, u"pollster"_s, u"S3cret"_s}
                               << QByteArray("<?php\r\n  $hostname=\"db.example.com\";\r\n  $database=\"polls\";\r\n"
                                             "  $username=\"pollster\";\r\n  $password=\"S3cret\";\r\n?>\r\n");
        // Inside PHP double quotes these three characters are special, so each gets a backslash:
        // a"b\c$d becomes a\"b\\c\$d.
        QTest::newRow("quote, backslash, dollar")
            << QStringList{u"h"_s, u"d"_s, u"u"_s, u"a\"b\\c$d"_s}
            << QByteArray("<?php\r\n  $hostname=\"h\";\r\n  $database=\"d\";\r\n  $username=\"u\";\r\n"
                          "  $password=\"a\\\"b\\\\c\\$d\";\r\n?>\r\n");
        // PHP reads {$ as the start of an expression. Escaping the dollar is enough to prevent
        // that, so the brace stays as it is.
        QTest::newRow("escapes in every value")
            << QStringList{u"$h"_s, u"\\d"_s, u"\"u\""_s, u"{$x}"_s}
            << QByteArray("<?php\r\n  $hostname=\"\\$h\";\r\n  $database=\"\\\\d\";\r\n  $username=\"\\\"u\\\"\";\r\n"
                          "  $password=\"{\\$x}\";\r\n?>\r\n");
        QTest::newRow("empty values") << QStringList{QString(), QString(), QString(), QString()}
                                      << QByteArray(
                                             "<?php\r\n  $hostname=\"\";\r\n  $database=\"\";\r\n  $username=\"\";\r\n"
                                             "  $password=\"\";\r\n?>\r\n");
        // One byte for each letter, 0xE9 and 0x80. In UTF-8 these two letters would take five
        // bytes.
        QTest::newRow("Windows-1252 bytes") << QStringList{u"h"_s, u"d"_s, u"u"_s, u"\u00e9\u20ac"_s}
                                            << QByteArray("<?php\r\n  $hostname=\"h\";\r\n  $database=\"d\";\r\n"
                                                          "  $username=\"u\";\r\n  $password=\"\xe9\x80\";\r\n?>\r\n");
    }

    void serverScript()
    {
        QFETCH(QStringList, values);
        QFETCH(QByteArray, expected);
        QString error;
        // The text is checked on its own first, so a failure shows whether building it or writing
        // it went wrong.
        QCOMPARE(ServerSettingsScript(values[0], values[1], values[2], values[3], &error), expected);
        QVERIFY2(WriteServerSettingsScript(m_folder, values[0], values[1], values[2], values[3], &error),
                 qPrintable(error));
        const QString path = m_folder + u"pollsettings.php"_s;
        QCOMPARE(readFile(path), expected);
        // The script holds the password in clear text, so neither the group nor others may read
        // it.
        QCOMPARE(QFileInfo(path).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
                 QFileDevice::Permissions());
    }

    // Both files hold the password or its protected form: the owner's alone after every write,
    // also when an older file was readable by others, whatever the umask.
    void writtenFilesAreTheOwnersAlone_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("pollsettings.php") << u"pollsettings.php"_s;
        QTest::newRow("pollsettings.dat") << u"pollsettings.dat"_s;
    }
    void writtenFilesAreTheOwnersAlone()
    {
        QFETCH(QString, name);
        // Qt reports the owner's rights a second time as those of the current user when the two
        // are the same, so an exact comparison needs both sets.
        const QFileDevice::Permissions ownerOnly =
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser;
        const QString path = m_folder + name;
        // With a umask of 0 the system takes no rights away, so a file that is created too open
        // shows as such. The usual umask could hide part of that.
        const mode_t umaskBefore = ::umask(0);
        // QVERIFY leaves the function when it fails, so a guard is needed to put the umask back
        // for the tests that follow.
        const auto restoreUmask = qScopeGuard([umaskBefore] { ::umask(umaskBefore); });
        // First an older file that others can read is replaced, then the file is made from
        // nothing. These can take different paths to their permissions.
        for (const bool existing : {true, false}) {
            QFile::remove(path);
            if (existing) {
                QVERIFY(writeFile(path, "old"));
                QVERIFY(QFile::setPermissions(path, ownerOnly | QFileDevice::ReadGroup | QFileDevice::ReadOther));
            }
            QString error;
            TConnectionSettings s;
            s.dbpassword = u"secret"_s;
            const bool written = name == u"pollsettings.php"
                                     ? WriteServerSettingsScript(m_folder, u"h"_s, u"d"_s, u"u"_s, u"p"_s, &error)
                                     : SaveConnectionSettings(m_folder, s, *m_store, &error);
            QVERIFY2(written, qPrintable(error));
            QCOMPARE(QFileInfo(path).permissions(), ownerOnly);
        }
    }

    void serverScriptFailures()
    {
        QString error;
        // A Cyrillic letter has no byte in Windows-1252. An empty result is the sign of failure,
        // as even a script with empty values has text.
        QVERIFY(ServerSettingsScript(u"h"_s, u"d"_s, u"u\u0416"_s, u"p"_s, &error).isEmpty());
        QVERIFY2(error.contains(u"database user"_s), qPrintable(error));

        const QByteArray before = "<?php\r\n?>\r\n";
        const QString path = m_folder + u"pollsettings.php"_s;
        QVERIFY(writeFile(path, before));
        QVERIFY(!WriteServerSettingsScript(m_folder, u"h"_s, u"d"_s, u"u"_s, u"\u0416"_s, &error));
        // The text is built before the old script is touched, so a bad value costs nothing.
        QCOMPARE(readFile(path), before);

        const QString missing = m_folder + u"gone/"_s;
        QVERIFY(!WriteServerSettingsScript(missing, u"h"_s, u"d"_s, u"u"_s, u"p"_s, &error));
        QVERIFY2(error.startsWith(u"Unable to create "_s + missing + u"pollsettings.php: "_s), qPrintable(error));
    }

    void secretStore()
    {
        // The last character lies outside Windows-1252. The store accepts it, so that limit
        // belongs to the settings files and not to the protection.
        const QString clear = u"p\u00e4ss \"word\" \u4e2d"_s;
        QString error;
        const QString first = m_store->protect(clear, &error);
        const QString second = m_store->protect(clear, &error);
        QVERIFY2(first.startsWith(u"qvsec1:"_s), qPrintable(error));
        QVERIFY(SecretStore::isProtected(first));
        QVERIFY(!SecretStore::isProtected(clear));
        // Protecting the same text twice gives different values, so nobody can tell from two
        // stored values that the passwords are equal.
        QVERIFY(first != second);
        QString back;
        QVERIFY(m_store->unprotect(first, &back, &error));
        QCOMPARE(back, clear);

        // The key file is the user's alone, and a second store of the same user reads it.
        const QString keyFile = m_dir.filePath(u"user-key"_s);
        // The user bits are masked out, because Qt adds them or not depending on who runs the
        // test. Exactly read and write for the owner must remain.
        QCOMPARE(QFileInfo(keyFile).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        SecretStore sameUser(keyFile);
        QVERIFY(sameUser.unprotect(second, &back, &error));
        QCOMPARE(back, clear);

        // Altered, cut or foreign values do not unprotect.
        QString altered = first;
        // Position 10 lies behind the seven characters of qvsec1:, in the changeable part.
        // Swapping A and B always makes a difference and keeps the value valid Base64, so it is
        // the content that gets refused.
        altered[10] = altered[10] == u'A' ? u'B' : u'A';
        QVERIFY(!m_store->unprotect(altered, &back, &error));
        QVERIFY(!m_store->unprotect(first.left(20), &back, &error));
        QVERIFY(!m_store->unprotect(u"qvsec1:not base64!"_s, &back, &error));
        SecretStore otherUser(m_dir.filePath(u"another-key"_s));
        QVERIFY(!otherUser.unprotect(first, &back, &error));
        QVERIFY(!QFileInfo::exists(m_dir.filePath(u"another-key"_s))); // reading never makes a key
    }

    // The keyring answers on one day and is locked on the next: a password protected under
    // either key reads back on any later day, values from before that name no key included, and
    // a locked keyring never costs the password.
    void keyringThatComesAndGoes()
    {
        // A key file of its own, because the test checks when it comes into being.
        const QString keyFile = m_dir.filePath(u"keyring-days-key"_s);
        FakeKeyring ring;
        QString error;
        QString back;

        SecretStore day1(keyFile, &ring);
        const QString one = day1.protect(u"one"_s, &error);
        QVERIFY2(one.startsWith(u"qvsec1:k:"_s), qPrintable(error));
        // The keyring was empty, so protecting made a new key of 32 bytes and stored it there.
        QCOMPARE(ring.entry.size(), 32);
        QVERIFY(!QFileInfo::exists(keyFile));

        ring.answers = false;
        SecretStore day2(keyFile, &ring);
        // The error has to blame the keyring, since the value is sound and will open again once
        // the keyring answers.
        QVERIFY(!day2.unprotect(one, &back, &error));
        QVERIFY2(error.contains(u"keyring"_s), qPrintable(error));
        // A key made now could not open the old value, so failing to read must not create one.
        QVERIFY(!QFileInfo::exists(keyFile));
        // Protecting cannot wait for the keyring, so the key goes to the file, and the tag f in
        // place of k records which key belongs to the value.
        const QString two = day2.protect(u"two"_s, &error);
        QVERIFY2(two.startsWith(u"qvsec1:f:"_s), qPrintable(error));
        QVERIFY(QFileInfo::exists(keyFile));
        QVERIFY(day2.unprotect(two, &back, &error));

        ring.answers = true;
        SecretStore day3(keyFile, &ring);
        // The prefix and its tag, such as qvsec1:k:, are 9 characters. Cutting them off and
        // putting back the bare prefix gives the older form that names no key.
        const QString untaggedOne = u"qvsec1:"_s + one.mid(9);
        const QString untaggedTwo = u"qvsec1:"_s + two.mid(9);
        // Without a tag the store has to find the right key by trying: the first untagged value
        // opens only with the key in the keyring, the second only with the one in the file.
        for (const auto& [value, clear] : {std::pair{one, u"one"_s}, std::pair{two, u"two"_s},
                                           std::pair{untaggedOne, u"one"_s}, std::pair{untaggedTwo, u"two"_s}}) {
            QVERIFY2(day3.unprotect(value, &back, &error), qPrintable(error));
            QCOMPARE(back, clear);
        }
        // The keyring is preferred again as soon as it answers, although a key file exists by now.
        QVERIFY(day3.protect(u"three"_s, &error).startsWith(u"qvsec1:k:"_s));
    }

    void defaultStoreUsesTestFolderWithoutSecretService()
    {
        QString error;
        const QString sealed = SecretStore::instance().protect(u"x"_s, &error);
        QVERIFY2(!sealed.isEmpty(), qPrintable(error));
        // Qt's test mode puts its folders under a name with .qttest, which proves that the user's
        // real key is not touched.
        QVERIFY(SecretStore::defaultKeyFile().contains(u".qttest"_s));
        QVERIFY(QFileInfo::exists(SecretStore::defaultKeyFile()));
        QString back;
        QVERIFY(SecretStore::instance().unprotect(sealed, &back, &error));
        QCOMPARE(back, u"x"_s);
    }
};

// The include below is needed because a class with Q_OBJECT is defined in this source file and not
// in a header.
QTEST_GUILESS_MAIN(TestSettingsFile)
#include "TestSettingsFile.moc"
