#include "ui/main/ResultsCommands.h"

#include "files/ConnectionSettings.h"
#include "service/PollService.h"
#include "service/ResultsCsv.h"
#include "ui/dialogs/FResults.h"
#include "ui/main/PollListRoles.h"
#include "ui/widgets/MsgMain.h"
#include "util/AtomicWrite.h"

#include <QHash>
#include <QTreeWidget>

TResultsCommands::TResultsCommands(TPollService& service, HttpClient& http, const TConnectionSettings& settings,
                                   QTreeWidget& list, QWidget& window, const TFileChoosers& choose)
    : m_service(service)
    , m_http(http)
    , m_settings(settings)
    , m_list(list)
    , m_window(window)
    , m_choose(choose)
{
}

QString TResultsCommands::selectedPollId() const
{
    return SelectedPollId(m_list);
}

bool TResultsCommands::available(TInsightStatus status)
{
    if (status == TInsightStatus::NotSupported) {
        m_features.note(TSiteFeature::Insight, m_settings.webserver, true);
        MsgMain::information(&m_window, m_service.lastError() +
                                            tr(" Until then \"View Results\" shows the results page of the site."));
        return false;
    }
    if (status != TInsightStatus::Ok) {
        MsgMain::warning(&m_window, m_service.lastError());
        return false;
    }
    m_features.note(TSiteFeature::Insight, m_settings.webserver, false);
    return true;
}

void TResultsCommands::showResults()
{
    if (m_list.selectedItems().isEmpty()) {
        MsgMain::warning(&m_window, tr("You need to select first a poll."));
        return;
    }
    TPollResults results;
    if (!available(m_service.GetResults(selectedPollId(), results)))
        return;
    TfrmResults window(m_service, m_http, results, &m_window);
    window.setFileChooser(m_choose.save);
    // Integrity rides on newer actions than the results: a site may have one and not the other.
    TPollIntegrity integrity;
    const TInsightStatus integrityStatus = m_service.GetIntegrity(results.pollId, integrity);
    window.showIntegrity(integrityStatus, integrity, m_service.lastError());
    window.exec();
}

void TResultsCommands::exportAll()
{
    QList<TResultRow> rows;
    if (!available(m_service.GetAllResults(rows)))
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
    if (m_features.missing(TSiteFeature::Insight, m_settings.webserver))
        return;
    bool anyActive = false;
    for (int i = 0; i < m_list.topLevelItemCount() && !anyActive; ++i)
        anyActive = m_list.topLevelItem(i)->data(0, kPollActiveRole).toBool();
    if (!anyActive)
        return;
    QList<QPair<QString, QString>> phases;
    const TInsightStatus status = m_service.ListPhases(phases);
    if (status == TInsightStatus::NotSupported)
        m_features.note(TSiteFeature::Insight, m_settings.webserver, true);
    if (status != TInsightStatus::Ok)
        return;
    QHash<QString, QString> byId;
    for (const auto& [id, phase] : phases)
        byId.insert(id, phase);
    for (int i = 0; i < m_list.topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = m_list.topLevelItem(i);
        const QString phase = byId.value(item->data(0, kPollIdRole).toString());
        if (!item->data(0, kPollActiveRole).toBool())
            continue;
        if (phase == u"scheduled")
            item->setText(2, tr("Scheduled"));
        else if (phase == u"closed")
            item->setText(2, tr("Closed"));
    }
}
