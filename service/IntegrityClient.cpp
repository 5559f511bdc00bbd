/*
 * Reads and sets a poll's vote integrity, discards suspicious votes and undoes that, and previews
 * or limits a discard by filters. Where a call checks its input, it does so first; then it asks
 * the transport's memo, and only then posts. The calls 26 to 29 end in integrityStatus() and 41 to
 * 43 in discardViewStatus(), since a site may have the first set without the second.
 * discardLimited() needs the preview that previewDiscard() filled, because it sends that preview's
 * count and last id.
 */
#include "service/IntegrityClient.h"

#include "service/PollInsight.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

enum IntegrityAction : int {
    kIntegrity = 26,
    kSetIntegrity = 27,
    kDiscard = 28,
    kUndoDiscard = 29,
    kPreviewDiscard = 41,
    kLimitedDiscard = 42,
    kSpread = 43,
};

// Gives the free-standing tr() calls here the translation context TPollService. The translations
// are looked up under that name, so changing it would leave these messages untranslated.
class Text
{
    Q_DECLARE_TR_FUNCTIONS(TPollService)
};

// An empty list gives an empty field. Nothing is escaped, so the items have to be checked first,
// as filterFields() does.
QByteArray joined(const QStringList& items)
{
    return items.join(u',').toLatin1();
}

// The filters as the scripts take them; false when one could not be sent as it is.
bool filterFields(const TDiscardFilters& f, QList<TWireField>& fields)
{
    // One to ten digits without a leading zero: "7" and "1234567890" pass, "0" and "07" do not.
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
    // Appended only once all filters have passed, so a false return leaves the caller's list as it
    // was.
    fields += {{QByteArrayLiteral("reasons"), joined(f.reasons)},
               {QByteArrayLiteral("networks"), joined(f.networks)},
               {QByteArrayLiteral("answers"), joined(f.answers)},
               {QByteArrayLiteral("from"), f.from.toLatin1()},
               {QByteArrayLiteral("to"), f.to.toLatin1()}};
    return true;
}

} // namespace

// Ties the replies of 26 to 29 to the Integrity memo and supplies the advice for a site whose
// scripts lack them.
TFeatureStatus TIntegrityClient::integrityStatus(const QString& reply, bool parsed)
{
    return featureStatus(TSiteFeature::Integrity, reply, parsed,
                         Text::tr("Newer poll scripts add vote integrity: work for vote stuffers, suspicious votes "
                                  "and their discard. Upload the scripts that came with this program to get it."));
}

TFeatureStatus TIntegrityClient::get(const QString& pollId, TPollIntegrity& integrity)
{
    // Feeds the scripts' own refusal through the usual path, so the caller gets the same status
    // and message as from a real reply, without a request.
    if (knownMissing())
        return integrityStatus(QStringLiteral("INVALID action"), false);
    const QString reply = m_transport.post(kIntegrity, {TWireField::pollId(pollId)}).text;
    return integrityStatus(reply, PollInsight::ParseIntegrity(reply, integrity));
}

TFeatureStatus TIntegrityClient::setMode(const QString& pollId, const QString& mode)
{
    // Tested before the memo, so an unknown mode is reported as such even on a site known to lack
    // the feature.
    if (!kIntegrityModes.contains(mode)) {
        return refuse(Text::tr("The vote integrity mode \"%1\" is not one the scripts know.").arg(mode));
    }
    if (knownMissing())
        return integrityStatus(QStringLiteral("INVALID action"), false);
    const QString reply =
        m_transport
            .post(kSetIntegrity, {TWireField::pollId(pollId), {QByteArrayLiteral("poll_integrity"), mode.toLatin1()}})
            .text;
    return integrityStatus(reply, reply == u"OK");
}

TFeatureStatus TIntegrityClient::discardSuspicious(const QString& pollId, QString& discardId, qint64& votes)
{
    if (knownMissing())
        return integrityStatus(QStringLiteral("INVALID action"), false);
    const QString reply = m_transport.post(kDiscard, {TWireField::pollId(pollId)}).text;
    return integrityStatus(reply, PollInsight::ParseDiscard(reply, discardId, votes));
}

