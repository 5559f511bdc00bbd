#pragma once

#include "service/FeatureClient.h"
#include "service/PollInsight.h"

#include <QList>
#include <QPair>
#include <QString>

// Results, schedules, phases and the export of all results (21 to 25). Each is asked whatever the memo
// says: knownMissing() is for the requests of the window's own that may be skipped.
class TInsightClient : public TFeatureClient
{
public:
    using TFeatureClient::TFeatureClient;

    [[nodiscard]] TFeatureStatus results(const QString& pollId, TPollResults& results);
    [[nodiscard]] TFeatureStatus schedule(const QString& pollId, TPollSchedule& schedule);
    [[nodiscard]] TFeatureStatus setSchedule(const QString& pollId, const TPollSchedule& schedule);
    // Poll id and phase ("scheduled", "open", "closed") of every poll with a schedule.
    [[nodiscard]] TFeatureStatus phases(QList<QPair<QString, QString>>& phases);
    [[nodiscard]] TFeatureStatus allResults(QList<TResultRow>& rows);
    // Whether this run learned that the site's scripts lack these, and has not seen one answer since.
    [[nodiscard]] bool knownMissing() const { return m_transport.lacks(TSiteFeature::Insight); }

private:
    [[nodiscard]] TFeatureStatus insightStatus(const QString& reply, bool parsed);
};
