// The newer actions of TPollService: results, schedules, phases and the export of all results.
#include "service/PollService.h"

#include <QCoreApplication>

namespace {

// Action numbers shared with the site's scripts; a change here needs the same change there.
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

// Sorts a reply in a fixed order: the two known refusals first, even if parsed is true, then
// success, then the wording of the failure.
TInsightStatus TPollService::insightStatus(const QString& reply, bool parsed)
{
    // Must come before the general "INVALID " case below, which would otherwise report a refused
    // value named "action" instead of scripts that are too old.
    if (reply == u"INVALID action") {
        m_lastError = Text::tr("The poll scripts on your site are older than this program. Upload the newer scripts to "
                               "get results, schedules and exports in the program.");
        return TInsightStatus::NotSupported;
    }
    if (reply == u"DON'T EXIST RECORD") {
        m_lastError = Text::tr("This poll no longer exists on the server. Refresh the list.");
        return TInsightStatus::NotFound;
    }
    if (parsed)
        return TInsightStatus::Ok;
    // An error already set is kept. Otherwise the name after the eight characters of "INVALID " is
    // shown, so "INVALID poll_opens" names "poll_opens".
    if (m_lastError.isEmpty())
        m_lastError = reply.startsWith(u"INVALID ")
                          ? Text::tr("The server refused the value of \"%1\".").arg(reply.mid(8))
                          : Text::tr("The server's reply could not be read.");
    return TInsightStatus::Failed;
}

TInsightStatus TPollService::featureStatus(TSiteFeature feature, const QString& reply, bool parsed,
                                           const QString& missingText)
{
    // insightStatus runs first because it decides whether the action is missing. Its general text
    // about old scripts is then replaced by the one for this feature, so the order of the two
    // assignments matters.
    const TInsightStatus status = insightStatus(reply, parsed);
    m_features.note(feature, m_settings.webserver, status == TInsightStatus::NotSupported);
    if (status == TInsightStatus::NotSupported)
        m_lastError = missingText;
    return status;
}

TInsightStatus TPollService::GetResults(const QString& pollId, TPollResults& results)
{
    const QString reply = PostAction(kResults, {TWireField::pollId(pollId)}, false);
    // The parser runs while the arguments are evaluated, before the status is known. Callers
    // should use results only when the status is Ok.
    return insightStatus(reply, PollInsight::ParseResults(reply, results));
}

TInsightStatus TPollService::GetSchedule(const QString& pollId, TPollSchedule& schedule)
{
    const QString reply = PostAction(kSchedule, {TWireField::pollId(pollId)}, false);
    return insightStatus(reply, PollInsight::ParseSchedule(reply, schedule));
}

TInsightStatus TPollService::SetSchedule(const QString& pollId, const TPollSchedule& schedule)
{
    // One bad value stops the whole request, so the schedule is not sent in part. The checks also
    // come before toLatin1(), which cannot carry every character.
    if (!PollInsight::IsLocalTime(schedule.opens) || !PollInsight::IsLocalTime(schedule.closes) ||
        !kResultsModes.contains(schedule.results)) {
        m_lastError = Text::tr("The schedule is not a valid date and time.");
        return TInsightStatus::Failed;
    }
    const QString reply = PostAction(kSetSchedule,
                                     {TWireField::pollId(pollId),
                                      {QByteArrayLiteral("poll_opens"), schedule.opens.toLatin1()},
                                      {QByteArrayLiteral("poll_closes"), schedule.closes.toLatin1()},
                                      {QByteArrayLiteral("poll_results"), schedule.results.toLatin1()}},
                                     false);
    // This reply holds no data, so the exact text "OK" takes the place of a parser's result.
    return insightStatus(reply, reply == u"OK");
}

TInsightStatus TPollService::ListPhases(QList<QPair<QString, QString>>& phases)
{
    // No poll id is sent: one request covers the phases of all polls.
    const QString reply = PostAction(kPhases, {}, false);
    return insightStatus(reply, PollInsight::ParsePhases(reply, phases));
}

TInsightStatus TPollService::GetAllResults(QList<TResultRow>& rows)
{
    // Like the phases, this asks without a poll id, so the export needs one request and not one
    // per poll.
    const QString reply = PostAction(kAllResults, {}, false);
    return insightStatus(reply, PollInsight::ParseAllResults(reply, rows));
}
