/*
 * Installs a release in steps that can be undone after a failure or a crash. Stage downloads and
 * checks the files in a staging folder; Apply records its plan in a journal, moves old files to a
 * backup folder and puts the staged ones in place. The journal marks an unfinished update: while
 * it exists, RecoverInterrupted rolls the recorded steps back, and deleting it commits the update.
 * RecoverInterrupted belongs before Stage, because it also discards the staging folder that Apply
 * needs.
 */
#include "publisher/UpdateInstaller.h"

#include "publisher/VersionNumber.h"
#include "service/HttpClient.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QSet>

#include <cstdlib>

namespace {

const QString kStaging = QStringLiteral(".update-staging");
const QString kBackup = QStringLiteral(".update-backup");
const QString kJournal = QStringLiteral("journal");

class Text
{
    Q_DECLARE_TR_FUNCTIONS(TUpdateInstaller)
};

// Returns false so that a failing step can report and return in one statement; a null error drops
// the text.
bool fail(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

bool present(const QString& path)
{
    const QFileInfo info(path);
    // exists() follows a link and reports false when its target is gone. The second test still
    // counts such a link, because its name is taken and would block a rename.
    return info.exists() || info.isSymLink();
}

// Removes a work folder of ours; a link in its place is removed, never followed.
void removeWorkFolder(const QString& path)
{
    const QFileInfo info(path);
    if (info.isSymLink() || info.isFile())
        QFile::remove(path);
    else if (info.isDir())
        QDir(path).removeRecursively();
}

bool ensureParent(const QString& path)
{
    return QDir().mkpath(QFileInfo(path).absolutePath());
}

std::optional<QByteArray> sha256Of(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // Hashing through the device avoids loading a large file whole; a read error gives nothing,
    // which matchesManifest treats as a mismatch.
    if (!hash.addData(&file))
        return std::nullopt;
    return hash.result();
}

QFileDevice::Permissions permissionsFor(bool executable)
{
    // In Unix terms this is 0644, or 0755 for an executable.
    QFileDevice::Permissions p = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                                 QFileDevice::WriteUser | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    if (executable)
        p |= QFileDevice::ExeOwner | QFileDevice::ExeUser | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    return p;
}

} // namespace

// One planned step of an update, with its path relative to the installation root and "/" between
// parts. The order of the kinds must match the words in journalText, which uses the kind as an
// index.
struct TUpdateInstaller::Entry
{
    enum Kind {
        Dir, // a folder the update creates
        Old, // a file the update replaces
        New, // a file the update adds
    };
    Kind kind;
    QString path;
};

namespace {

// Writes two lines, each ended by a line break; parseRecord accepts only this shape, so the two
// must change together.
QByteArray recordText(const TInstalledRelease& release)
{
    return "version " + release.version.toUtf8() + "\nissued " + release.issued.toUtf8() + '\n';
}

std::optional<TInstalledRelease> parseRecord(const QByteArray& text)
{
    const QList<QByteArray> lines = text.split('\n');
    // Splitting after the final line break leaves an empty third piece. Requiring it rejects a
    // record that was cut short or has lines added.
    if (lines.size() != 3 || !lines.at(2).isEmpty() || !lines.at(0).startsWith("version ") ||
        !lines.at(1).startsWith("issued "))
        return std::nullopt;
    // 8 and 7 are the lengths of "version " and "issued ".
    TInstalledRelease release{QString::fromUtf8(lines.at(0).mid(8)), QString::fromUtf8(lines.at(1).mid(7))};
    if (!IsDecimalNumber(release.version) || !IsIssueDate(release.issued))
        return std::nullopt;
    return release;
}

bool matchesManifest(const QString& path, const TManifestFile& file)
{
    const auto hash = sha256Of(path);
    return QFileInfo(path).size() == file.size && hash && *hash == file.sha256;
}

QByteArray journalText(const QList<TUpdateInstaller::Entry>& entries)
{
    static const char* const kWords[] = {"dir ", "old ", "new "};
    QByteArray out;
    for (const auto& e : entries)
        out += kWords[e.kind] + e.path.toUtf8() + '\n';
    return out;
}

std::optional<QList<TUpdateInstaller::Entry>> parseJournal(const QByteArray& text)
{
    QList<TUpdateInstaller::Entry> entries;
    for (const QByteArray& line : text.split('\n')) {
        // The line break after the last entry leaves an empty piece here.
        if (line.isEmpty())
            continue;
        // Each word fills four characters with its blank, so "old data/a.txt" splits into "old "
        // and "data/a.txt".
        const QByteArray word = line.left(4);
        TUpdateInstaller::Entry e{TUpdateInstaller::Entry::Dir, QString::fromUtf8(line.mid(4))};
        if (word == "old ")
            e.kind = TUpdateInstaller::Entry::Old;
        else if (word == "new ")
            e.kind = TUpdateInstaller::Entry::New;
        else if (word != "dir ")
            return std::nullopt;
        // These paths steer deletions and renames in rollBack, so they must pass the manifest's
        // path check again. The installed record is let through by name because Apply plans it
        // itself. One bad line rejects the whole journal, so no partial list is ever rolled back.
        if (e.path != QLatin1String(TUpdateInstaller::kInstalledRecord) && !ManifestPathError(e.path).isEmpty())
            return std::nullopt;
        entries.append(e);
    }
    return entries;
}

} // namespace

// The root is made absolute, so a later change of the working directory does not move it, and ends
// in "/" so that relative paths can be appended.
TUpdateInstaller::TUpdateInstaller(const QString& installFolder)
    : m_root(QDir(installFolder).absolutePath() + u'/')
{
}

QString TUpdateInstaller::stagingFolder() const
{
    return m_root + kStaging + u'/';
}

QString TUpdateInstaller::backupFolder() const
{
    return m_root + kBackup + u'/';
}

QString TUpdateInstaller::linkOnPath(const QString& path) const
{
    QString prefix;
    for (const QString& part : path.split(u'/')) {
        // For "a/b/c" this tests "a", "a/b" and "a/b/c" in turn and returns the first that is a
        // link or junction. Testing the last part alone would miss a linked parent folder, which
        // would lead the update outside the installation.
        prefix += (prefix.isEmpty() ? QString() : QStringLiteral("/")) + part;
        const QFileInfo info(m_root + prefix);
        if (info.isSymLink() || info.isJunction())
            return prefix;
    }
    return {};
}

bool TUpdateInstaller::ReadInstalled(TInstalledRelease& release, QString* error) const
{
    release = {};
    const QString path = m_root + QLatin1String(kInstalledRecord);
    // No record is a success with empty fields; only a record that exists but cannot be read or
    // parsed is an error.
    if (!present(path))
        return true;
    QFile file(path);
    const auto parsed = file.open(QIODevice::ReadOnly) ? parseRecord(file.read(4096)) : std::nullopt;
    if (!parsed)
        return fail(error,
                    Text::tr("The record of the installed version, %1, is damaged; updates are refused until it is "
                             "removed.")
                        .arg(QDir::toNativeSeparators(path)));
    release = *parsed;
    return true;
}

void TUpdateInstaller::DiscardStaging()
{
    removeWorkFolder(m_root + kStaging);
}

void TUpdateInstaller::countMove()
{
    ++m_moves;
    // A negative limit turns this off. Otherwise the process ends at once when the count is
    // reached, without destructors or cleanup, so the journal and the half-moved files stay as a
    // crash would leave them.
    if (m_crashAfterMoves >= 0 && m_moves >= m_crashAfterMoves)
        std::_Exit(86);
}

bool TUpdateInstaller::RecoverInterrupted(QString* error)
{
    // Staged files are not needed for a rollback, which works from the journal and the backups
    // alone.
    DiscardStaging();
    const QString journalPath = backupFolder() + kJournal;
    if (!QFileInfo::exists(journalPath)) {
        // A backup without a journal is what a finished update had no time to remove.
        removeWorkFolder(m_root + kBackup);
        return true;
    }
    QFile journal(journalPath);
    if (!journal.open(QIODevice::ReadOnly))
        return fail(error,
                    Text::tr("The journal of an interrupted update cannot be read: %1").arg(journal.errorString()));
    const auto entries = parseJournal(journal.readAll());
    // rollBack deletes the journal, which Windows may refuse while the file is open.
    journal.close();
    if (!entries)
        return fail(error, Text::tr("The journal of an interrupted update is damaged; the files in %1 must be put back "
                                    "by hand.")
                               .arg(QDir::toNativeSeparators(backupFolder())));
    return rollBack(*entries, error);
}

bool TUpdateInstaller::Stage(HttpClient& http, const QString& updateFolderUrl, const TUpdateManifest& manifest,
                             QString* error)
{
    DiscardStaging();
    for (const TManifestFile& file : manifest.files) {
        const QString link = linkOnPath(file.path);
        if (!link.isEmpty())
            return fail(error, Text::tr("%1 is a link in the installation; the update does not follow it.")
                                   .arg(QDir::toNativeSeparators(m_root + link)));
        const QString staged = stagingFolder() + file.path;
        if (!ensureParent(staged)) {
            DiscardStaging();
            return fail(error, Text::tr("The folder for %1 cannot be created.").arg(QDir::toNativeSeparators(staged)));
        }
        HttpLimits limits;
        // The size in the manifest caps the download and also sets its deadline, so larger files
        // get a limit of their own.
        limits.maxBytes = file.size;
        limits.deadlineMs = UpdateFolder::ReleaseFileDeadlineMs(file.size);
        const HttpResult result = http.getToFile(ReleaseFileUrl(updateFolderUrl, file.path), staged, limits);
        if (!result.ok) {
            DiscardStaging();
            return fail(error, Text::tr("%1 could not be downloaded: %2").arg(file.path, result.error));
        }
        if (!matchesManifest(staged, file)) {
            DiscardStaging();
            return fail(error, Text::tr("%1 does not match the signed manifest.").arg(file.path));
        }
        // Permissions are set while the file is still staged; the rename in Apply carries them
        // along, so the file goes live complete.
        if (!QFile::setPermissions(staged, permissionsFor(file.executable))) {
            DiscardStaging();
            return fail(error, Text::tr("The permissions of %1 cannot be set.").arg(file.path));
        }
    }
    // The new record is staged like any other file, so Apply can swap it in, and rollBack can
    // restore the old one, by the same steps.
    QSaveFile record(stagingFolder() + QLatin1String(kInstalledRecord));
    if (!record.open(QIODevice::WriteOnly) || record.write(recordText({manifest.version, manifest.issued})) < 0 ||
        !record.commit()) {
        DiscardStaging();
        return fail(error, Text::tr("The record of the new version cannot be written."));
    }
    return true;
}

TUpdateInstaller::ApplyResult TUpdateInstaller::Apply(const TUpdateManifest& manifest, QString* error)
{
    // Plan every step first and record it, so that a crash at any later point can be undone.
    QList<Entry> entries;
    QSet<QString> plannedDirs;
    // The pointers refer to entries of the caller's manifest, which must stay unchanged until
    // Apply returns.
    QHash<QString, const TManifestFile*> signedFiles;
    for (const TManifestFile& file : manifest.files) {
        signedFiles.insert(file.path, &file);
        const QString link = linkOnPath(file.path);
        if (!link.isEmpty()) {
            fail(error, Text::tr("%1 is a link in the installation; the update does not follow it.")
                            .arg(QDir::toNativeSeparators(m_root + link)));
            return ApplyResult::RolledBack;
        }
        const QStringList parts = file.path.split(u'/');
        QString prefix;
        // Parents are planned before their children, each once: new files "x/y/1" and "x/y/2" give
        // the folders "x" and "x/y", then the files. The mkdir below creates one level at a time
        // and relies on this order.
        for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
            prefix += (i ? QStringLiteral("/") : QString()) + parts.at(i);
            if (!plannedDirs.contains(prefix) && !present(m_root + prefix)) {
                plannedDirs.insert(prefix);
                entries.append({Entry::Dir, prefix});
            }
        }
        const QFileInfo target(m_root + file.path);
        if (target.isDir() && !target.isSymLink()) {
            fail(error, Text::tr("%1 is a folder in the installation, but the update holds a file of that name.")
                            .arg(QDir::toNativeSeparators(target.filePath())));
            return ApplyResult::RolledBack;
        }
        entries.append({present(target.filePath()) ? Entry::Old : Entry::New, file.path});
    }
    const QString record = QLatin1String(kInstalledRecord);
    if (QFileInfo(m_root + record).isDir()) {
        fail(error, Text::tr("%1 is a folder.").arg(QDir::toNativeSeparators(m_root + record)));
        return ApplyResult::RolledBack;
    }
    // The record comes last, so the new version is not recorded before all its files are in place.
    entries.append({present(m_root + record) ? Entry::Old : Entry::New, record});