TFeatureStatus TIntegrityClient::undoDiscard(const QString& pollId, const QString& discardId)
{
    // One to 40 letters, digits, underscores or dashes; an empty id, as discardSuspicious() gives
    // when nothing was recorded, is refused here.
    static const QRegularExpression plainId(QStringLiteral("^[0-9A-Za-z_-]{1,40}$"));
    if (!plainId.match(discardId).hasMatch()) {
        return refuse(Text::tr("The discard could not be named to the server."));
    }
    if (knownMissing())
        return integrityStatus(QStringLiteral("INVALID action"), false);
    const QString reply =
        m_transport
            .post(kUndoDiscard, {TWireField::pollId(pollId), {QByteArrayLiteral("discard_id"), discardId.toLatin1()}})
            .text;
    // This answer and "VOTES GONE" below come from scripts that know the action, so both clear the
    // memo. They are handled before integrityStatus() to give a message of their own.
    if (reply == u"POLL CLOSED") {
        m_transport.noteLacks(TSiteFeature::Integrity, false);
        m_transport.setError(Text::tr("The poll no longer takes votes, so its discards can no longer be undone."));
        return TFeatureStatus::PollClosed;
    }
    if (reply == u"VOTES GONE") {
        m_transport.noteLacks(TSiteFeature::Integrity, false);
        return refuse(Text::tr("The votes of this discard are no longer kept on the server: they were erased with the "
                               "poll's voter records after the retention period, so the discard cannot be undone."));
    }
    const TFeatureStatus status = integrityStatus(reply, reply == u"OK");
    // Set after integrityStatus(), so that this wording is the one that stays: for an undo, "not
    // found" can mean the discard as well as the poll.
    if (status == TFeatureStatus::NotFound)
        m_transport.setError(Text::tr("The discard was already undone, or the poll no longer exists."));
    return status;
}

// Scripts with 26 to 29 may still lack 41 to 43: their "INVALID action" says only that these are missing.
TFeatureStatus TIntegrityClient::discardViewStatus(const QString& reply, bool parsed)
{
    // Noted under DiscardViews rather than Integrity; otherwise one old script would also switch
    // off the calls 26 to 29, which it may well answer.
    if (reply == u"INVALID action") {
        m_transport.noteLacks(TSiteFeature::DiscardViews, true);
        m_transport.setError(Text::tr("Newer poll scripts show what a discard takes before it is made, limit it to "
                                      "reasons, networks and hours, and show the votes per wider network and per hour "
                                      "for each answer."));
        return TFeatureStatus::NotSupported;
    }
    return statusOf(reply, parsed);
}

// A site without vote integrity is taken to lack the views too, so either memo is enough to save
// the request.
bool TIntegrityClient::discardViewKnownMissing() const
{
    return knownMissing() || m_transport.lacks(TSiteFeature::DiscardViews);
}

TFeatureStatus TIntegrityClient::previewDiscard(const QString& pollId, const TDiscardFilters& filters,
                                                TDiscardPreview& preview)
{
    // The poll id goes in first and filterFields() appends the five filter fields behind it.
    QList<TWireField> fields{TWireField::pollId(pollId)};
    if (!filterFields(filters, fields)) {
        return refuse(Text::tr("The choices of the discard could not be sent to the server."));
    }
    if (discardViewKnownMissing())
        return discardViewStatus(QStringLiteral("INVALID action"), false);
    const QString reply = m_transport.post(kPreviewDiscard, fields).text;
    return discardViewStatus(reply, PollInsight::ParseDiscardPreview(reply, preview));
}

TFeatureStatus TIntegrityClient::discardLimited(const QString& pollId, const TDiscardFilters& filters,
                                                const TDiscardPreview& shown, QString& discardId, qint64& votes,
                                                bool& changed)
{
    // Up to 19 digits. Unlike an answer's id, it may be empty.
    static const QRegularExpression id(QStringLiteral("^[0-9]{0,19}$"));
    // Reset before the first return, so a true left from an earlier call cannot pass for this
    // one's answer.
    changed = false;
    QList<TWireField> fields{TWireField::pollId(pollId)};
    if (!filterFields(filters, fields) || shown.votes < 0 || !id.match(shown.lastId).hasMatch()) {
        return refuse(Text::tr("The choices of the discard could not be sent to the server."));
    }
    // These two tie the discard to what the user saw: for a preview of 12 votes, "votes" is sent
    // as 12 and "upto" names the last vote it covered.
    fields += {{QByteArrayLiteral("votes"), QByteArray::number(shown.votes)},
               {QByteArrayLiteral("upto"), shown.lastId.toLatin1()}};
    if (discardViewKnownMissing())
        return discardViewStatus(QStringLiteral("INVALID action"), false);
    const QString reply = m_transport.post(kLimitedDiscard, fields).text;
    // Caught before the parser, which expects a discard. The flag lets the caller tell this
    // refusal from others with the same status and fetch a new preview.
    if (reply == u"CHANGED") {
        changed = true;
        return refuse(Text::tr("Votes that match these choices arrived or were discarded since the preview, so "
                               "nothing was discarded. Check the new preview."));
    }
    return discardViewStatus(reply, PollInsight::ParseDiscard(reply, discardId, votes));
}

TFeatureStatus TIntegrityClient::spread(const QString& pollId, TPollSpread& spread)
{
    if (discardViewKnownMissing())
        return discardViewStatus(QStringLiteral("INVALID action"), false);
    const QString reply = m_transport.post(kSpread, {TWireField::pollId(pollId)}).text;
    return discardViewStatus(reply, PollInsight::ParseSpread(reply, spread));
}
