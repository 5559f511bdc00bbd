/*
 * Fetches poll results, schedule phases and integrity data through the site's clients and shows or
 * exports them. The two commands the user starts pass the status of their request to available(),
 * which explains a failure and stops them. applyPhases() runs after each successful load of the
 * list instead and stays silent, changing only the status texts of rows already there.
 */
#include "ui/main/ResultsCommands.h"

#include "service/SiteClients.h"
#include "service/ResultsCsv.h"
#include "ui/dialogs/FResults.h"
#include "ui/main/PollListRoles.h"
#include "ui/widgets/MsgMain.h"
#include "util/AtomicWrite.h"

#include <QHash>
#include <QTreeWidget>

TResultsCommands::TResultsCommands(TSiteClients& clients, HttpClient& http, QTreeWidget& list, QWidget& window,
                                   const TFileChoosers& choose)
    : m_clients(clients)
    , m_http(http)
    , m_list(list)
    , m_window(window)
    , m_choose(choose)
{
}

QString TResultsCommands::selectedPollId() const
{
    return SelectedPollId(m_list);
}

// The reason is read from the polls client although another client made the request, so call this
// right after the request, before a further one can change lastError().
bool TResultsCommands::available(TFeatureStatus status)
{
    if (status == TFeatureStatus::NotSupported) {
        MsgMain::information(&m_window, m_clients.polls.lastError() +
                                            tr(" Until then \"View Results\" shows the results page of the site."));
        return false;
    }
    if (status != TFeatureStatus::Ok) {
        MsgMain::warning(&m_window, m_clients.polls.lastError());
        return false;
    }
    return true;
}

void TResultsCommands::showResults()
{
    if (m_list.selectedItems().isEmpty()) {
        MsgMain::warning(&m_window, tr("You need to select first a poll."));
        return;
    }
    TPollResults results;
    if (!available(m_clients.insight.results(selectedPollId(), results)))
        return;
    TfrmResults window(m_clients, m_http, results, &m_window);
    window.setFileChooser(m_choose.save);
    // Integrity rides on newer actions than the results: a site may have one and not the other.
    TPollIntegrity integrity;
    // This status goes to the window and not through available(), so the results still open when
    // integrity data is missing.
    const TFeatureStatus integrityStatus = m_clients.integrity.get(results.pollId, integrity);
    window.showIntegrity(integrityStatus, integrity, m_clients.polls.lastError());
    window.exec();
}

void TResultsCommands::exportAll()
{
    QList<TResultRow> rows;
    // The results are fetched before a file name is asked for, so nobody picks a name for an
    // export that cannot be made.
    if (!available(m_clients.insight.allResults(rows)))
        return;
    const QString file = m_choose.save(&m_window, tr("Export All Results"), tr("all results.csv"),
                                       tr("CSV files (*.csv);;All files (*)"));
    if (file.isEmpty())
        return;
    QString why;
    if (!WriteOwnerOnlyWhole(file, ResultsCsv::AllResults(rows), &why))
        MsgMain::warning(&m_window, tr("The file \"%1\" could not be saved: %2").arg(file, why));
}

void TResultsCommands::applyPhases()
{
    // Only scripts that know schedules can have one; older ones are not asked again this run.
    if (m_clients.insight.knownMissing())
        return;
    // Looks for a first active row and stops there; without one the request is spared, since only
    // active rows can be marked.
    bool anyActive = false;
    for (int i = 0; i < m_list.topLevelItemCount() && !anyActive; ++i)
        anyActive = m_list.topLevelItem(i)->data(0, kPollActiveRole).toBool();
    if (!anyActive)
        return;
    QList<QPair<QString, QString>> phases;
    if (m_clients.insight.phases(phases) != TFeatureStatus::Ok)
        return;
    QHash<QString, QString> byId;
    for (const auto& [id, phase] : phases)
        byId.insert(id, phase);
    for (int i = 0; i < m_list.topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = m_list.topLevelItem(i);
        // An id without a phase gives an empty string, which matches neither case and leaves the
        // text that fillPollList set.
        const QString phase = byId.value(item->data(0, kPollIdRole).toString());
        if (!item->data(0, kPollActiveRole).toBool())
            continue;
        // Only the text changes. The active role stays true, so pollRows() still reports a
        // "Scheduled" poll as active.
        if (phase == u"scheduled")
            item->setText(2, tr("Scheduled"));
        else if (phase == u"closed")
            item->setText(2, tr("Closed"));
    }
}
