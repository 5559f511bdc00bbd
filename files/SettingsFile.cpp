/*
 * Reads and writes the connection settings in "pollsettings.dat" and builds the PHP script that
 * carries the four database values. Loading parses the INI, decodes its values from Windows-1252
 * and passes a protected password through a SecretStore. Saving checks the fields first, reads the
 * present INI again, sets five keys in it and replaces the file as a whole. A password that could
 * not be unprotected travels from load to save in keptProtectedPassword, so the same settings
 * object has to be used for both. The PHP script takes the password in clear and is written
 * separately.
 */
#include "files/SettingsFile.h"

#include "files/SecretStore.h"
#include "util/AtomicWrite.h"
#include "util/Windows1252.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

// Header-only and without converters: 8-bit text passes through unchanged, and we convert to and
// from Windows-1252 ourselves. Debian's header compiles its templates only under SI_IMPLEMENTATION.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>
#include <array>
#include <string>

namespace {

// Gives the free functions here a tr() whose translation context is "SettingsFile".
class Text
{
    Q_DECLARE_TR_FUNCTIONS(SettingsFile)
};

const char kSection[] = "Settings";

QString settingsPath(const QString& programFolder)
{
    return programFolder + QStringLiteral("pollsettings.dat");
}

// Returns false in every case, so a caller can report and leave in one statement; error may be
// null.
bool setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

// Writes the lines with CR LF, as Windows INI files have them.
class CrLfWriter : public CSimpleIniA::OutputWriter
{
public:
    explicit CrLfWriter(std::string& out)
        : m_out(out)
    {
    }
    // Puts a CR before each LF that has none: "a\nb\r\n" becomes "a\r\nb\r\n". The last character
    // is remembered between calls, so a CR that ends one piece still counts for an LF that begins
    // the next.
    void Write(const char* text) override
    {
        for (; *text; ++text) {
            if (*text == '\n' && m_last != '\r')
                m_out += '\r';
            m_out += *text;
            m_last = *text;
        }
    }

private:
    std::string& m_out;
    char m_last = 0;
};

// One value to save, with its INI key and the label used in error messages. The pointer refers to
// the caller's settings, which must outlive it; its address also tells the password from the rest.
struct Field
{
    const char* key;
    QString label;
    const QString* value;
};

// The INI as read from the file, or empty when there is none yet.
bool loadIni(const QString& path, CSimpleIniA& ini, QString* error)
{
    ini.SetSpaces(false);
    // A missing file counts as an empty INI, which lets the first save create it.
    if (!QFileInfo::exists(path))
        return true;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return setError(error, Text::tr("Unable to read %1: %2").arg(path, file.errorString()));
    const QByteArray data = file.readAll();
    // readAll() reports no failure itself. Without this check a partly read file would pass as
    // complete, and the next save would drop the rest of it.
    if (file.error() != QFileDevice::NoError)
        return setError(error, Text::tr("Unable to read %1: %2").arg(path, file.errorString()));
    if (ini.LoadData(data.constData(), size_t(data.size())) < 0)
        return setError(error, Text::tr("Unable to read %1: out of memory").arg(path));
    return true;
}

QString iniValue(const CSimpleIniA& ini, const char* key)
{
    const char* value = ini.GetValue(kSection, key, "");
    return Windows1252::decode(QByteArrayView(value ? value : ""));
}

// Escapes a value for a double-quoted PHP string, where a dollar sign would start a variable:
// a$b"c becomes a\$b\"c.
QString escapePhp(const QString& value)
{
    QString out;
    out.reserve(value.size());
    for (QChar c : value) {
        if (c == u'\\' || c == u'"' || c == u'$')
            out += u'\\';
        out += c;
    }
    return out;
}

// Overwrites all five values, with empty text where a key is absent. The password arrives as
// stored, possibly still protected.
void readValues(const CSimpleIniA& ini, TConnectionSettings& s)
{
    s.webserver = iniValue(ini, "webserver");
    s.dbhostname = iniValue(ini, "dbhostname");
    s.dbdatabase = iniValue(ini, "dbdatabase");
    s.dbusername = iniValue(ini, "dbusername");
    s.dbpassword = iniValue(ini, "dbpassword");
}

} // namespace

