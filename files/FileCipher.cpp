/*
 * Encrypts and decrypts whole files by streaming them through TEncryption under the edition pass
 * phrase. Both directions open the source before touching the target and report failure through
 * setError. They differ in how they write: encryption goes through a QSaveFile that is committed
 * at the end, decryption writes straight into the target.
 */
#include "files/FileCipher.h"

#include "files/AesLib.h"
#include "util/AtomicWrite.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

namespace {

class Text
{
    Q_DECLARE_TR_FUNCTIONS(FileCipher)
};

// Returns false in every case, so a caller can store the message and fail in one statement; error
// may be null.
bool setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

QString describe(const QString& path, const QString& reason)
{
    // The two-argument arg fills both places in one pass, so a "%2" inside the path is not taken
    // for a placeholder.
    return QStringLiteral("%1: %2").arg(path, reason);
}

} // namespace

QByteArray EditionPassPhrase()
{
    return QByteArrayLiteral(QUORVEX_EDITION_PASSPHRASE);
}

bool EncryptFile(const QString& source, const QString& target, QString* error)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return setError(error, Text::tr("Unable to open %1").arg(describe(source, in.errorString())));
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return setError(error, Text::tr("Unable to create %1").arg(describe(target, out.errorString())));
    TEncryption cipher(EditionPassPhrase(), TCrypt::kDefaultBufferSize);
    if (!cipher.EncryptStream(in, out)) {
        out.cancelWriting();
        return setError(error, describe(target, cipher.errorString()));
    }
    QString why;
    if (!CommitWhole(out, &why))
        return setError(error, Text::tr("Unable to write to %1").arg(describe(target, why)));
    return true;
}

bool DecryptFile(const QString& source, const QString& target, QString* error)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return setError(error, Text::tr("Unable to open %1").arg(describe(source, in.errorString())));
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return setError(error, Text::tr("Unable to create %1").arg(describe(target, out.errorString())));
    TEncryption cipher(EditionPassPhrase(), TCrypt::kDefaultBufferSize);
    const bool ok = cipher.DecryptStream(in, &out, in.size());
    // Flushing brings out buffered write errors. They are reported ahead of a cipher error, and
    // name the target rather than the source.
    if (!out.flush() || out.error() != QFileDevice::NoError)
        return setError(error, Text::tr("Unable to write to %1").arg(describe(target, out.errorString())));
    if (!ok)
        return setError(error, describe(source, cipher.errorString()));
    return true;
}
