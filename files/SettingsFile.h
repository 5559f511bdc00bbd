#pragma once

#include "files/ConnectionSettings.h"

#include <QByteArray>
#include <QString>

#include <optional>

class SecretStore;

// "pollsettings.dat" in the program folder (which ends with a separator): an INI file with
// Windows semantics (names compared without case, other sections and keys kept). The password
// is kept in SecretStore's protected form; a clear value is read as the password.

// A missing file leaves the five values as they are. Either way the script names are set.
// False when the file cannot be read or the stored password cannot be unprotected; the other
// values are filled all the same and the password is left empty, its stored form kept in
// keptProtectedPassword for the next save.
[[nodiscard]] bool LoadConnectionSettings(const QString& programFolder, TConnectionSettings& s,
                                          QString* error = nullptr);
[[nodiscard]] bool LoadConnectionSettings(const QString& programFolder, TConnectionSettings& s, SecretStore& store,
                                          QString* error = nullptr);

// The five values of the settings section as the bytes of the file store them (the password in
// its stored form), decoded from Windows-1252; absent keys read as empty.
[[nodiscard]] std::optional<TConnectionSettings> ParseSettingsIni(QByteArrayView data);

// Writes the five values, replacing the file atomically; on failure the file is as it was and
// the error names the file and the reason. A value Windows-1252 cannot hold, or one with a line
// break, is refused with an error naming the field.
[[nodiscard]] bool SaveConnectionSettings(const QString& programFolder, const TConnectionSettings& s, QString* error);
[[nodiscard]] bool SaveConnectionSettings(const QString& programFolder, const TConnectionSettings& s,
                                          SecretStore& store, QString* error);

// The exact bytes of "pollsettings.php" (Windows-1252, CR LF after every line). Empty, with an
// error naming the field, when a value has a character Windows-1252 cannot hold.
[[nodiscard]] QByteArray ServerSettingsScript(const QString& host, const QString& database, const QString& user,
                                              const QString& password, QString* error = nullptr);

// Replaces "pollsettings.php" in the program folder atomically, readable by its owner only
// (whatever the old file's mode): it holds the database password in clear.
[[nodiscard]] bool WriteServerSettingsScript(const QString& programFolder, const QString& host, const QString& database,
                                             const QString& user, const QString& password, QString* error);