// Needs no SecretStore, since the password is not unprotected; nullopt means only that the parser
// failed.
std::optional<TConnectionSettings> ParseSettingsIni(QByteArrayView data)
{
    CSimpleIniA ini;
    ini.SetSpaces(false);
    if (ini.LoadData(data.data(), size_t(data.size())) < 0)
        return std::nullopt;
    TConnectionSettings s;
    readValues(ini, s);
    return s;
}

bool LoadConnectionSettings(const QString& programFolder, TConnectionSettings& s, QString* error)
{
    return LoadConnectionSettings(programFolder, s, SecretStore::instance(), error);
}

bool LoadConnectionSettings(const QString& programFolder, TConnectionSettings& s, SecretStore& store, QString* error)
{
    s.actionsScript = QStringLiteral("pollactions.php");
    s.showScript = QStringLiteral("pollshow.php");
    const QString path = settingsPath(programFolder);
    // Tested here although loadIni() accepts a missing file: going on with an empty INI would
    // blank the caller's values.
    if (!QFileInfo::exists(path))
        return true;
    CSimpleIniA ini;
    if (!loadIni(path, ini, error))
        return false;

    readValues(ini, s);
    QString stored = s.dbpassword;
    // Cleared at once so that the protected text is not left in the field as if it were the
    // password.
    s.dbpassword.clear();
    if (!SecretStore::isProtected(stored)) {
        s.dbpassword = stored; // written before protection existed; protected at the next save
        return true;
    }
    QString reason;
    s.keptProtectedPassword.clear();
    if (!store.unprotect(stored, &s.dbpassword, &reason)) {
        s.keptProtectedPassword = stored;
        return setError(error, Text::tr("Unable to read the database password from %1: %2").arg(path, reason));
    }
    return true;
}

bool SaveConnectionSettings(const QString& programFolder, const TConnectionSettings& s, QString* error)
{
    return SaveConnectionSettings(programFolder, s, SecretStore::instance(), error);
}

bool SaveConnectionSettings(const QString& programFolder, const TConnectionSettings& s, SecretStore& store,
                            QString* error)
{
    const QString path = settingsPath(programFolder);
    const std::array<Field, 5> fields = {{
        {"webserver", Text::tr("site URL"), &s.webserver},
        {"dbhostname", Text::tr("database host"), &s.dbhostname},
        {"dbdatabase", Text::tr("database name"), &s.dbdatabase},
        {"dbusername", Text::tr("database user"), &s.dbusername},
        {"dbpassword", Text::tr("database password"), &s.dbpassword},
    }};
    for (const Field& f : fields) {
        // An INI value sits on one line, and SetValue() takes a C string, which a null character
        // would cut short.
        if (f.value->contains(u'\r') || f.value->contains(u'\n') || f.value->contains(QChar(0)))
            return setError(error, Text::tr("The %1 contains a line break, which %2 cannot hold").arg(f.label, path));
        if (!Windows1252::canEncode(*f.value))
            return setError(error, Text::tr("The %1 contains a character that Windows-1252 cannot hold").arg(f.label));
    }

    // Starting from the present file keeps its other sections and keys. If it cannot be read, the
    // save stops here rather than replace it with five values alone.
    CSimpleIniA ini;
    if (!loadIni(path, ini, error))
        return false;

    QString reason;
    QString password;
    // A password that is set gets protected afresh. An empty one writes back the form kept by a
    // failed load, so saving while the key is out of reach does not lose it; with nothing kept,
    // the stored password becomes empty.
    if (!s.dbpassword.isEmpty()) {
        password = store.protect(s.dbpassword, &reason);
        if (password.isEmpty())
            return setError(error, Text::tr("Unable to protect the database password: %1").arg(reason));
    } else if (SecretStore::isProtected(s.keptProtectedPassword)) {
        password = s.keptProtectedPassword;
    }
    for (const Field& f : fields) {
        // The password is recognised by its address and replaced by its stored form. Dereferencing
        // the encoded result relies on the canEncode() check above.
        const QByteArray bytes = f.value == &s.dbpassword ? password.toLatin1() : *Windows1252::encode(*f.value);
        // Success may be a positive code (updated or inserted), so only negative results are
        // errors.
        if (ini.SetValue(kSection, f.key, bytes.constData()) < 0)
            return setError(error, Text::tr("Unable to write to %1: out of memory").arg(path));
    }

    std::string text;
    CrLfWriter writer(text);
    if (ini.Save(writer) < 0)
        return setError(error, Text::tr("Unable to write to %1: out of memory").arg(path));
    QSaveFile file(path);
    QString why;
    // It holds the protected password: the owner's alone, as the key file is.
    const bool ok = OpenOwnerOnly(file) && file.write(text.data(), qint64(text.size())) == qint64(text.size());
    // Taken only when opening or writing failed; otherwise CommitWhole() supplies the reason.
    // Until the commit, QSaveFile leaves the old file in place.
    if (!ok)
        why = file.errorString();
    if (!ok || !CommitWhole(file, &why))
        return setError(error, Text::tr("Unable to write to %1: %2").arg(path, why));
    return true;
}

