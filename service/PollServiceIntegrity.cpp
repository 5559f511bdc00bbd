// Vote integrity of TPollService: the poll's guard against stuffing, and the discards of suspicious votes.
#include "service/PollService.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

enum IntegrityAction : int {
    kIntegrity = 26,
    kSetIntegrity = 27,
    kDiscard = 28,
    kUndoDiscard = 29,
};

class Text
{
    Q_DECLARE_TR_FUNCTIONS(TPollService)
};

TWireField idField(const QString& pollId)
{
    return {QByteArrayLiteral("poll_id"), pollId.toLatin1()};
}

} // namespace

// The isNull test is needed because a null QString equals an empty one: without it, a cleared
// memory and an empty webserver setting would match and count as missing. Comparing with the
// current setting lets another site be asked afresh.
bool TPollService::integrityKnownMissing() const
{
    return !m_integrityMissingFor.isNull() && m_integrityMissingFor == m_settings.webserver;
}

// Wraps insightStatus and remembers the site whose scripts do not know these actions. Other
// outcomes, failures included, forget it again.
TInsightStatus TPollService::integrityStatus(const QString& reply, bool parsed)
{
    const TInsightStatus status = insightStatus(reply, parsed);
    if (status == TInsightStatus::NotSupported) {
        m_integrityMissingFor = m_settings.webserver;
        m_lastError =
            Text::tr("Newer poll scripts add vote integrity: work for vote stuffers, suspicious votes and their "
                     "discard. Upload the scripts that came with this program to get it.");
    } else {
        m_integrityMissingFor.clear();
    }
    return status;
}

TInsightStatus TPollService::GetIntegrity(const QString& pollId, TPollIntegrity& integrity)
{
    // Feeding in the reply that old scripts would give yields the same status and message as a
    // real refusal, without a request.
    if (integrityKnownMissing())
        return integrityStatus(QStringLiteral("INVALID action"), false);
    const QString reply = PostAction(kIntegrity, {idField(pollId)}, false);
    return integrityStatus(reply, PollInsight::ParseIntegrity(reply, integrity));
}

TInsightStatus TPollService::SetIntegrityMode(const QString& pollId, const QString& mode)
{
    // Tested before the memory of missing scripts, so an unknown mode gives Failed on old sites as
    // well.
    if (!kIntegrityModes.contains(mode)) {
        m_lastError = Text::tr("The vote integrity mode \"%1\" is not one the scripts know.").arg(mode);
        return TInsightStatus::Failed;
    }
    if (integrityKnownMissing())
        return integrityStatus(QStringLiteral("INVALID action"), false);
    const QString reply =
        PostAction(kSetIntegrity, {idField(pollId), {QByteArrayLiteral("poll_integrity"), mode.toLatin1()}}, false);
    return integrityStatus(reply, reply == u"OK");
}

// On success discardId holds the name that UndoDiscard needs to take this discard back.
TInsightStatus TPollService::DiscardSuspicious(const QString& pollId, QString& discardId, qint64& votes)
{
    if (integrityKnownMissing())
        return integrityStatus(QStringLiteral("INVALID action"), false);
    const QString reply = PostAction(kDiscard, {idField(pollId)}, false);
    return integrityStatus(reply, PollInsight::ParseDiscard(reply, discardId, votes));
}

TInsightStatus TPollService::UndoDiscard(const QString& pollId, const QString& discardId)
{
    // One to forty ASCII letters, digits, underscores or hyphens, so toLatin1 below loses nothing.
    static const QRegularExpression plainId(QStringLiteral("^[0-9A-Za-z_-]{1,40}$"));
    if (!plainId.match(discardId).hasMatch()) {
        m_lastError = Text::tr("The discard could not be named to the server.");
        return TInsightStatus::Failed;
    }
    if (integrityKnownMissing())
        return integrityStatus(QStringLiteral("INVALID action"), false);
    const QString reply =
        PostAction(kUndoDiscard, {idField(pollId), {QByteArrayLiteral("discard_id"), discardId.toLatin1()}}, false);
    // Handled ahead of integrityStatus, which would report this reply as a plain Failed. The
    // memory is cleared by hand because that call is skipped, and the reply shows that the scripts
    // know the action.
    if (reply == u"POLL CLOSED") {
        m_integrityMissingFor.clear();
        m_lastError = Text::tr("The poll no longer takes votes, so its discards can no longer be undone.");
        return TInsightStatus::PollClosed;
    }
    const TInsightStatus status = integrityStatus(reply, reply == u"OK");
    // Replaces the message of insightStatus, which speaks of a missing poll, since here the
    // discard may be what is gone.
    if (status == TInsightStatus::NotFound)
        m_lastError = Text::tr("The discard was already undone, or the poll no longer exists.");
    return status;
}
