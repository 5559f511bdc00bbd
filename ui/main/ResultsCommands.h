#pragma once

#include "service/PollInsight.h"
#include "service/SiteFeatures.h"
#include "ui/main/FileChoosers.h"

#include <QCoreApplication>

class HttpClient;
class QTreeWidget;
class QWidget;
struct TSiteClients;

// The Results button of the main window: the selected poll's Results window, the export of every
// poll's results, and the schedule phase ("Scheduled", "Closed") in the poll list's status column.
// All of it rides on newer actions; against older scripts it says why once and then asks no more.
class TResultsCommands
{
    // Its texts are the main window's, as the translations have them.
    Q_DECLARE_TR_FUNCTIONS(TfrmMain)

public:
    TResultsCommands(TSiteClients& clients, HttpClient& http, QTreeWidget& list, QWidget& window,
                     const TFileChoosers& choose);

    // The selected poll's results; says so when no poll is selected.
    void showResults();
    void exportAll();
    // Marks the active polls of the list that are scheduled or closed.
    void applyPhases();

private:
    // Says why when the newer actions are missing or failed; true when status is Ok.
    bool available(TFeatureStatus status);
    [[nodiscard]] QString selectedPollId() const;

    TSiteClients& m_clients;
    HttpClient& m_http;
    QTreeWidget& m_list;
    QWidget& m_window;
    const TFileChoosers& m_choose;
};
