#pragma once

#include "service/PollInsight.h"
#include "service/PollIntegrity.h"

#include <QDialog>
#include <QElapsedTimer>

#include <functional>
#include <memory>

class HttpClient;
class QChart;
class QChartView;
class QTimer;
class QTreeWidgetItem;
struct TSiteClients;

namespace Ui {
class TfrmResults;
}

// Results of one poll from the server: each answer's votes and share as a table and a bar
// chart, and the votes per day over the poll's life; with scripts that guard votes, the votes per
// hour, the busiest networks and the suspicious votes, which the owner can discard and restore.
// Refreshes on F5 and every 30 seconds while open; saves the results or the days as CSV and the
// chart shown as PNG.
class TfrmResults : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kRefreshMs = 30000;

    // Shows `results`, already fetched by the opener; refreshes through `clients`.
    TfrmResults(TSiteClients& clients, HttpClient& http, const TPollResults& results, QWidget* parent = nullptr);
    ~TfrmResults() override;

    [[nodiscard]] const TPollResults& results() const { return m_results; }

    // Seam for tests: picks the file to save to (empty: cancelled).
    using FileChooser = std::function<QString(QWidget* parent, const QString& caption, const QString& suggested,
                                              const QString& filter)>;
    void setFileChooser(FileChooser chooser) { m_chooseFile = std::move(chooser); }

    // Fills every view from a reply; public for the open-to-drawn benchmark.
    void showResults(const TPollResults& results);

    // Shows how the integrity request went; the window asks again on every refresh unless the
    // scripts lack it (NotSupported: one sentence says what newer scripts add).
    void showIntegrity(TFeatureStatus status, const TPollIntegrity& integrity, const QString& error = {});
    [[nodiscard]] const TPollIntegrity& integrity() const { return m_integrity; }
    // The same for the spread over wider networks and per hour per answer (asked after integrity; older
    // scripts: one sentence instead).
    void showSpread(TFeatureStatus status, const TPollSpread& spread, const QString& error = {});

    // Caption of the window for a poll.
    [[nodiscard]] static QString Caption(const TPollResults& results);
    // The summary line under the question: totals, schedule and who sees the results.
    [[nodiscard]] static QString Summary(const TPollResults& results);
    // The integrity page's line: suspicious, discarded and refused votes and the mode.
    [[nodiscard]] static QString IntegritySummary(const TPollIntegrity& integrity);
    // What a discard was limited to, in words; answers named from `answers` (id, text) where known.
    [[nodiscard]] static QString DiscardLimits(const TDiscardFilters& filters,
                                               const QList<QPair<QString, QString>>& answers);

Q_SIGNALS:
    // A refresh request has finished; ok tells whether it brought new results.
    void refreshed(bool ok);

private:
    void btnRefreshClick();
    void btnSaveCsvClick();
    void btnSaveDailyClick();
    void btnSavePngClick();
    void TimerTimer();
    void refresh();
    void fillAnswersChart();
    void fillDaysChart();
    void fitAnswersToContents();
    // The integrity parts (FResultsIntegrity.cpp).
    void setupIntegrity();
    void fillHoursChart();
    void fillIntegrity();
    void refreshIntegrity();
    void updateIntegrityButtons();
    void btnDiscardClick();
    void btnUndoDiscardClick();
    void fillSpread();
    void refreshSpread();
    // The discard as newer scripts make it: previewed, limited, confirmed, starting from `choices` (by default
    // the suspicious votes). False when they lack the preview.
    bool discardWithPreview(const TDiscardFilters& choices = {kSuspiciousReasons});
    // An hour of the votes per answer double-clicked: its surge (for the answer of the column) to review.
    void reviewSurge(QTreeWidgetItem* item, int column);
    [[nodiscard]] bool pollRuns() const;
    bool saveBytes(const QString& caption, const QString& suggested, const QString& filter, const QByteArray& bytes);
    [[nodiscard]] QString baseFileName() const;

    std::unique_ptr<Ui::TfrmResults> m_ui;
    TSiteClients& m_clients;
    HttpClient& m_http;
    TPollResults m_results;
    QChartView* m_answersView = nullptr;
    QChartView* m_daysView = nullptr;
    QChartView* m_hoursView = nullptr;
    TPollIntegrity m_integrity;
    TFeatureStatus m_integrityStatus = TFeatureStatus::Failed;
    bool m_integrityShown = false;
    TPollSpread m_spread;
    TFeatureStatus m_spreadStatus = TFeatureStatus::Failed;
    QTimer* m_timer = nullptr;
    FileChooser m_chooseFile;
};
