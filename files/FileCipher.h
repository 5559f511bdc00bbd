#pragma once

#include <QByteArray>
#include <QString>

// The pass phrase of edition files, fixed when the program is built.
[[nodiscard]] QByteArray EditionPassPhrase();

// Enciphers one file into another with the edition pass phrase. The target is replaced only
// when the whole file was written; on failure it is left as it was.
[[nodiscard]] bool EncryptFile(const QString& source, const QString& target, QString* error = nullptr);

// Deciphers one file into another with the edition pass phrase; true only when the pass phrase
// fits and the authentication code matches. Like the stream, it leaves an empty target when the
// pass phrase does not fit and the full (partly wrong) plaintext when the data is damaged.
// No target is created when the source cannot be opened.
[[nodiscard]] bool DecryptFile(const QString& source, const QString& target, QString* error = nullptr);
