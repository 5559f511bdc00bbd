/*
 * Reads the edition file and keeps the last news identifier. Reading deciphers the file, decodes
 * its text and parses whatever came out, while writing goes on only after an intact decipher,
 * replaces one tag and enciphers the whole text again. When data folder and program folder differ,
 * the identifier goes to a plain text file in the data folder, and reading looks there first. The
 * folders are compared and joined as strings, so both must end with a separator. Deciphered bytes
 * are wiped after use.
 */
#include "files/AesLib.h"
#include "files/DataFolder.h"
#include "files/EditionConfig.h"
#include "files/FileCipher.h"
#include "files/SecretStore.h"
#include "util/AtomicWrite.h"
#include "util/Windows1252.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QScopeGuard>

namespace {

class Text
{
    Q_DECLARE_TR_FUNCTIONS(EditionFile)
};

QString editionPath(const QString& programFolder)
{
    return programFolder + QStringLiteral("dbsettings.dat");
}

// Where an installed copy keeps the last news read: the edition file beside it is read-only.
QString lastNewsIdPath(const QString& dataFolder)
{
    return dataFolder + QStringLiteral("lastnewsid.txt");
}

bool setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

// Deciphers "dbsettings.dat" by way of the temporary "dbsettings.sim", which is created for the
// owner alone and removed before returning on every path. Where it cannot be created (a
// read-only program folder) the text is deciphered in memory instead.
bool decipherEdition(const QString& programFolder, QByteArray& plain, TCrypt::Status& status, QString* error)
{
    const QString path = editionPath(programFolder);
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly)) {
        status = TCrypt::Status::ReadFailed;
        return setError(error, Text::tr("Unable to open %1: %2").arg(path, source.errorString()));
    }

    const QString simPath = programFolder + QStringLiteral("dbsettings.sim");
    QFile::remove(simPath); // a copy left by a crash may carry wider permissions
    QFile sim(simPath);
    // NewOnly refuses a file that already exists, so the owner-only permissions apply to a file
    // created here.
    const bool onDisk =
        sim.open(QIODevice::ReadWrite | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Declared after sim, so it runs while sim still exists. The file is closed first because some
    // platforms won't remove an open one.
    const auto removeSim = qScopeGuard([&] {
        if (onDisk) {
            sim.close();
            QFile::remove(simPath);
        }
    });
    QBuffer memory(&plain);
    QIODevice& target = onDisk ? static_cast<QIODevice&>(sim) : memory;
    if (!onDisk)
        memory.open(QIODevice::WriteOnly);

    TEncryption cipher(EditionPassPhrase(), TCrypt::kDefaultBufferSize);
    const bool ok = cipher.DecryptStream(source, &target, source.size());
    status = cipher.status();
    // Done after a failure as well, so the caller gets as much text as was deciphered, as it does
    // with the memory buffer.
    if (onDisk && sim.seek(0))
        plain = sim.readAll();
    if (!ok)
        return setError(error, QStringLiteral("%1: %2").arg(path, cipher.errorString()));
    return true;
}

// The result tells only whether the file exists; a file that doesn't decipher gives true and an
// empty or partial text.
bool readEditionText(const QString& programFolder, QString& text)
{
    if (!QFileInfo::exists(editionPath(programFolder)))
        return false;
    QByteArray plain;
    TCrypt::Status status = TCrypt::Status::Ok;
    // Whatever deciphered is read: a wrong pass phrase gives no text, damage only wrong bytes.
    (void)decipherEdition(programFolder, plain, status, nullptr);
    text = EditionTextFromBytes(plain);
    SecretStore::wipe(plain);
    return true;
}

// The identifier is stored between tags in a line-based text: "<" or "%" could be taken for a tag,
// a line break would split the line, and a NUL would cut off all that follows.
bool isMarkupFree(const QString& id)
{
    for (QChar c : id) {
        if (c == u'<' || c == u'>' || c == u'%' || c == u'\r' || c == u'\n' || c == QChar(0))
            return false;
    }
    return true;
}

} // namespace

