// Results in the program: the Results window of the selected poll, "Export all results", and the
// schedule phase ("Scheduled", "Closed") in the poll list's status column. All of it rides on the
// newer actions; against older scripts the program keeps to what it had and says why.
#include "service/HttpClient.h"
#include "service/ResultsCsv.h"
#include "service/SiteClients.h"
#include "ui/dialogs/FResults.h"
#include "ui/main/FMain.h"
#include "ui/main/PollListRoles.h"
#include "ui/widgets/MsgMain.h"
#include "ui_FMain.h"
#include "util/AtomicWrite.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMenu>
#include <QShortcut>
#include <QToolButton>

namespace {

} // namespace

void TfrmMain::setupResultsCommands()
{
    m_chooseFile = [](QWidget* parent, const QString& caption, const QString& suggested, const QString& filter) {
        return QFileDialog::getSaveFileName(parent, caption, suggested, filter);
    };
    // The list bar has room right of "Refresh"; the arrow holds the export of every poll.
    auto* results = m_pollResultsButton = new QToolButton(m_ui->pan);
    results->setObjectName(QStringLiteral("btnPollResults"));
    results->setText(tr("Results"));
    results->setToolTip(tr("Votes, shares and votes per day of the selected poll (Ctrl+R)"));
    results->setAccessibleName(tr("Results of the selected poll"));
    results->setPopupMode(QToolButton::MenuButtonPopup);
    results->setGeometry(726, 6, 106, 20);
    auto* menu = new QMenu(results);
    QAction* exportAll = menu->addAction(tr("Export All Results..."));
    exportAll->setObjectName(QStringLiteral("actExportAllResults"));
    QAction* languages = menu->addAction(tr("Visitor Languages..."));
    languages->setObjectName(QStringLiteral("actVisitorLanguages"));
    QAction* codes = menu->addAction(tr("Voting Codes..."));
    codes->setObjectName(QStringLiteral("actVotingCodes"));
    connect(codes, &QAction::triggered, this, &TfrmMain::votingCodesClick);
    QAction* wpImport = menu->addAction(tr("Import from WP-Polls..."));
    wpImport->setObjectName(QStringLiteral("actImportWpPolls"));
    QAction* framing = menu->addAction(tr("Sites That May Show the Polls..."));
    framing->setObjectName(QStringLiteral("actFraming"));
    connect(framing, &QAction::triggered, this, &TfrmMain::framingClick);
    results->setMenu(menu);
    connect(languages, &QAction::triggered, this, &TfrmMain::visitorLanguagesClick);
    connect(wpImport, &QAction::triggered, this, &TfrmMain::importWpPollsClick);
    connect(results, &QToolButton::clicked, this, &TfrmMain::btnPollResultsClick);
    connect(exportAll, &QAction::triggered, this, &TfrmMain::exportAllResultsClick);

    auto* showShortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_R), m_ui->stsMain);
    connect(showShortcut, &QShortcut::activated, this, &TfrmMain::btnPollResultsClick);
    auto* exportShortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E), m_ui->stsMain);
    connect(exportShortcut, &QShortcut::activated, this, &TfrmMain::exportAllResultsClick);

    m_ui->lvwItems->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_ui->lvwItems, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu context(this);
        QAction* show = context.addAction(tr("Results") + QStringLiteral("\tCtrl+R"));
        show->setEnabled(!m_ui->lvwItems->selectedItems().isEmpty());
        QAction* codes = context.addAction(tr("Voting Codes..."));
        codes->setEnabled(show->isEnabled());
        QAction* all = context.addAction(tr("Export All Results...") + QStringLiteral("\tCtrl+Shift+E"));
        addTransferMenus(context);
        context.addSeparator();
        connect(context.addAction(tr("Recently Deleted...")), &QAction::triggered, this,
                &TfrmMain::recentlyDeletedClick);
        QAction* chosen = context.exec(m_ui->lvwItems->viewport()->mapToGlobal(at));
        if (chosen == show)
            btnPollResultsClick();
        else if (chosen == all)
            exportAllResultsClick();
        else if (chosen == codes)
            votingCodesClick();
    });
}

bool TfrmMain::insightAvailable(TFeatureStatus status)
{
    if (status == TFeatureStatus::NotSupported) {
        MsgMain::information(this, m_clients->polls.lastError() +
                                       tr(" Until then \"View Results\" shows the results page of the site."));
        return false;
    }
    if (status != TFeatureStatus::Ok) {
        MsgMain::warning(this, m_clients->polls.lastError());
        return false;
    }
    return true;
}

void TfrmMain::btnPollResultsClick()
{
    if (m_ui->lvwItems->selectedItems().isEmpty()) {
        MsgMain::warning(this, tr("You need to select first a poll."));
        return;
    }
    TPollResults results;
    if (!insightAvailable(m_clients->insight.results(selectedPollId(), results)))
        return;
    TfrmResults window(*m_clients, *m_http, results, this);
    window.setFileChooser(m_chooseFile);
    // Integrity rides on newer actions than the results: a site may have one and not the other.
    TPollIntegrity integrity;
    const TFeatureStatus integrityStatus = m_clients->integrity.get(results.pollId, integrity);
    window.showIntegrity(integrityStatus, integrity, m_clients->polls.lastError());
    window.exec();
}

void TfrmMain::exportAllResultsClick()
{
    QList<TResultRow> rows;
    if (!insightAvailable(m_clients->insight.allResults(rows)))
        return;
    const QString file =
        m_chooseFile(this, tr("Export All Results"), tr("all results.csv"), tr("CSV files (*.csv);;All files (*)"));
    if (file.isEmpty())
        return;
    QString why;
    if (!WriteOwnerOnlyWhole(file, ResultsCsv::AllResults(rows), &why))
        MsgMain::warning(this, tr("The file \"%1\" could not be saved: %2").arg(file, why));
}

void TfrmMain::applyPollPhases()
{
    // Only scripts that know schedules can have one; older ones are not asked again this run.
    if (m_clients->insight.knownMissing())
        return;
    QTreeWidget* list = m_ui->lvwItems;
    bool anyActive = false;
    for (int i = 0; i < list->topLevelItemCount() && !anyActive; ++i)
        anyActive = list->topLevelItem(i)->data(0, kPollActiveRole).toBool();
    if (!anyActive)
        return;
    QList<QPair<QString, QString>> phases;
    if (m_clients->insight.phases(phases) != TFeatureStatus::Ok)
        return;
    QHash<QString, QString> byId;
    for (const auto& [id, phase] : phases)
        byId.insert(id, phase);
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = list->topLevelItem(i);
        const QString phase = byId.value(item->data(0, kPollIdRole).toString());
        if (!item->data(0, kPollActiveRole).toBool())
            continue;
        if (phase == u"scheduled")
            item->setText(2, tr("Scheduled"));
        else if (phase == u"closed")
            item->setText(2, tr("Closed"));
    }
}
