/*
 * Runs a site's backup, its restore and the list of deleted polls as flows that leave early when a
 * dialog is cancelled or a step fails. Scripts too old for any of them end in available(), which
 * tells the user itself, so its callers just return. The methods share m_trashDays: available()
 * and recentlyDeleted() set it, tellAfterDelete() reads it. The relist callback runs after a
 * restore or an undelete, when the poll list shown may be out of date.
 */
#include "ui/main/BackupCommands.h"

#include "service/SiteClients.h"
#include "service/SiteJobs.h"
#include "ui/dialogs/FRestore.h"
#include "ui/dialogs/FTrash.h"
#include "ui/widgets/MessageHint.h"
#include "ui/widgets/MsgMain.h"

#include <QDate>
#include <QDir>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>

#include <utility>

namespace {

// A file name from a site's name: what file systems refuse becomes a blank.
QString fileNamePart(QString name)
{
    // A leading scheme goes first, or its letters would stay in the file name. After that, "News:
    // May/June" becomes "News May June".
    name.remove(QRegularExpression(QStringLiteral("^[a-zA-Z]+://")));
    name.replace(QRegularExpression(QStringLiteral(R"([\\/:*?"<>|\x00-\x1f]+)")), QStringLiteral(" "));
    // Trimmed after the replacement, so a name made only of refused characters ends empty and
    // becomes "site".
    name = name.simplified();
    return name.isEmpty() ? QStringLiteral("site") : name.left(80);
}

} // namespace

// clients, window, trash and choose are kept as references and must outlive this object; the menu
// belongs to the backup button.
TBackupCommands::TBackupCommands(TSiteClients& clients, QWidget& window, QToolButton& backup, QPushButton& trash,
                                 const TFileChoosers& choose, std::function<QString()> siteName,
                                 std::function<void()> relist)
    : m_clients(clients)
    , m_window(window)
    , m_trash(trash)
    , m_choose(choose)
    , m_siteName(std::move(siteName))
    , m_relist(std::move(relist))
{
    auto* menu = new QMenu(&backup);
    QAction* backUp = menu->addAction(tr("Back Up Site..."));
    backUp->setObjectName(QStringLiteral("actBackUpSite"));
    QAction* restore = menu->addAction(tr("Restore Backup..."));
    restore->setObjectName(QStringLiteral("actRestoreBackup"));
    backup.setMenu(menu);

    // The lambdas hold this, but their context is the window: Qt cuts them when the window goes,
    // not when this object does, so it must exist as long as the buttons can be clicked.
    QObject::connect(&backup, &QToolButton::clicked, &window, [this] { backUpSite(); });
    QObject::connect(backUp, &QAction::triggered, &window, [this] { backUpSite(); });
    QObject::connect(restore, &QAction::triggered, &window, [this] { restoreBackup(); });
    QObject::connect(&trash, &QPushButton::clicked, &window, [this] { recentlyDeleted(); });
}

bool TBackupCommands::available(TFeatureStatus status, const QString& failure)
{
    if (status == TFeatureStatus::NotSupported) {
        // Keeps tellAfterDelete() silent until forgetSite() or a later load of the trash sets
        // another value.
        m_trashDays = -1;
        MsgMain::information(&m_window,
                             tr("The poll scripts on your site are older than this program. Upload the newer "
                                "scripts to back up and restore the site, copy and move polls between sites "
                                "and get deleted polls back."));
        return false;
    }
    if (status != TFeatureStatus::Ok) {
        MsgMain::warning(&m_window, m_clients.polls.failureText(failure));
        return false;
    }
    return true;
}

void TBackupCommands::backUpSite()
{
    // Fetched before the file is chosen, into a part in the temporary folder.
    TBackupJob job(QDir::tempPath());
    QString why;
    // Opened before the fetch, so that a temporary folder that cannot take the part is found out
    // before the wait for the site.
    if (!job.open(&why)) {
        MsgMain::warning(&m_window, tr("The backup could not be stored on this computer: %1").arg(why));
        return;
    }
    if (!available(job.fetch(m_clients.backups, {}, true), tr("The site could not be backed up.")))
        return;
    const TBackupSummary& summary = job.summary();
    const QString suggested =
        tr("%1 backup %2.json").arg(fileNamePart(m_siteName()), QDate::currentDate().toString(Qt::ISODate));
    const QString file =
        m_choose.save(&m_window, tr("Back Up Site"), suggested, tr("Backup files (*.json);;All files (*)"));
    if (file.isEmpty())
        return;
    if (!job.saveAs(file, &why)) {
        MsgMain::warning(&m_window, tr("The file \"%1\" could not be saved: %2").arg(file, why));
        return;
    }
    MsgMain::information(&m_window, tr("The backup of %n poll(s) was saved as %1.", nullptr, int(summary.polls))
                                        .arg(QDir::toNativeSeparators(file)));
}

// The file is read and checked, the options chosen and a replacement confirmed before
// RestoreSite() starts, since from then on the site may be changed even if the restore fails or is
// stopped.
void TBackupCommands::restoreBackup()
{
    const QString file =
        m_choose.open(&m_window, tr("Restore Backup"), QString(), tr("Backup files (*.json);;All files (*)"));
    if (file.isEmpty())
        return;
    const TBackupFile read = ReadBackupFile(file);
    if (!read.readable) {
        MsgMain::warning(&m_window, tr("The file \"%1\" could not be read: %2").arg(file, read.error));
        return;
    }
    if (!read.backup) {
        MsgMain::warning(&m_window,
                         tr("The file \"%1\" is not a backup this program can restore: %2").arg(file, read.error));
        return;
    }
    const BackupDocument& backup = *read.backup;
    const TBackupSummary summary = backup.summary();
    TfrmRestore ask(TfrmRestore::Purpose::Restore, TfrmRestore::describe(summary, m_siteName()), summary.hasCounts,
                    &m_window);
    if (ask.exec() != QDialog::Accepted)
        return;
    const bool replace = ask.replace();
    if (replace && !MsgMain::confirm(&m_window, tr("Replace every poll on %1 by the polls of the backup? The polls on "
                                                   "the site now go to Recently Deleted, where they can be restored.")
                                                    .arg(m_siteName())))
        return;

    QProgressDialog progress(tr("Restoring the backup..."), tr("Stop"), 0, 1, &m_window);
    progress.setObjectName(QStringLiteral("prgRestore"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    // Without these two, reaching the maximum, as at piece 3 of 3, would reset and hide the dialog
    // before RestoreSite() has returned.
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    const TRestoreOutcome restored =
        RestoreSite(m_clients.backups, backup, replace, ask.counts(), [&progress](int done, int total) {
            // The maximum is set first because a progress bar ignores a value above it, and the
            // range starts as 0 to 1. On a window-modal dialog setValue() also processes events,
            // so a press of Stop is seen by wasCanceled() below, and the false returned carries it
            // to RestoreSite().
            progress.setMaximum(total);
            progress.setValue(done);
            progress.setLabelText(tr("Restoring the backup: piece %1 of %2 is in.").arg(done).arg(total));
            return !progress.wasCanceled();
        });
    progress.close();
    const TFeatureStatus status = restored.status;
    const TIdMap& polls = restored.polls;
    // Called for its message and for m_trashDays; the failure text is not used for this status, so
    // it can be empty.
    if (status == TFeatureStatus::NotSupported) {
        available(status, QString());
        return;
    }
    // Whatever came in before a failure is on the site now: show it.
    m_relist();
    QString told = tr("%n poll(s) came in", nullptr, int(polls.size())) + QStringLiteral(", ") +
                   tr("%n theme(s) found or added.", nullptr, int(restored.themes.size()));
    QStringList moved;
    for (const auto& [from, to] : restored.changedIds())
        moved.append(tr("%1 is now %2").arg(from, to));
    if (!moved.isEmpty())
        told += u' ' + tr("Poll ids that changed (update the pages that show them): %1.").arg(moved.join(u", "));
    if (status != TFeatureStatus::Ok) {
        MsgMain::warning(&m_window, m_clients.polls.failureText(tr("The backup could not be restored in full.") +
                                                          QStringLiteral("\n\n") + told));
        return;
    }
    // With status Ok, a shortfall is taken as a press of Stop: 25 polls in from a backup of 40
    // adds this sentence.
    if (polls.size() < summary.polls)
        told += u' ' + tr("The restore was stopped before the rest.");
    MsgMain::information(&m_window, tr("The backup was restored.") + u' ' + told);
}

void TBackupCommands::recentlyDeleted()
{
    TfrmTrash trash(m_clients.trash, &m_window);
    if (!available(trash.load(), tr("The list of recently deleted polls could not be loaded.")))
        return;
    // Stored before and after exec(), so that a period the dialog changed while open is the one
    // kept.
    m_trashDays = trash.trash().days;
    trash.exec();
    m_trashDays = trash.trash().days;
    if (trash.restoredAny())
        m_relist();
}

// A period of 30 gives a hint of 30 days. Both 0 and -1 fail the test, so nothing is said until
// recentlyDeleted() has loaded this site's trash.
void TBackupCommands::tellAfterDelete()
{
    // Only a site known to keep what it deletes is said to; nothing more is asked after a delete.
    if (m_trashDays > 0 && !m_clients.trash.knownMissing())
        ::ShowMessageHint(&m_trash,
                          tr("The deleted polls stay in Recently Deleted for %n day(s).", nullptr, m_trashDays));
}
