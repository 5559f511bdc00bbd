/*
 * Asks the poll scripts for results, schedules, phases and the export, and turns each text reply
 * into a TFeatureStatus. A method posts its action number, lets a PollInsight parser fill the
 * caller's object, and passes the parser's verdict to insightStatus(), which also updates the
 * transport's memo of whether the site has these actions. setSchedule() differs: it checks its
 * input first and expects a bare "OK".
 */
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

TFeatureStatus TInsightClient::insightStatus(const QString& reply, bool parsed)
{
    const TFeatureStatus status = statusOf(reply, parsed);
    // Just these two outcomes tell whether the scripts know the actions. On other statuses the
    // memo keeps what it held, so a failed request neither sets nor clears it.
    if (status == TFeatureStatus::NotSupported || status == TFeatureStatus::Ok)
        m_transport.noteLacks(TSiteFeature::Insight, status == TFeatureStatus::NotSupported);
    return status;
}

TFeatureStatus TInsightClient::results(const QString& pollId, TPollResults& results)
{
    const QString reply = m_transport.post(kResults, {TWireField::pollId(pollId)}).text;
    return insightStatus(reply, PollInsight::ParseResults(reply, results));
}

TFeatureStatus TInsightClient::schedule(const QString& pollId, TPollSchedule& schedule)
{
    const QString reply = m_transport.post(kSchedule, {TWireField::pollId(pollId)}).text;
    return insightStatus(reply, PollInsight::ParseSchedule(reply, schedule));
}

TFeatureStatus TInsightClient::setSchedule(const QString& pollId, const TPollSchedule& schedule)
{
    // Checked before the request, because toLatin1() below would silently lose characters outside
    // Latin-1.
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
    // The reply carries no data, so the exact text "OK" stands in for a parser's verdict.
    return insightStatus(reply, reply == u"OK");
}

TFeatureStatus TInsightClient::phases(QList<QPair<QString, QString>>& phases)
{
    const QString reply = m_transport.post(kPhases, {}).text;
    return insightStatus(reply, PollInsight::ParsePhases(reply, phases));
}

TFeatureStatus TInsightClient::allResults(QList<TResultRow>& rows)
{
    const QString reply = m_transport.post(kAllResults, {}).text;
    return insightStatus(reply, PollInsight::ParseAllResults(reply, rows));
}
