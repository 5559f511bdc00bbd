/*
 * Offers the other kept sites in the poll list's context menu and carries the chosen polls there.
 * A click on a site name queues transfer(), which collects the poll ids, reads the target's
 * settings, asks the user, and only then builds a second set of clients and hands both sets to
 * TransferPolls. The step named in the outcome decides the rest: a failure before deletion ends
 * with its own message, while Delete and Done go on to a shared summary. The queued call uses this
 * object, so it must still exist when the event loop runs it.
 */
#include "ui/main/TransferCommands.h"

#include "files/SiteSession.h"
#include "service/SiteClients.h"
#include "service/SiteJobs.h"
#include "ui/dialogs/FRestore.h"
#include "ui/main/BackupCommands.h"
#include "ui/main/PollListRoles.h"
#include "ui/widgets/MsgMain.h"

#include <QMenu>

namespace {

// Lists only the polls that got another id, so the pairs 3 to 3 and 4 to 9 give "4 is now 9".
// Empty when all ids were kept, which lets the caller leave the sentence out.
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

// The references are kept, not copied, so what they refer to must outlive this object.
TTransferCommands::TTransferCommands(TSiteClients& clients, HttpClient& http, const SiteSession& session,
                                     QTreeWidget& list, QWidget& window, TBackupCommands& backup,
                                     std::function<QString()> siteName, std::function<void()> relist)
    : m_clients(clients), m_http(http), m_session(session), m_list(list), m_window(window), m_backup(backup),
      m_siteName(std::move(siteName)), m_relist(std::move(relist))
{
}

void TTransferCommands::addMenus(QMenu& context)
{
    // With a single site there is no target, so not even the separator is added.
    if (m_session.sites().names().size() < 2)
        return;
    context.addSeparator();
    addMenu(context, tr("Copy to Site"), QStringLiteral("mnuCopyToSite"), false);
    addMenu(context, tr("Move to Site"), QStringLiteral("mnuMoveToSite"), true);
}

void TTransferCommands::addMenu(QMenu& context, const QString& title, const QString& objectName, bool move)
{
    QMenu* menu = context.addMenu(title);
    menu->setObjectName(objectName);
    const QString current = m_session.sites().current();
    for (const QString& name : m_session.sites().names()) {
        // The current site is the source and can't be its own target.
        if (name == current)
            continue;
        // After the menu has closed: the transfer opens windows of its own.
        QObject::connect(menu->addAction(name), &QAction::triggered, &m_window, [this, name, move] {
            QMetaObject::invokeMethod(
                &m_window, [this, name, move] { transfer(name, move); }, Qt::QueuedConnection);
        });
    }
}

QStringList TTransferCommands::pollsToTransfer()
{
    // Skipping empty parts matters when nothing is ticked: splitting an empty string would
    // otherwise give one empty id, and the highlighted row would not be tried.
    QStringList ids = TickedPollIds(m_list).split(u',', Qt::SkipEmptyParts);
    if (ids.isEmpty() && !SelectedPollId(m_list).isEmpty())
        ids.append(SelectedPollId(m_list));
    if (ids.isEmpty())
        MsgMain::warning(&m_window, tr("You need to select first a poll."));
    return ids;
}

void TTransferCommands::transfer(const QString& site, bool move)
{
    const QStringList ids = pollsToTransfer();
    if (ids.isEmpty())
        return;
    // The target's settings are checked before the question, so the user isn't asked to confirm a
    // transfer that cannot start.
    const SiteSession::KeptSite kept = m_session.keptSite(site, 0);
    if (kept.read != SiteStore::SettingsRead::Ok) {
        MsgMain::warning(&m_window, tr("The settings of %1 could not be read: %2").arg(site, kept.error));
        return;
    }
    // Refers into kept, which is declared before the clients built from it and so outlives them.
    const TConnectionSettings& target = kept.settings;
    if (target.webserver.isEmpty()) {
        MsgMain::warning(&m_window, tr("%1 has no Site URL yet. Choose it above the list and enter its values in "
                                       "Settings first.")
                                        .arg(site));
        return;
    }

    const int count = int(ids.size());
    const QString summary =
        move ? tr("Move %n poll(s) from %1 to %2? They are deleted here once %2 has them, and stay in "
                  "Recently Deleted if the scripts here keep what they delete.",
                  nullptr, count)
                   .arg(m_siteName(), site)
             : tr("Copy %n poll(s) from %1 to %2, with their themes?", nullptr, count).arg(m_siteName(), site);
    // Stays alive after it closes, as the choice about counts is read from it afterwards.
    TfrmRestore ask(move ? TfrmRestore::Purpose::Move : TfrmRestore::Purpose::Copy, summary, true, &m_window);
    if (ask.exec() != QDialog::Accepted)
        return;
    const bool counts = ask.counts();

    TSiteClients there(m_http, target);
    const TTransferOutcome outcome = TransferPolls(m_clients, there, ids, counts, move);
    const TIdMap& polls = outcome.polls;
    using Step = TTransferOutcome::Step;
    switch (outcome.step) {
    // The shift turns bytes into whole megabytes, rounding down: 33554432 >> 20 gives 32.
    case Step::TooLarge:
        // What a copy between sites holds in memory at once; read whole, a document takes many times its size.
        MsgMain::warning(&m_window,
                         tr("The polls chosen make more than %1 MB, more than a copy between sites carries at "
                            "once. Copy fewer polls at a time, or back up this site and restore the file on %2.")
                             .arg(kTransferMaxBytes >> 20)
                             .arg(site));
        return;
    case Step::Read:
        m_backup.available(outcome.status, tr("The polls could not be read from %1.").arg(m_siteName()));
        return;
    case Step::Unreadable:
        MsgMain::warning(&m_window, tr("The polls could not be read from %1: %2").arg(m_siteName(), outcome.error));
        return;
    // The target may have taken some of the polls before it failed, so the map can hold entries
    // here too.
    case Step::Write:
        if (outcome.status == TFeatureStatus::NotSupported) {
            MsgMain::information(&m_window,
                                 tr("The poll scripts on %1 are older than this program. Upload the newer "
                                    "scripts there to copy and move polls, back up and restore sites and get "
                                    "deleted polls back.")
                                     .arg(site));
            return;
        }
        {
            // The failure happened on the target, so its own client supplies the reason, not the
            // local one.
            QString text = there.transport.failureText(tr("The polls could not be copied to %1.").arg(site));
            if (!polls.isEmpty())
                text += QStringLiteral("\n\n") +
                        tr("%n poll(s) arrived there before the failure.", nullptr, int(polls.size()));
            if (move)
                text += QStringLiteral("\n\n") + tr("Nothing was deleted here.");
            MsgMain::warning(&m_window, text);
        }
        return;
    case Step::Delete:
    case Step::Done:
        break;
    }

    // Counts the polls in the outcome's map, not those ticked; the ones that stayed behind are
    // told separately below.
    QString told = move ? tr("%n poll(s) moved to %1.", nullptr, int(polls.size())).arg(site)
                        : tr("%n poll(s) copied to %1.", nullptr, int(polls.size())).arg(site);
    const QString changed = idChanges(polls);
    if (!changed.isEmpty())
        told += u' ' + tr("Poll ids that changed there (update the pages that show them): %1.").arg(changed);
    if (outcome.stayed > 0)
        told +=
            QStringLiteral("\n\n") + tr("%n poll(s) did not arrive there and stay here.", nullptr, int(outcome.stayed));
    // The copies have arrived but the originals could not be deleted. The user still gets the full
    // summary, including changed ids, and the list is read again to show what this site holds now.
    if (outcome.step == Step::Delete) {
        MsgMain::warning(&m_window, m_clients.polls.failureText(
                                        told + QStringLiteral("\n\n") +
                                        tr("The polls could not be deleted here; they are now on both sites.")));
        m_relist();
        return;
    }
    // A copy leaves this site's list as it was, so only a move needs it read again.
    if (move)
        m_relist();
    MsgMain::information(&m_window, told);
}
