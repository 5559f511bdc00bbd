/*
 * Runs whole-site jobs on top of the backup clients: saving a backup, reading one back, restoring
 * it, and copying or moving polls between sites. A backup job works on one temporary file, in the
 * order open, fetch, then saveAs or document. A transfer chains a backup, a parse and a restore in
 * memory and records the step where it stopped; a move deletes at the source only after the
 * restore returned Ok.
 */
#include "service/SiteJobs.h"

#include "util/AtomicWrite.h"

#include <QBuffer>
#include <QFile>

#include <algorithm>

// Only names the part; QTemporaryFile replaces the XXXXXX with a unique ending when open() creates
// it.
TBackupJob::TBackupJob(const QString& partFolder)
    : m_part(partFolder + QStringLiteral("/.quorvex-backup-XXXXXX"))
{
}

bool TBackupJob::open(QString* why)
{
    if (m_part.open())
        return true;
    if (why)
        *why = m_part.errorString();
    return false;
}

TFeatureStatus TBackupJob::fetch(TBackupClient& backups, const QStringList& pollIds, bool counts)
{
    // Cleared first so that a failed fetch does not leave the figures of an earlier one.
    m_summary = {};
    return backups.backup(pollIds, counts, m_part, m_summary);
}

// Flushes and rewinds on each call, since fetching leaves the position behind the written data.
// The device belongs to the job and must not outlive it.
QIODevice* TBackupJob::document(QString* why)
{
    if (m_part.flush() && m_part.seek(0))
        return &m_part;
    if (why)
        *why = m_part.errorString();
    return nullptr;
}

bool TBackupJob::saveAs(const QString& path, QString* why)
{
    QIODevice* source = document(why);
    return source && CopyOwnerOnlyWhole(*source, path, why);
}

// Three results are possible: readable false when the file would not open, readable with no backup
// and the parser's error, or a backup.
TBackupFile ReadBackupFile(const QString& path)
{
    TBackupFile read;
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        read.readable = false;
        read.error = in.errorString();
        return read;
    }
    read.backup = BackupDocument::parse(in.readAll(), &read.error);
    return read;
}

TIdMap TRestoreOutcome::changedIds() const
{
    TIdMap changed;
    for (const auto& [from, to] : polls) {
        if (from != to)
            changed.append({from, to});
    }
    return changed;
}

TRestoreOutcome RestoreSite(TBackupClient& backups, const BackupDocument& backup, bool replace, bool counts,
                            const std::function<bool(int, int)>& progress)
{
    TRestoreOutcome outcome;
    // Settled before the restore and kept in the outcome, so the caller can see that counts it
    // asked for were not in the backup.
    outcome.counts = counts && backup.summary().hasCounts;
    outcome.status =
        backups.restore(backup, replace ? TBackupClient::RestoreMode::Replace : TBackupClient::RestoreMode::Add,
                        outcome.counts, outcome.polls, outcome.themes, progress);
    return outcome;
}

TTransferOutcome TransferPolls(TSiteClients& here, TSiteClients& there, const QStringList& pollIds, bool counts,
                               bool move)
{
    using Step = TTransferOutcome::Step;
    TTransferOutcome outcome;
    QBuffer document;
    document.open(QIODevice::WriteOnly);
    TBackupSummary summary;
    outcome.status = here.backups.backup(pollIds, counts, document, summary, kTransferMaxBytes);
    if (outcome.status != TFeatureStatus::Ok) {
        // A failed read within 64 KiB of the cap is put down to size: 16777216 - 65536 = 16711680
        // bytes or more is TooLarge, less is Read.
        outcome.step = document.size() + (1 << 16) >= kTransferMaxBytes ? Step::TooLarge : Step::Read;
        return outcome;
    }
    const std::optional<BackupDocument> backup = BackupDocument::parse(document.data(), &outcome.error);
    if (!backup) {
        outcome.step = Step::Unreadable;
        outcome.status = TFeatureStatus::Failed;
        return outcome;
    }
    TIdMap themes;
    outcome.status = there.backups.restore(*backup, TBackupClient::RestoreMode::Add, counts, outcome.polls, themes);
    if (outcome.status != TFeatureStatus::Ok) {
        outcome.step = Step::Write;
        return outcome;
    }
    outcome.step = Step::Done;
    if (!move)
        return outcome;
    // Only ids the other site reported back may be deleted here. With 3, 4 and 5 asked for and
    // pairs for 3 and 5, "3,5" is deleted and stayed is 1.
    QStringList arrived;
    for (const QString& id : pollIds) {
        if (std::any_of(outcome.polls.cbegin(), outcome.polls.cend(),
                        [&id](const auto& pair) { return pair.first == id; }))
            arrived.append(id);
    }
    outcome.stayed = pollIds.size() - arrived.size();
    // With nothing arrived there is no delete request, and the step stays Done. If the delete
    // fails, the polls are on both sites.
    if (!arrived.isEmpty() && !here.polls.DeletePolls(arrived.join(u','))) {
        outcome.step = Step::Delete;
        outcome.status = TFeatureStatus::Failed;
    }
    return outcome;
}
