#include "service/InsightClient.h"

#include <QCoreApplication>

namespace {

enum InsightAction : int {
    kResults = 21,
    kSchedule = 22,
    kSetSchedule = 23,
    kPhases = 24,
    kAllResults = 25,
};

class Text
{
    Q_DECLARE_TR_FUNCTIONS(TPollService)
};

} // namespace

TFeatureStatus TInsightClient::results(const QString& pollId, TPollResults& results)
{
    const QString reply = m_transport.post(kResults, {TWireField::pollId(pollId)}).text;
    return statusOf(reply, PollInsight::ParseResults(reply, results));
}

TFeatureStatus TInsightClient::schedule(const QString& pollId, TPollSchedule& schedule)
{
    const QString reply = m_transport.post(kSchedule, {TWireField::pollId(pollId)}).text;
    return statusOf(reply, PollInsight::ParseSchedule(reply, schedule));
}

TFeatureStatus TInsightClient::setSchedule(const QString& pollId, const TPollSchedule& schedule)
{
    if (!PollInsight::IsLocalTime(schedule.opens) || !PollInsight::IsLocalTime(schedule.closes) ||
        !kResultsModes.contains(schedule.results)) {
        return refuse(Text::tr("The schedule is not a valid date and time."));
    }
    const QString reply = m_transport
                              .post(kSetSchedule, {TWireField::pollId(pollId),
                                                   {QByteArrayLiteral("poll_opens"), schedule.opens.toLatin1()},
                                                   {QByteArrayLiteral("poll_closes"), schedule.closes.toLatin1()},
                                                   {QByteArrayLiteral("poll_results"), schedule.results.toLatin1()}})
                              .text;
    return statusOf(reply, reply == u"OK");
}

TFeatureStatus TInsightClient::phases(QList<QPair<QString, QString>>& phases)
{
    const QString reply = m_transport.post(kPhases, {}).text;
    return statusOf(reply, PollInsight::ParsePhases(reply, phases));
}

TFeatureStatus TInsightClient::allResults(QList<TResultRow>& rows)
{
    const QString reply = m_transport.post(kAllResults, {}).text;
    return statusOf(reply, PollInsight::ParseAllResults(reply, rows));
}