    // This journal and its backups may be the only way back to the old files, so they must not be
    // overwritten.
    if (QFileInfo::exists(backupFolder() + kJournal)) {
        fail(error, Text::tr("An interrupted update has not been undone yet."));
        return ApplyResult::RolledBack;
    }
    // rollBack takes a file in the backup folder as proof that it was moved aside. A leftover from
    // an earlier update would be restored by mistake.
    removeWorkFolder(m_root + kBackup);
    // QSaveFile puts the journal under its name only on commit, so a crash while writing leaves no
    // partial journal. No installed file has been touched up to this point.
    QSaveFile journal(backupFolder() + kJournal);
    if (!QDir().mkpath(backupFolder()) || !journal.open(QIODevice::WriteOnly) ||
        journal.write(journalText(entries)) < 0 || !journal.commit()) {
        fail(error,
             Text::tr("The update journal cannot be written in %1.").arg(QDir::toNativeSeparators(backupFolder())));
        return ApplyResult::RolledBack;
    }

    QString stepError;
    bool ok = true;
    for (const Entry& e : std::as_const(entries)) {
        const QString target = m_root + e.path;
        const QString staged = stagingFolder() + e.path;
        if (e.kind == Entry::Dir) {
            if (!QDir().mkdir(target)) {
                stepError = Text::tr("The folder %1 cannot be created.").arg(QDir::toNativeSeparators(target));
                ok = false;
            }
        } else {
            if (e.kind == Entry::Old) {
                const QString backup = backupFolder() + e.path;
                // QFile::rename does not overwrite, so the old file must leave before the staged
                // one can take its name.
                if (!ensureParent(backup) || !QFile::rename(target, backup)) {
                    stepError = Text::tr("%1 cannot be moved aside.").arg(QDir::toNativeSeparators(target));
                    ok = false;
                } else {
                    countMove();
                }
            }
            // The staged copy was checked after its download; check it again right before it goes live.
            const TManifestFile* signedFile = signedFiles.value(e.path);
            // The installed record has no manifest entry, so its pointer is null and this check is
            // skipped for it.
            if (ok && signedFile && !matchesManifest(staged, *signedFile)) {
                stepError = Text::tr("%1 changed after it was checked.").arg(QDir::toNativeSeparators(staged));
                ok = false;
            } else if (ok && !QFile::rename(staged, target)) {
                stepError = Text::tr("%1 cannot be put in place.").arg(QDir::toNativeSeparators(target));
                ok = false;
            } else if (ok) {
                countMove();
            }
        }
        if (!ok)
            break;
    }

