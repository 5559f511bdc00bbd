// TPollService: one signed request to the actions script, in the text encoding the site speaks.
#include "service/HttpClient.h"
#include "service/PollService.h"
#include "util/Windows1252.h"

#include <QCoreApplication>
#include <QDateTime>

namespace {

const QString kBad = QStringLiteral("BAD");
const QString kInvalidAction = QStringLiteral("INVALID action");
// The part of a UTF-8 reply returned as text: enough for every short reply and error.
constexpr qsizetype kUtf8ReplyHead = 4096;
constexpr int kConnectionTest = 1;

class Text
{
    Q_DECLARE_TR_FUNCTIONS(TPollService)
};

// Replies that come before the scripts read the action: they tell nothing of its encoding.
bool answeredBeforeTheAction(const QString& reply)
{
    return reply == kBad || reply.isEmpty() || reply == u"DENIED" || reply == u"TOO LARGE" ||
           reply.startsWith(u"ERROR");
}

bool holdsText(const QList<TWireField>& fields)
{
    for (const TWireField& f : fields) {
        if (f.isText) {
            for (const QChar c : f.text) {
                if (c.unicode() >= 0x80)
                    return true;
            }
        }
    }
    return false;
}

TTextEncoding g_newSiteEncoding = TTextEncoding::Unknown;

} // namespace

void TPollService::setNewSiteTextEncoding(TTextEncoding encoding)
{
    g_newSiteEncoding = encoding;
}

TTextEncoding TPollService::textEncoding() const
{
    return m_textSite == m_settings.webserver ? m_text.encoding() : g_newSiteEncoding;
}

void TPollService::setTextEncoding(TTextEncoding encoding)
{
    m_textSite = m_settings.webserver;
    m_text.setEncoding(encoding);
}

QString TPollService::PostAction(int action, const QList<TWireField>& fields, bool preliminaryGet)
{
    return postAction(action, fields, preliminaryGet).text;
}

QString TPollService::PostActionUtf8(int action, const QList<TWireField>& fields, QByteArray& replyBytes)
{
    ActionReply reply = postAction(action, fields, false);
    replyBytes = std::move(reply.bytes);
    return reply.text;
}

bool TPollService::resolveTextEncoding(const QList<TWireField>& fields, bool newerAction)
{
    // What was learned belongs to the site it was learned from.
    if (m_textSite != m_settings.webserver)
        setTextEncoding(g_newSiteEncoding);
    if (textEncoding() != TTextEncoding::Unknown || (!holdsText(fields) && !newerAction))
        return true;
    // Text beyond ASCII must not go out before the site said how it reads it, and a newer action's
    // "INVALID action" must not be taken for older scripts' refusal of UTF-8: ask with the
    // connection test, which changes nothing.
    const QString reply = sendAction(kConnectionTest, {}, false, true).text;
    if (reply == kInvalidAction)
        m_text.setEncoding(TTextEncoding::Windows1252);
    else if (!answeredBeforeTheAction(reply))
        m_text.setEncoding(TTextEncoding::Utf8);
    else
        return m_lastError.isEmpty();
    return true;
}

TPollService::ActionReply TPollService::postAction(int action, const QList<TWireField>& fields, bool preliminaryGet,
                                                   const HttpClient::BodySink* sink)
{
    if (!resolveTextEncoding(fields, TWireText::newerThanUtf8(action)))
        return {kBad, {}};
    const bool ask = m_text.asksUtf8(action);
    ActionReply reply = sendAction(action, fields, preliminaryGet, ask, sink);
    if (!ask || answeredBeforeTheAction(reply.text))
        return reply;
    if (reply.text != kInvalidAction) {
        m_text.setEncoding(TTextEncoding::Utf8);
        return reply;
    }
    // Scripts that take UTF-8 but predate this action.
    if (TWireText::newerThanUtf8(action))
        return reply;
    // Scripts from before UTF-8 refuse the asking form and do nothing: the same request again as
    // every earlier program sends it.
    m_text.setEncoding(TTextEncoding::Windows1252);
    return sendAction(action, fields, preliminaryGet, false, sink);
}

