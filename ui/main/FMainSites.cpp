// Several sites in one program: the site bar (SiteBar.h) above the poll list, and copying or moving
// polls to another site (a backup of them here, restored there).
#include "files/SiteSession.h"
#include "service/SiteClients.h"
#include "service/SiteJobs.h"
#include "ui/dialogs/FRestore.h"
#include "ui/main/BackupCommands.h"
#include "ui/main/FMain.h"
#include "ui/main/PollListRoles.h"
#include "ui/main/SiteBar.h"
#include "ui/widgets/MsgMain.h"
#include "ui_FMain.h"

#include <QMenu>

namespace {

// What a copy between sites holds in memory at once; read whole, a document takes many times its size.

QString idChanges(const TIdMap& polls)
{
    QStringList moved;
    for (const auto& [from, to] : polls) {
        if (from != to)
            moved.append(QCoreApplication::translate("TfrmMain", "%1 is now %2").arg(from, to));
    }
    return moved.join(u", ");
}

} // namespace

void TfrmMain::setupSiteCommands()
{
    m_siteBar = std::make_unique<TSiteBar>(*m_session, *m_ui->cbxSite, *m_ui->lblSite, *this, *m_ui->stsMain,
                                           [this] { showNewSite(); });
}

SiteStore& TfrmMain::sites()
{
    return m_session->sites();
}

bool TfrmMain::switchSite(const QString& name)
{
    return m_siteBar->switchTo(name);
}

QString TfrmMain::currentSiteName() const
{
    return m_siteBar->currentName();
}

void TfrmMain::showNewSite()
{
    // Nothing of the other site may stay on show: its rows, its themes, what its scripts lack.
    m_ui->lvwItems->clear();
    m_themeLines.clear();
    m_themeIds.clear();
    m_backup->forgetSite();
    btnRefreshClick();
}

void TfrmMain::addTransferMenus(QMenu& context)
{
    const QStringList names = m_session->sites().names();
    if (names.size() < 2)
        return;
    context.addSeparator();
    QMenu* copy = context.addMenu(tr("Copy to Site"));
    copy->setObjectName(QStringLiteral("mnuCopyToSite"));
    QMenu* move = context.addMenu(tr("Move to Site"));
    move->setObjectName(QStringLiteral("mnuMoveToSite"));
    for (const QString& name : names) {
        if (name == m_session->sites().current())
            continue;
        // After the menu has closed: the transfer opens windows of its own.
        connect(copy->addAction(name), &QAction::triggered, this, [this, name] {
            QMetaObject::invokeMethod(
                this, [this, name] { transferPolls(name, false); }, Qt::QueuedConnection);
        });
        connect(move->addAction(name), &QAction::triggered, this, [this, name] {
            QMetaObject::invokeMethod(
                this, [this, name] { transferPolls(name, true); }, Qt::QueuedConnection);
        });
    }
}

QStringList TfrmMain::pollsToTransfer()
{
    QStringList ids = tickedPollIds().split(u',', Qt::SkipEmptyParts);
    if (ids.isEmpty() && !selectedPollId().isEmpty())
        ids.append(selectedPollId());
    if (ids.isEmpty())
        MsgMain::warning(this, tr("You need to select first a poll."));
    return ids;
}

void TfrmMain::transferPolls(const QString& site, bool move)
{
    const QStringList ids = pollsToTransfer();
    if (ids.isEmpty())
        return;
    const SiteSession::KeptSite kept = m_session->keptSite(site, 0);
    if (kept.read != SiteStore::SettingsRead::Ok) {
        MsgMain::warning(this, tr("The settings of %1 could not be read: %2").arg(site, kept.error));
        return;
    }
    const TConnectionSettings& target = kept.settings;
    if (target.webserver.isEmpty()) {
        MsgMain::warning(this, tr("%1 has no Site URL yet. Choose it above the list and enter its values in "
                                  "Settings first.")
                                   .arg(site));
        return;
    }

    const int count = int(ids.size());
    const QString summary =
        move ? tr("Move %n poll(s) from %1 to %2? They are deleted here once %2 has them, and stay in "
                  "Recently Deleted if the scripts here keep what they delete.",
                  nullptr, count)
                   .arg(currentSiteName(), site)
             : tr("Copy %n poll(s) from %1 to %2, with their themes?", nullptr, count).arg(currentSiteName(), site);
    TfrmRestore ask(move ? TfrmRestore::Purpose::Move : TfrmRestore::Purpose::Copy, summary, true, this);
    if (ask.exec() != QDialog::Accepted)
        return;
    const bool counts = ask.counts();

    TSiteClients there(*m_http, target);
    const TTransferOutcome outcome = TransferPolls(*m_clients, there, ids, counts, move);
    const TIdMap& polls = outcome.polls;
    using Step = TTransferOutcome::Step;
    switch (outcome.step) {
    case Step::TooLarge:
        MsgMain::warning(this, tr("The polls chosen make more than %1 MB, more than a copy between sites carries at "
                                  "once. Copy fewer polls at a time, or back up this site and restore the file on %2.")
                                   .arg(kTransferMaxBytes >> 20)
                                   .arg(site));
        return;
    case Step::Read:
        m_backup->available(outcome.status, tr("The polls could not be read from %1.").arg(currentSiteName()));
        return;
    case Step::Unreadable:
        MsgMain::warning(this, tr("The polls could not be read from %1: %2").arg(currentSiteName(), outcome.error));
        return;
    case Step::Write:
        if (outcome.status == TFeatureStatus::NotSupported) {
            MsgMain::information(this, tr("The poll scripts on %1 are older than this program. Upload the newer "
                                          "scripts there to copy and move polls, back up and restore sites and get "
                                          "deleted polls back.")
                                           .arg(site));
            return;
        }
        {
            QString text = there.transport.failureText(tr("The polls could not be copied to %1.").arg(site));
            if (!polls.isEmpty())
                text += QStringLiteral("\n\n") +
                        tr("%n poll(s) arrived there before the failure.", nullptr, int(polls.size()));
            if (move)
                text += QStringLiteral("\n\n") + tr("Nothing was deleted here.");
            MsgMain::warning(this, text);
        }
        return;
    case Step::Delete:
    case Step::Done:
        break;
    }

    QString told = move ? tr("%n poll(s) moved to %1.", nullptr, int(polls.size())).arg(site)
                        : tr("%n poll(s) copied to %1.", nullptr, int(polls.size())).arg(site);
    const QString changed = idChanges(polls);
    if (!changed.isEmpty())
        told += u' ' + tr("Poll ids that changed there (update the pages that show them): %1.").arg(changed);
    if (outcome.stayed > 0)
        told +=
            QStringLiteral("\n\n") + tr("%n poll(s) did not arrive there and stay here.", nullptr, int(outcome.stayed));
    if (outcome.step == Step::Delete) {
        MsgMain::warning(
            this, m_clients->polls.failureText(told + QStringLiteral("\n\n") +
                                             tr("The polls could not be deleted here; they are now on both sites.")));
        ListPolls();
        return;
    }
    if (move)
        ListPolls();
    MsgMain::information(this, told);
}
