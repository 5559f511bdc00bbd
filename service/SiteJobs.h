#pragma once

#include "service/BackupDocument.h"
#include "service/SiteClients.h"

#include <QString>
#include <QTemporaryFile>

#include <optional>

// The jobs on a whole site that the window and the command line both run, so that the two cannot drift:
// a backup fetched and then saved, a backup file read, and a restore from it.

// A site's backup on its way to a file. The document waits in a temporary part, checked as it arrives, so
// that a site of any size fits, and a reply this program could not restore is never saved; the part goes with
// the job, whatever happens.
class TBackupJob
{
public:
    // partFolder: where the part is made (beside the target, or the temporary folder while it is not chosen).
    explicit TBackupJob(const QString& partFolder);

    [[nodiscard]] bool open(QString* why);
    [[nodiscard]] TFeatureStatus fetch(TBackupClient& backups, const QStringList& pollIds, bool counts);
    [[nodiscard]] const TBackupSummary& summary() const { return m_summary; }
    // The whole backup as path, readable by its owner alone; or nothing, and an old file there stays.
    [[nodiscard]] bool saveAs(const QString& path, QString* why);
    // The fetched document from its start, for a caller that writes it elsewhere (standard output).
    [[nodiscard]] QIODevice* document(QString* why);

private:
    QTemporaryFile m_part;
    TBackupSummary m_summary;
};

// A backup file read and checked; readable false when the file itself could not be read.
struct TBackupFile
{
    std::optional<BackupDocument> backup;
    bool readable = true;
    QString error;
};
[[nodiscard]] TBackupFile ReadBackupFile(const QString& path);

// What a restore brought in, also when it failed part way: those polls are on the site.
struct TRestoreOutcome
{
    TFeatureStatus status = TFeatureStatus::Failed;
    bool counts = false; // whether counts went along (never when the backup has none)
    TIdMap polls;
    TIdMap themes;

    // The polls whose ids changed on the way in, (old id, new id): the pages that show them need the new one.
    [[nodiscard]] TIdMap changedIds() const;
};
[[nodiscard]] TRestoreOutcome RestoreSite(TBackupClient& backups, const BackupDocument& backup, bool replace,
                                          bool counts, const std::function<bool(int, int)>& progress = {});

// Polls copied, or moved, from one site to another. They travel through memory, so a cap keeps it small
// whatever the first site sends; a move deletes here only the polls the other site now holds.
struct TTransferOutcome
{
    // Where it stopped: Done, or the step that failed (the clients of that step say why).
    enum class Step { Read, TooLarge, Unreadable, Write, Delete, Done };
    Step step = Step::Read;
    TFeatureStatus status = TFeatureStatus::Failed;
    QString error;        // why the polls read could not be taken as a backup (Unreadable)
    TIdMap polls;         // (id here, id there) of every poll that arrived, also before a failure
    qsizetype stayed = 0; // polls of a move that did not arrive there, and stay here
};
inline constexpr qint64 kTransferMaxBytes = qint64(16) << 20;
[[nodiscard]] TTransferOutcome TransferPolls(TSiteClients& here, TSiteClients& there, const QStringList& pollIds,
                                             bool counts, bool move);
