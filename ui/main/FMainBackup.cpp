// Backups of the current site, their restore, and "Recently Deleted": what keeps a site's polls
// from being lost. All of it rides on newer actions; older scripts keep working as they are.
#include "files/SiteStore.h"
#include "service/HttpClient.h"
#include "service/SiteClients.h"
#include "service/SiteJobs.h"
#include "ui/dialogs/FRestore.h"
#include "ui/dialogs/FTrash.h"
#include "ui/main/FMain.h"
#include "ui/widgets/MessageHint.h"
#include "ui/widgets/MsgMain.h"
#include "ui_FMain.h"

#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>

namespace {

constexpr qint64 kChunkBytes = 2 * 1024 * 1024;

// A file name from a site's name: what file systems refuse becomes a blank.
QString fileNamePart(QString name)
{
    // Without this the scheme's letters would survive the next step as a word of their own at the
    // front of the file name.
    name.remove(QRegularExpression(QStringLiteral("^[a-zA-Z]+://")));
    // A run of refused characters becomes a single blank, and simplified() then trims the ends and
    // folds what is left: "Club: A/B" ends as "Club A B".
    name.replace(QRegularExpression(QStringLiteral(R"([\\/:*?"<>|\x00-\x1f]+)")), QStringLiteral(" "));
    name = name.simplified();
    // A name made only of refused characters is empty by now, so it falls back to "site". The cut
    // at 80 keeps room for the words and the date that the caller adds.
    return name.isEmpty() ? QStringLiteral("site") : name.left(80);
}

} // namespace

// Adds the backup and trash buttons to the site bar's panel, which must already exist with its
// layout. The widgets are children of that panel, so Qt deletes them with it.
void TfrmMain::setupBackupCommands()
{
    m_chooseOpenFile = [](QWidget* parent, const QString& caption, const QString& suggested, const QString& filter) {
        return QFileDialog::getOpenFileName(parent, caption, suggested, filter);
    };
    auto* backup = new QToolButton(m_panSites);
    backup->setObjectName(QStringLiteral("btnBackup"));
    backup->setText(tr("Back Up Site..."));
    backup->setToolTip(tr("Saves every poll of this site, with its answers, themes, schedule and counts, in one "
                          "file. The arrow holds the restore."));
    // In this mode a click on the button's face emits clicked and only the arrow opens the menu.
    // That is why the backup slot is connected twice below, once to the button and once to the
    // menu entry.
    backup->setPopupMode(QToolButton::MenuButtonPopup);
    auto* menu = new QMenu(backup);
    QAction* backUp = menu->addAction(tr("Back Up Site..."));
    backUp->setObjectName(QStringLiteral("actBackUpSite"));
    QAction* restore = menu->addAction(tr("Restore Backup..."));
    restore->setObjectName(QStringLiteral("actRestoreBackup"));
    backup->setMenu(menu);
    auto* trash = new QPushButton(tr("Rece&ntly Deleted..."), m_panSites);
    trash->setObjectName(QStringLiteral("btnTrash"));
    trash->setToolTip(tr("Polls deleted in the last days, which the site keeps until they are restored or the "
                         "period has passed"));
    trash->setAutoDefault(false);
    m_btnTrash = trash;
    // The cast is unchecked: the panel's layout has to be a horizontal box.
    auto* layout = static_cast<QHBoxLayout*>(m_panSites->layout());
    layout->addWidget(backup);
    layout->addWidget(trash);

    connect(backup, &QToolButton::clicked, this, &TfrmMain::backUpSiteClick);
    connect(backUp, &QAction::triggered, this, &TfrmMain::backUpSiteClick);
    connect(restore, &QAction::triggered, this, &TfrmMain::restoreBackupClick);
    connect(trash, &QPushButton::clicked, this, &TfrmMain::recentlyDeletedClick);
}

// Shared gate of backup, restore and trash: true only for Ok, otherwise the user has been told and
// the caller just returns. The failure text is not used for NotSupported, so a caller that has
// only that status may pass an empty one.
bool TfrmMain::trashAvailable(TFeatureStatus status, const QString& failure)
{
    if (status == TFeatureStatus::NotSupported) {
        // Any value not above zero silences tellTrashAfterDelete.
        m_trashDays = -1;
        MsgMain::information(this, tr("The poll scripts on your site are older than this program. Upload the newer "
                                      "scripts to back up and restore the site, copy and move polls between sites "
                                      "and get deleted polls back."));
        return false;
    }
    if (status != TFeatureStatus::Ok) {
        MsgMain::warning(this, m_clients->polls.failureText(failure));
        return false;
    }
    return true;
}

// Fetches first and asks for the target afterwards, so a site that cannot be backed up never leads
// to a file dialog. Cancelling that dialog ends the command without a message.
void TfrmMain::backUpSiteClick()
{
    // Fetched before the file is chosen, into a part in the temporary folder.
    TBackupJob job(QDir::tempPath());
    QString why;
    if (!job.open(&why)) {
        MsgMain::warning(this, tr("The backup could not be stored on this computer: %1").arg(why));
        return;
    }
    if (!trashAvailable(job.fetch(m_clients->backups, {}, true), tr("The site could not be backed up.")))
        return;
    const TBackupSummary& summary = job.summary();
    // Both values go into one arg() call, which fills the places in a single pass. With chained
    // calls, a "%2" inside a site's name would be taken for the date's place.
    const QString suggested =
        tr("%1 backup %2.json").arg(fileNamePart(currentSiteName()), QDate::currentDate().toString(Qt::ISODate));
    const QString file = m_chooseFile(this, tr("Back Up Site"), suggested, tr("Backup files (*.json);;All files (*)"));
    if (file.isEmpty())
        return;
    if (!job.saveAs(file, &why)) {
        MsgMain::warning(this, tr("The file \"%1\" could not be saved: %2").arg(file, why));
        return;
    }
    MsgMain::information(this, tr("The backup of %n poll(s) was saved as %1.", nullptr, int(summary.polls))
                                   .arg(QDir::toNativeSeparators(file)));
}

// Nothing is sent to the site until the file has been read and recognised and the questions
// answered; each early return before RestoreSite leaves the polls as they were.
void TfrmMain::restoreBackupClick()
{
    const QString file =
        m_chooseOpenFile(this, tr("Restore Backup"), QString(), tr("Backup files (*.json);;All files (*)"));
    if (file.isEmpty())
        return;
    const TBackupFile read = ReadBackupFile(file);
    if (!read.readable) {
        MsgMain::warning(this, tr("The file \"%1\" could not be read: %2").arg(file, read.error));
        return;
    }
    // Must come before the dereference below: a file can be readable and still hold no backup.
    if (!read.backup) {
        MsgMain::warning(this,
                         tr("The file \"%1\" is not a backup this program can restore: %2").arg(file, read.error));
        return;
    }
    // Refers into read, which therefore has to live until the restore is over.
    const BackupDocument& backup = *read.backup;
    const TBackupSummary summary = backup.summary();
    TfrmRestore ask(TfrmRestore::Purpose::Restore, TfrmRestore::describe(summary, currentSiteName()), summary.hasCounts,
                    this);
    if (ask.exec() != QDialog::Accepted)
        return;
    const bool replace = ask.replace();
    // Only replacing asks a second time; refusing here drops the whole restore and does not fall
    // back to adding the polls.
    if (replace && !MsgMain::confirm(this, tr("Replace every poll on %1 by the polls of the backup? The polls on "
                                              "the site now go to Recently Deleted, where they can be restored.")
                                               .arg(currentSiteName())))
        return;

    // The range of 0 to 1 is a placeholder until the first progress call brings the real total.
    QProgressDialog progress(tr("Restoring the backup..."), tr("Stop"), 0, 1, this);
    progress.setObjectName(QStringLiteral("prgRestore"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    // With these two left on, the box would reset and hide itself once the value reached the
    // maximum. Now it stays until close() below.
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    const TRestoreOutcome restored =
        RestoreSite(m_clients->backups, backup, replace, ask.counts(), [&progress](int done, int total) {
            // The maximum goes first: with 2 of 5 pieces done, a value of 2 would lie outside the
            // initial range.
            progress.setMaximum(total);
            // For a modal progress dialog setValue() also processes events, which lets a click on
            // Stop register before wasCanceled() is read.
            progress.setValue(done);
            progress.setLabelText(tr("Restoring the backup: piece %1 of %2 is in.").arg(done).arg(total));
            return !progress.wasCanceled();
        });
    progress.close();
    const TFeatureStatus status = restored.status;
    const TIdMap& polls = restored.polls;
    // Handled before the list is reloaded; the gate is called for its message alone, so its result
    // is ignored.
    if (status == TFeatureStatus::NotSupported) {
        trashAvailable(status, QString());
        return;
    }
    // Whatever came in before a failure is on the site now: show it.
    ListPolls();
    QString told = tr("%n poll(s) came in", nullptr, int(polls.size())) + QStringLiteral(", ") +
                   tr("%n theme(s) found or added.", nullptr, int(restored.themes.size()));
    QStringList moved;
    // Each pair holds the old id and the new one: 12 and 40 give "12 is now 40".
    for (const auto& [from, to] : restored.changedIds())
        moved.append(tr("%1 is now %2").arg(from, to));
    if (!moved.isEmpty())
        told += u' ' + tr("Poll ids that changed (update the pages that show them): %1.").arg(moved.join(u", "));
    // A failure part way still reports the counts and changed ids gathered above, since those
    // polls are already on the site.
    if (status != TFeatureStatus::Ok) {
        MsgMain::warning(this, m_clients->polls.failureText(tr("The backup could not be restored in full.") +
                                                            QStringLiteral("\n\n") + told));
        return;
    }
    // With the status Ok, a shortfall is read as a stop: 3 polls in from a backup of 10 adds this
    // sentence, 10 of 10 does not.
    if (polls.size() < summary.polls)
        told += u' ' + tr("The restore was stopped before the rest.");
    MsgMain::information(this, tr("The backup was restored.") + u' ' + told);
}

// Loads the list before showing the dialog, so a failed load gives a message instead of an empty
// window.
void TfrmMain::recentlyDeletedClick()
{
    TfrmTrash trash(m_clients->trash, this);
    if (!trashAvailable(trash.load(), tr("The list of recently deleted polls could not be loaded.")))
        return;
    m_trashDays = trash.trash().days;
    trash.exec();
    // Read again after the dialog closes, so that later hints use the period it held last.
    m_trashDays = trash.trash().days;
    if (trash.restoredAny())
        ListPolls();
}

// The hint is anchored to the trash button, so setupBackupCommands must have run. A period of 30
// days shows it; 0 or -1 shows nothing.
void TfrmMain::tellTrashAfterDelete()
{
    // Only a site known to keep what it deletes is said to; nothing more is asked after a delete.
    if (m_trashDays > 0 && !m_clients->trash.knownMissing())
        ::ShowMessageHint(m_btnTrash,
                          tr("The deleted polls stay in Recently Deleted for %n day(s).", nullptr, m_trashDays));
}
