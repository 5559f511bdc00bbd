/*
 * Makes, counts and revokes a poll's voting codes by posting numbered actions through m_transport.
 * Input that breaks a rule is refused first, then a site known to lack the feature is answered for
 * locally, and only then is a request sent. codesStatus() turns the reply and the result of
 * parsing it into the status and error text.
 */
#include "service/CodesClient.h"

#include <QCoreApplication>

namespace {

enum CodesAction : int {
    kMakeCodes = 44,
    kCodeCounts = 45,
    kRevokeCode = 46,
};

class Text
{
    Q_DECLARE_TR_FUNCTIONS(TPollService)
};

} // namespace

TFeatureStatus TCodesClient::codesStatus(const QString& reply, bool parsed)
{
    return featureStatus(TSiteFeature::Codes, reply, parsed,
                         Text::tr("Newer poll scripts add voting codes, for polls that only invited people can vote "
                                  "in. Upload the scripts that came with this program to get them."));
}

TFeatureStatus TCodesClient::make(const QString& pollId, int count, QStringList& codes)
{
    if (count < 1 || count > PollCodes::kMaxPerRequest) {
        return refuse(Text::tr("Between 1 and %1 codes can be made at a time.").arg(PollCodes::kMaxPerRequest));
    }
    if (knownMissing())
        return codesStatus(QStringLiteral("INVALID action"), false);
    const QString reply =
        m_transport
            .post(kMakeCodes, {TWireField::pollId(pollId), {QByteArrayLiteral("count"), QByteArray::number(count)}})
            .text;
    QStringList made;
    // A batch is taken whole or not at all: if 10 codes were asked for and 9 came back, the reply
    // counts as unparsed and the caller's list stays untouched.
    const bool parsed = PollCodes::ParseMade(reply, made) && made.size() == count;
    const TFeatureStatus status = codesStatus(reply, parsed);
    if (status == TFeatureStatus::Ok)
        codes = made;
    return status;
}

TFeatureStatus TCodesClient::counts(const QString& pollId, TCodeCounts& counts)
{
    if (knownMissing())
        return codesStatus(QStringLiteral("INVALID action"), false);
    const QString reply = m_transport.post(kCodeCounts, {TWireField::pollId(pollId)}).text;
    return codesStatus(reply, PollCodes::ParseCounts(reply, counts));
}

TFeatureStatus TCodesClient::revoke(const QString& pollId, const QString& code, TCodeCounts& counts)
{
    // The normal form is what gets sent and named in the error below. An empty one marks input
    // that is no code, of which the message quotes at most 64 characters.
    const QString normal = PollCodes::Normal(code);
    if (normal.isEmpty()) {
        return refuse(Text::tr("\"%1\" is not a voting code: a code has 12 letters and digits, such as "
                               "7K3M-Q9TD-X2HB.")
                          .arg(code.left(64)));
    }
    if (knownMissing())
        return codesStatus(QStringLiteral("INVALID action"), false);
    const QString reply =
        m_transport.post(kRevokeCode, {TWireField::pollId(pollId), {QByteArrayLiteral("code"), normal.toLatin1()}})
            .text;
    const TFeatureStatus status = codesStatus(reply, PollCodes::ParseCounts(reply, counts));
    // The poll was there a moment ago; what the site does not know is the code.
    if (status == TFeatureStatus::NotFound)
        m_transport.setError(Text::tr("The poll has no voting code %1, or the poll no longer exists.").arg(normal));
    return status;
}
