// Vote integrity of TPollService: the poll's guard against stuffing, and the discards of suspicious votes.
#include "service/PollService.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

// The two runs of numbers are remembered as separate features: 26 to 29 as Integrity, 41 to 43 as
// DiscardViews. A new action has to go through the status method of its own group.
enum IntegrityAction : int {
    kIntegrity = 26,
    kSetIntegrity = 27,
    kDiscard = 28,
    kUndoDiscard = 29,
    kPreviewDiscard = 41,
    kLimitedDiscard = 42,
    kSpread = 43,
};

class Text
{
    Q_DECLARE_TR_FUNCTIONS(TPollService)
};

QByteArray joined(const QStringList& items)
{
    // Nothing is escaped, so an item with a comma would be read as two. filterFields therefore
    // checks the items first. The answers 12 and 7 become "12,7", and an empty list becomes an
    // empty value.
    return items.join(u',').toLatin1();
}

// The filters as the scripts take them; false when one could not be sent as it is.
bool filterFields(const TDiscardFilters& f, QList<TWireField>& fields)
{
    // An answer id has one to ten digits and does not start with zero: "7" passes, "0" and "07" do
    // not. The expression is static so that it is built once.
    static const QRegularExpression id(QStringLiteral("^[1-9][0-9]{0,9}$"));
    for (const QString& r : f.reasons)
        if (!kKeptReasons.contains(r))
            return false;
    for (const QString& n : f.networks)
        if (!PollInsight::IsNetworkLabel(n))
            return false;
    for (const QString& a : f.answers)
        if (!id.match(a).hasMatch())
            return false;
    if (!PollInsight::IsLocalTime(f.from) || !PollInsight::IsLocalTime(f.to))
        return false;
    // The fields are added only after all checks have passed, so a false result leaves the
    // caller's list untouched. Empty lists pass the loops and are sent as empty values.
    fields += {{QByteArrayLiteral("reasons"), joined(f.reasons)},
               {QByteArrayLiteral("networks"), joined(f.networks)},
               {QByteArrayLiteral("answers"), joined(f.answers)},
               {QByteArrayLiteral("from"), f.from.toLatin1()},
               {QByteArrayLiteral("to"), f.to.toLatin1()}};
    return true;
}

} // namespace

bool TPollService::integrityKnownMissing() const
{
    // Missing is known only from an earlier reply of this webserver; until then the methods ask
    // the site.
    return m_features.missing(TSiteFeature::Integrity, m_settings.webserver);
}

TInsightStatus TPollService::integrityStatus(const QString& reply, bool parsed)
{
    const TInsightStatus status = featureStatus(
        TSiteFeature::Integrity, reply, parsed,
        Text::tr("Newer poll scripts add vote integrity: work for vote stuffers, suspicious votes and their "
                 "discard. Upload the scripts that came with this program to get it."));
    return status;
}

TInsightStatus TPollService::GetIntegrity(const QString& pollId, TPollIntegrity& integrity)
{
    // On a site known to lack the feature, the refusal is passed in by hand. The caller gets the
    // same NotSupported and message without waiting for a request.
    if (integrityKnownMissing())
        return integrityStatus(QStringLiteral("INVALID action"), false);
    const QString reply = PostAction(kIntegrity, {TWireField::pollId(pollId)}, false);
    return integrityStatus(reply, PollInsight::ParseIntegrity(reply, integrity));
}

TInsightStatus TPollService::SetIntegrityMode(const QString& pollId, const QString& mode)
{
    // Comes before the test for missing scripts, so an unknown mode is reported as such on any
    // site and is not sent.
    if (!kIntegrityModes.contains(mode)) {
        m_lastError = Text::tr("The vote integrity mode \"%1\" is not one the scripts know.").arg(mode);
        return TInsightStatus::Failed;
    }
    if (integrityKnownMissing())
        return integrityStatus(QStringLiteral("INVALID action"), false);
    const QString reply = PostAction(
        kSetIntegrity, {TWireField::pollId(pollId), {QByteArrayLiteral("poll_integrity"), mode.toLatin1()}}, false);
    return integrityStatus(reply, reply == u"OK");
}

TInsightStatus TPollService::DiscardSuspicious(const QString& pollId, QString& discardId, qint64& votes)
{
    if (integrityKnownMissing())
        return integrityStatus(QStringLiteral("INVALID action"), false);
    const QString reply = PostAction(kDiscard, {TWireField::pollId(pollId)}, false);
    // discardId names this discard to the server; UndoDiscard needs such an id to take it back.
    return integrityStatus(reply, PollInsight::ParseDiscard(reply, discardId, votes));
}