QByteArray ServerSettingsScript(const QString& host, const QString& database, const QString& user,
                                const QString& password, QString* error)
{
    const std::array<std::pair<QString, const QString*>, 4> values = {{
        {Text::tr("database host"), &host},
        {Text::tr("database name"), &database},
        {Text::tr("database user"), &user},
        {Text::tr("database password"), &password},
    }};
    // Checked before the text is built, as the encoding below is dereferenced untested. An empty
    // result can only mean failure, because a finished script has at least its PHP tags.
    for (const auto& [label, value] : values) {
        if (!Windows1252::canEncode(*value)) {
            setError(error, Text::tr("The %1 contains a character that Windows-1252 cannot hold").arg(label));
            return {};
        }
    }
    QString text = QStringLiteral("<?php\r\n") + QStringLiteral("  $hostname=\"") + escapePhp(host) +
                   QStringLiteral("\";\r\n") + QStringLiteral("  $database=\"") + escapePhp(database) +
                   QStringLiteral("\";\r\n") + QStringLiteral("  $username=\"") + escapePhp(user) +
                   QStringLiteral("\";\r\n") + QStringLiteral("  $password=\"") + escapePhp(password) +
                   QStringLiteral("\";\r\n") + QStringLiteral("?>\r\n");
    QByteArray bytes = *Windows1252::encode(text);
    // The text holds the password in clear. The returned bytes do too, and wiping them is left to
    // the caller.
    SecretStore::wipe(text);
    return bytes;
}

bool WriteServerSettingsScript(const QString& programFolder, const QString& host, const QString& database,
                               const QString& user, const QString& password, QString* error)
{
    const QString path = programFolder + QStringLiteral("pollsettings.php");
    QByteArray bytes = ServerSettingsScript(host, database, user, password, error);
    if (bytes.isEmpty())
        return false;
    QSaveFile file(path);
    const bool ok = OpenOwnerOnly(file) && file.write(bytes) == bytes.size();
    // Wiped before the outcome is looked at, so failure paths are covered too; it must follow the
    // write, which needs the bytes and their size.
    SecretStore::wipe(bytes);
    QString why;
    if (!ok)
        why = file.errorString();
    if (!ok || !CommitWhole(file, &why))
        return setError(error, Text::tr("Unable to create %1: %2").arg(path, why));
    return true;
}