    if (ok) {
        // Removing the journal is the commit and must come first. A crash after it leaves only a
        // backup to clear away; with the backups gone and the journal still there, a rollback
        // would delete the added files but keep the replaced ones, mixing two versions.
        QFile::remove(backupFolder() + kJournal);
        removeWorkFolder(m_root + kBackup);
        DiscardStaging();
        return ApplyResult::Applied;
    }
    QString rollbackError;
    // Steps that were never reached are in the list too; rollBack finds out from the disk which
    // ones took place.
    const bool restored = rollBack(entries, &rollbackError);
    DiscardStaging();
    if (!restored) {
        fail(error, stepError + u' ' + rollbackError);
        return ApplyResult::RollbackFailed;
    }
    fail(error, stepError);
    return ApplyResult::RolledBack;
}

bool TUpdateInstaller::rollBack(const QList<Entry>& entries, QString* error)
{
    QStringList stuck;
    // Going backwards removes files before the folders made for them, and inner folders before
    // outer ones.
    for (auto it = entries.crbegin(); it != entries.crend(); ++it) {
        const QString target = m_root + it->path;
        switch (it->kind) {
        case Entry::Dir:
            QDir().rmdir(target); // only when empty: it may hold files the update did not bring
            break;
        case Entry::New:
            // A missing target means the step was not reached or is already undone, so a repeated
            // rollback passes over it.
            if (present(target) && !QFile::remove(target))
                stuck.append(it->path);
            break;
        case Entry::Old: {
            const QString backup = backupFolder() + it->path;
            if (!present(backup))
                break; // never moved aside
            // Any target present here is the new version, which must go before the backup can take
            // its name. Once restored, the file has no backup left, so another run skips it.
            if ((present(target) && !QFile::remove(target)) || !ensureParent(target) || !QFile::rename(backup, target))
                stuck.append(it->path);
            break;
        }
        }
    }
    if (!stuck.isEmpty()) {
        // Keep the journal and the backups: the next run tries again.
        return fail(error, Text::tr("These files could not be put back: %1. Their old versions are in %2.")
                               .arg(stuck.join(QStringLiteral(", ")), QDir::toNativeSeparators(backupFolder())));
    }
    // As in Apply, the journal goes first: a crash before the next line leaves a backup folder
    // without one, which RecoverInterrupted simply removes.
    QFile::remove(backupFolder() + kJournal);
    removeWorkFolder(m_root + kBackup);
    return true;
}
