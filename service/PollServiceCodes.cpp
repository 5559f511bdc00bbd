// Voting codes of TPollService (44 to 46): closed polls, which take votes only with a code.
#include "service/PollService.h"

#include <QCoreApplication>

namespace {

// These numbers are sent to the site's scripts as the action, so they are part of the protocol and
// cannot be renumbered here alone.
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

bool TPollService::codesKnownMissing() const
{
    // The answer is remembered per webserver, so a site without codes does not stop them on
    // another site.
    return m_features.missing(TSiteFeature::Codes, m_settings.webserver);
}

TInsightStatus TPollService::codesStatus(const QString& reply, bool parsed)
{
    const TInsightStatus status =
        featureStatus(TSiteFeature::Codes, reply, parsed,
                      Text::tr("Newer poll scripts add voting codes, for polls that only invited people can vote "
                               "in. Upload the scripts that came with this program to get them."));
    return status;
}

TInsightStatus TPollService::MakeCodes(const QString& pollId, int count, QStringList& codes)
{
    // Checked before anything is sent: a count of 0 or one above the limit costs no request and
    // leaves codes as it was.
    if (count < 1 || count > PollCodes::kMaxPerRequest) {
        m_lastError = Text::tr("Between 1 and %1 codes can be made at a time.").arg(PollCodes::kMaxPerRequest);
        return TInsightStatus::Failed;
    }
    // The reply of a script without this action is passed in by hand, so the status and the
    // message come out as after a real request, but nothing is posted.
    if (codesKnownMissing())
        return codesStatus(QStringLiteral("INVALID action"), false);
    const QString reply = PostAction(
        kMakeCodes, {TWireField::pollId(pollId), {QByteArrayLiteral("count"), QByteArray::number(count)}}, false);
    QStringList made;
    // A readable reply is not enough: 9 codes for a request of 10 count as unread, and the caller
    // gets Failed. The codes are collected in a local list, so the caller's list changes only on
    // Ok.
    const bool parsed = PollCodes::ParseMade(reply, made) && made.size() == count;
    const TInsightStatus status = codesStatus(reply, parsed);
    if (status == TInsightStatus::Ok)
        codes = made;
    return status;
}

TInsightStatus TPollService::GetCodeCounts(const QString& pollId, TCodeCounts& counts)
{
    if (codesKnownMissing())
        return codesStatus(QStringLiteral("INVALID action"), false);
    const QString reply = PostAction(kCodeCounts, {TWireField::pollId(pollId)}, false);
    return codesStatus(reply, PollCodes::ParseCounts(reply, counts));
}

TInsightStatus TPollService::RevokeCode(const QString& pollId, const QString& code, TCodeCounts& counts)
{
    // Normal() gives an empty string for input that is not a code. Its result, not the typed text,
    // is what goes to the server and into the messages.
    const QString normal = PollCodes::Normal(code);
    if (normal.isEmpty()) {
        // The typed text is cut to 64 characters so that a long paste cannot flood the message.
        m_lastError = Text::tr("\"%1\" is not a voting code: a code has 12 letters and digits, such as "
                               "7K3M-Q9TD-X2HB.")
                          .arg(code.left(64));
        return TInsightStatus::Failed;
    }
    if (codesKnownMissing())
        return codesStatus(QStringLiteral("INVALID action"), false);
    const QString reply =
        PostAction(kRevokeCode, {TWireField::pollId(pollId), {QByteArrayLiteral("code"), normal.toLatin1()}}, false);
    const TInsightStatus status = codesStatus(reply, PollCodes::ParseCounts(reply, counts));
    // The poll was there a moment ago; what the site does not know is the code.
    if (status == TInsightStatus::NotFound)
        m_lastError = Text::tr("The poll has no voting code %1, or the poll no longer exists.").arg(normal);
    return status;
}