TInsightStatus TPollService::UndoDiscard(const QString& pollId, const QString& discardId)
{
    // One to 40 letters, digits, underscores or hyphens. An empty id is refused here, before a
    // request is made.
    static const QRegularExpression plainId(QStringLiteral("^[0-9A-Za-z_-]{1,40}$"));
    if (!plainId.match(discardId).hasMatch()) {
        m_lastError = Text::tr("The discard could not be named to the server.");
        return TInsightStatus::Failed;
    }
    if (integrityKnownMissing())
        return integrityStatus(QStringLiteral("INVALID action"), false);
    const QString reply = PostAction(
        kUndoDiscard, {TWireField::pollId(pollId), {QByteArrayLiteral("discard_id"), discardId.toLatin1()}}, false);
    // Handled before integrityStatus, which would call this reply unreadable. A script that gives
    // it knows the action, so the feature is noted as present here, because the shared path that
    // does so is skipped.
    if (reply == u"POLL CLOSED") {
        m_features.note(TSiteFeature::Integrity, m_settings.webserver, false);
        m_lastError = Text::tr("The poll no longer takes votes, so its discards can no longer be undone.");
        return TInsightStatus::PollClosed;
    }
    // Also a reply of this action alone, noted in the same way. It ends as plain Failed, while a
    // closed poll has its own status, so callers can tell the two apart.
    if (reply == u"VOTES GONE") {
        m_features.note(TSiteFeature::Integrity, m_settings.webserver, false);
        m_lastError = Text::tr("The votes of this discard are no longer kept on the server: they were erased with the "
                               "poll's voter records after the retention period, so the discard cannot be undone.");
        return TInsightStatus::Failed;
    }
    const TInsightStatus status = integrityStatus(reply, reply == u"OK");
    // The general text blames a missing poll, but here the scripts may also mean the discard, so
    // the message names both.
    if (status == TInsightStatus::NotFound)
        m_lastError = Text::tr("The discard was already undone, or the poll no longer exists.");
    return status;
}

// Scripts with 26 to 29 may still lack 41 to 43: their "INVALID action" says only that these are missing.
TInsightStatus TPollService::discardViewStatus(const QString& reply, bool parsed)
{
    // Caught before insightStatus, whose text would speak of results and schedules. Only
    // DiscardViews is noted as missing; what is known about Integrity stays as it is.
    if (reply == u"INVALID action") {
        m_features.note(TSiteFeature::DiscardViews, m_settings.webserver, true);
        m_lastError = Text::tr("Newer poll scripts show what a discard takes before it is made, limit it to "
                               "reasons, networks and hours, and show the votes per wider network and per hour "
                               "for each answer.");
        return TInsightStatus::NotSupported;
    }
    return insightStatus(reply, parsed);
}

bool TPollService::discardViewKnownMissing() const
{
    // Scripts without the integrity actions are taken to lack the views too, so either feature
    // being missing is enough to skip the request.
    return integrityKnownMissing() || m_features.missing(TSiteFeature::DiscardViews, m_settings.webserver);
}

TInsightStatus TPollService::PreviewDiscard(const QString& pollId, const TDiscardFilters& filters,
                                            TDiscardPreview& preview)
{
    QList<TWireField> fields{TWireField::pollId(pollId)};
    // The filters are checked before the site is considered, so a wrong choice gives Failed even
    // where the views are missing.
    if (!filterFields(filters, fields)) {
        m_lastError = Text::tr("The choices of the discard could not be sent to the server.");
        return TInsightStatus::Failed;
    }
    if (discardViewKnownMissing())
        return discardViewStatus(QStringLiteral("INVALID action"), false);
    const QString reply = PostAction(kPreviewDiscard, fields, false);
    return discardViewStatus(reply, PollInsight::ParseDiscardPreview(reply, preview));
}

TInsightStatus TPollService::DiscardLimited(const QString& pollId, const TDiscardFilters& filters,
                                            const TDiscardPreview& shown, QString& discardId, qint64& votes,
                                            bool& changed)
{
    // Up to 19 digits, and unlike an answer id it may be empty: a preview without a last id
    // passes.
    static const QRegularExpression id(QStringLiteral("^[0-9]{0,19}$"));
    // Cleared before the first return, so a true left over from an earlier call cannot survive a
    // failure of another kind.
    changed = false;
    QList<TWireField> fields{TWireField::pollId(pollId)};
    if (!filterFields(filters, fields) || shown.votes < 0 || !id.match(shown.lastId).hasMatch()) {
        m_lastError = Text::tr("The choices of the discard could not be sent to the server.");
        return TInsightStatus::Failed;
    }
    // Sends back what the user saw, so the server can compare. A preview of 12 votes up to id 340
    // goes out as votes=12 and upto=340.
    fields += {{QByteArrayLiteral("votes"), QByteArray::number(shown.votes)},
               {QByteArrayLiteral("upto"), shown.lastId.toLatin1()}};
    if (discardViewKnownMissing())
        return discardViewStatus(QStringLiteral("INVALID action"), false);
    const QString reply = PostAction(kLimitedDiscard, fields, false);
    // The server refused because the votes no longer match the preview. The status is Failed like
    // other errors, so callers must look at changed to know that a new preview is needed.
    if (reply == u"CHANGED") {
        changed = true;
        m_lastError = Text::tr("Votes that match these choices arrived or were discarded since the preview, so "
                               "nothing was discarded. Check the new preview.");
        return TInsightStatus::Failed;
    }
    return discardViewStatus(reply, PollInsight::ParseDiscard(reply, discardId, votes));
}

TInsightStatus TPollService::GetSpread(const QString& pollId, TPollSpread& spread)
{
    // The spread only reads votes, but it belongs to the same group of actions as the preview and
    // so shares its test and its message.
    if (discardViewKnownMissing())
        return discardViewStatus(QStringLiteral("INVALID action"), false);
    const QString reply = PostAction(kSpread, {TWireField::pollId(pollId)}, false);
    return discardViewStatus(reply, PollInsight::ParseSpread(reply, spread));
}
