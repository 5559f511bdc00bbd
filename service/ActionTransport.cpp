// One signed request to the actions script, in the text encoding the site speaks.
#include "service/ActionTransport.h"

#include "util/Windows1252.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QStringDecoder>

namespace {

const QString kBad = QStringLiteral("BAD");
const QString kInvalidAction = QStringLiteral("INVALID action");
// What a streamed reply keeps to be read: every short reply (a refusal, an error) is within it.
constexpr qsizetype kStreamedTextBytes = 4096;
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

// The reply's text, as QString::fromUtf8 makes it (a leading BOM kept), and whether the bytes were valid.
QString decodeUtf8(const QByteArray& bytes, bool& valid)
{
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder.decode(bytes);
    valid = !decoder.hasError();
    return text;
}

TTextEncoding g_newSiteEncoding = TTextEncoding::Unknown;

} // namespace

TActionTransport::TActionTransport(HttpClient& http, const TConnectionSettings& settings)
    : m_http(http)
    , m_settings(settings)
    , m_clock([] { return QDateTime::currentMSecsSinceEpoch() * 1000; })
{
}

QString TActionTransport::actionUrl() const
{
    return m_settings.webserver + u'/' + m_settings.actionsScript;
}

TPostOptions TActionTransport::options() const
{
    TPostOptions options;
    options.limits = m_limits;
    options.readTimeoutMs = m_readTimeoutMs;
    return options;
}

void TActionTransport::setNewSiteTextEncoding(TTextEncoding encoding)
{
    g_newSiteEncoding = encoding;
}

TTextEncoding TActionTransport::textEncoding() const
{
    return m_textSite == m_settings.webserver ? m_text.encoding() : g_newSiteEncoding;
}

void TActionTransport::setTextEncoding(TTextEncoding encoding)
{
    m_textSite = m_settings.webserver;
    m_text.setEncoding(encoding);
}

bool TActionTransport::resolveTextEncoding(const QList<TWireField>& fields, bool newerAction)
{
    // What was learned belongs to the site it was learned from.
    if (m_textSite != m_settings.webserver)
        setTextEncoding(g_newSiteEncoding);
    if (textEncoding() != TTextEncoding::Unknown || (!holdsText(fields) && !newerAction))
        return true;
    // Text beyond ASCII must not go out before the site said how it reads it, and a newer action's
    // "INVALID action" must not be taken for older scripts' refusal of UTF-8: ask with the
    // connection test, which changes nothing.
    const QString reply = send(kConnectionTest, {}, options(), true).text;
    if (reply == kInvalidAction)
        m_text.setEncoding(TTextEncoding::Windows1252);
    else if (!answeredBeforeTheAction(reply))
        m_text.setEncoding(TTextEncoding::Utf8);
    else
        return m_lastError.isEmpty();
    return true;
}

TReply TActionTransport::post(int action, const QList<TWireField>& fields, const TPostOptions& options)
{
    if (!resolveTextEncoding(fields, TWireText::newerThanUtf8(action))) {
        TReply none;
        none.text = kBad;
        return none;
    }
    const bool ask = m_text.asksUtf8(action);
    TReply reply = send(action, fields, options, ask);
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
    return send(action, fields, options, false);
}

TReply TActionTransport::failed(TFailureCause cause, const QString& text)
{
    TReply reply;
    reply.text = fail(cause, text);
    return reply;
}

TReply TActionTransport::noReply(const HttpResult& http)
{
    explainHttpFailure(http);
    TReply reply;
    reply.status = http.status;
    reply.failure = http.failure;
    reply.text = kBad;
    return reply;
}

TReply TActionTransport::send(int action, const QList<TWireField>& fields, const TPostOptions& options, bool askUtf8)
{
    m_lastError.clear();
    m_lastCause = TFailureCause::None;
    m_http.setReadTimeoutMs(options.readTimeoutMs);
    const bool utf8 = askUtf8 || options.charset == TCharset::Utf8;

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
            return failed(TFailureCause::Unsendable,
                          CheckFieldText(FieldLabel(QString::fromLatin1(f.name)), f.text, TTextEncoding::Windows1252));
        all.append({f.name, *bytes});
    }
    all.append({QByteArrayLiteral("end"), QByteArray()});

    const qint64 now = m_clock();
    const QByteArray boundary = MultipartBoundary(QDateTime::fromMSecsSinceEpoch(now / 1000), all);
    const QByteArray body = BuildMultipartBody(all, boundary);

    const auto key = Windows1252::encode(m_settings.dbpassword);
    if (!key)
        return failed(
            TFailureCause::Unsendable,
            Text::tr("The database password contains characters that cannot be used. Change it in Settings."));
    if (m_settings.webserver.trimmed().isEmpty())
        return failed(TFailureCause::NoSiteUrl, Text::tr("No Site URL is set. Enter the address of the web folder "
                                                         "that holds the poll scripts in Settings."));

    const QString url = actionUrl();
    if (options.preliminaryGet) {
        const HttpResult probe = m_http.get(url, options.limits);
        if (!probe.ok)
            return noReply(probe);
    }

    // The server accepts each signature once: timestamps only ever grow, so equal bodies sign apart.
    m_lastSignedAt = std::max(now, m_lastSignedAt + 1);
    const QByteArray auth = AuthHeaderValue(*key, AuthTimestamp(m_lastSignedAt), body);
    const QByteArray type = "multipart/form-data; boundary=" + boundary;
    const QList<QByteArray> headers{"X-Quorvex-Auth: " + auth};
    QByteArray start;
    const HttpClient::BodySink* sink = options.sink;
    const HttpClient::BodySink keepStart = [&start, sink](QByteArrayView bytes) {
        if (start.size() < kStreamedTextBytes)
            start += bytes.first(std::min(bytes.size(), kStreamedTextBytes - start.size()));
        return (*sink)(bytes);
    };
    HttpResult http = sink ? m_http.post(url, body, type, headers, options.limits, keepStart)
                           : m_http.post(url, body, type, headers, options.limits);
    if (!http.ok)
        return noReply(http);
    m_movedSiteUrl = http.movedPermanently ? siteUrlOf(http.location) : QString();
    TReply reply;
    reply.ok = true;
    reply.status = http.status;
    reply.bytes = std::move(http.body);
    const QByteArray& read = sink ? start : reply.bytes;
    reply.text = utf8 ? decodeUtf8(read, reply.textValid) : TWireText::decode(read, false);
    explainReply(action, reply.text, http.serverDate, m_lastSignedAt);
    return reply;
}