TPollService::ActionReply TPollService::sendAction(int action, const QList<TWireField>& fields, bool preliminaryGet,
                                                   bool askUtf8, const HttpClient::BodySink* sink)
{
    m_lastError.clear();
    m_lastCause = TFailureCause::None;
    m_http.setReadTimeoutMs(m_readTimeoutMs);
    const bool utf8 = askUtf8 || TWireText::alwaysUtf8(action);

    QList<TWireField> all;
    all.reserve(fields.size() + 2);
    all.append({QByteArrayLiteral("action"), TWireText::actionValue(action, askUtf8)});
    for (const TWireField& f : fields) {
        if (!f.isText) {
            all.append(f);
            continue;
        }
        const auto bytes = TWireText::encode(f.text, utf8);
        if (!bytes)
            return {fail(TFailureCause::Unsendable,
                         CheckFieldText(FieldLabel(QString::fromLatin1(f.name)), f.text, TTextEncoding::Windows1252)),
                    {}};
        all.append({f.name, *bytes});
    }
    all.append({QByteArrayLiteral("end"), QByteArray()});

    const qint64 now = m_clock();
    const QByteArray boundary = MultipartBoundary(QDateTime::fromMSecsSinceEpoch(now / 1000), all);
    const QByteArray body = BuildMultipartBody(all, boundary);

    const auto key = Windows1252::encode(m_settings.dbpassword);
    if (!key)
        return {fail(TFailureCause::Unsendable,
                     Text::tr("The database password contains characters that cannot be used. Change it in Settings.")),
                {}};
    if (m_settings.webserver.trimmed().isEmpty())
        return {fail(TFailureCause::NoSiteUrl, Text::tr("No Site URL is set. Enter the address of the web folder that "
                                                        "holds the poll scripts in Settings.")),
                {}};

    const QString url = actionUrl();
    if (preliminaryGet) {
        const HttpResult probe = m_http.get(url, m_limits);
        if (!probe.ok) {
            explainHttpFailure(probe);
            return {kBad, {}};
        }
    }

    // The server accepts each signature once: timestamps only ever grow, so equal bodies sign apart.
    m_lastSignedAt = std::max(now, m_lastSignedAt + 1);
    const QByteArray auth = AuthHeaderValue(*key, AuthTimestamp(m_lastSignedAt), body);
    const QByteArray type = "multipart/form-data; boundary=" + boundary;
    const QList<QByteArray> headers{"X-Quorvex-Auth: " + auth};
    // A streamed reply keeps its head here: every short reply (a refusal, an error) is within it.
    QByteArray head;
    const HttpClient::BodySink keepHead = [&head, sink](QByteArrayView bytes) {
        if (head.size() < kUtf8ReplyHead)
            head += bytes.first(std::min(bytes.size(), kUtf8ReplyHead - head.size()));
        return (*sink)(bytes);
    };
    HttpResult reply = sink ? m_http.post(url, body, type, headers, m_limits, keepHead)
                            : m_http.post(url, body, type, headers, m_limits);
    if (!reply.ok) {
        explainHttpFailure(reply);
        return {kBad, {}};
    }
    m_movedSiteUrl = reply.movedPermanently ? siteUrlOf(reply.location) : QString();
    // A backup can be far larger than any text the callers read: they parse its bytes.
    const QByteArray& bytes = sink ? head : reply.body;
    const QString text =
        TWireText::decode(utf8 && TWireText::alwaysUtf8(action) ? bytes.left(kUtf8ReplyHead) : bytes, utf8);
    explainReply(action, text, reply.serverDate, m_lastSignedAt);
    return {text, std::move(reply.body)};
}

bool TPollService::ScriptsAnswerAt(const QString& siteUrl)
{
    // A probe, not a request of the user's: small and quick, and it keeps to the same site.
    const HttpLimits limits{64 * 1024, 8000, false, true};
    return m_http.get(siteUrl + u'/' + m_settings.actionsScript, limits).ok;
}