bool ReadEdition(const QString& programFolder, TEditionConfig& config)
{
    QString text;
    const bool exists = readEditionText(programFolder, text);
    config = exists ? ParseEdition(text) : TEditionConfig{};
    return exists;
}

QString ReadLastNewsId(const QString& programFolder)
{
    return ReadLastNewsId(programFolder, DataFolderFor(programFolder));
}

QString ReadLastNewsId(const QString& programFolder, const QString& dataFolder)
{
    // Once this file can be opened it decides alone, even when empty; the edition file serves only
    // until then.
    if (dataFolder != programFolder) {
        QFile own(lastNewsIdPath(dataFolder));
        if (own.open(QIODevice::ReadOnly))
            return QString::fromUtf8(own.readAll()).trimmed();
    }
    QString text;
    if (!readEditionText(programFolder, text))
        return {};
    qsizetype position = 0;
    return ReadTagValue(text, position, u"<%%LastNewsId%%>", u"<%%/LastNewsId%%>");
}

bool WriteLastNewsId(const QString& programFolder, const QString& id, QString* error)
{
    return WriteLastNewsId(programFolder, DataFolderFor(programFolder), id, error);
}

bool WriteLastNewsId(const QString& programFolder, const QString& dataFolder, const QString& id, QString* error)
{
    const QString path = editionPath(programFolder);
    if (!QFileInfo::exists(path))
        return true;
    // Checked before the folders are told apart, so both kinds of copy accept the same
    // identifiers.
    if (!isMarkupFree(id) || !Windows1252::canEncode(id))
        return setError(error, Text::tr("The news identifier \"%1\" cannot be stored").arg(id));

    if (dataFolder != programFolder) {
        QSaveFile own(lastNewsIdPath(dataFolder));
        QString why;
        // The steps stop at the first failure. If open or write fails, CommitWhole has not run and
        // why is still empty, so the message takes the device's own error text.
        if (!own.open(QIODevice::WriteOnly) || own.write(id.toUtf8()) < 0 || !CommitWhole(own, &why))
            return setError(
                error,
                Text::tr("Unable to write to %1: %2").arg(own.fileName(), why.isEmpty() ? own.errorString() : why));
        return true;
    }

    QByteArray plain;
    TCrypt::Status status = TCrypt::Status::Ok;
    QString reason;
    // Stricter than reading: enciphering a damaged text again would give it a new, matching
    // authentication code and hide the damage for good.
    const bool intact = decipherEdition(programFolder, plain, status, &reason);
    const QString text = EditionTextFromBytes(plain);
    SecretStore::wipe(plain);
    if (!intact)
        return setError(error, Text::tr("Unable to update %1, which is left as it was: %2").arg(path, reason));

    // The dereference relies on two things: the text was decoded from Windows-1252, and id passed
    // canEncode above.
    QByteArray updated = *Windows1252::encode(SetLastNewsIdInText(text, id));
    const auto wipeUpdated = qScopeGuard([&] { SecretStore::wipe(updated); });
    QBuffer source(&updated);
    source.open(QIODevice::ReadOnly);
    // QSaveFile collects the output in a temporary file, and the edition file stays untouched
    // until the commit.
    QSaveFile target(path);
    if (!target.open(QIODevice::WriteOnly))
        return setError(error, Text::tr("Unable to write to %1: %2").arg(path, target.errorString()));
    // A new cipher object draws a fresh salt, so the whole file changes even when the identifier
    // is the same.
    TEncryption cipher(EditionPassPhrase(), TCrypt::kDefaultBufferSize);
    if (!cipher.EncryptStream(source, target)) {
        // Drops the partial output, so the edition file keeps its old content.
        target.cancelWriting();
        return setError(error, Text::tr("Unable to write to %1: %2").arg(path, cipher.errorString()));
    }
    QString why;
    if (!CommitWhole(target, &why))
        return setError(error, Text::tr("Unable to write to %1: %2").arg(path, why));
    return true;
}
