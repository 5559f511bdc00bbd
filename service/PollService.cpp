/*
 * Carries out the poll and theme actions of the site's scripts and reads their replies. An action
 * turns its data into Windows-1252 fields and sends them through PostAction, which frames, signs
 * and posts them; the reply text then goes to a parser or to saveResult. Polls and themes with
 * text that cannot be encoded or breaks the field limits are refused before anything is sent.
 * PostAction clears the last error first, and the methods add a general one only if it is still
 * empty afterwards, so a more exact cause survives.
 */
#include "service/PollService.h"

#include "service/FieldLimits.h"
#include "service/HttpClient.h"
#include "util/TextFields.h"
#include "util/Windows1252.h"

#include <QCoreApplication>
#include <QDateTime>

namespace {

// Holds no "OK", so the parsers here reject it and saveResult takes it as a failure, without a
// separate test for a failed request.
const QString kBad = QStringLiteral("BAD");
// The part of a UTF-8 reply returned as text: enough for every short reply and error.
constexpr qsizetype kUtf8ReplyHead = 4096;
const QString kOk = QStringLiteral("OK");

// Gives the free functions here the translation context of TPollService, so their texts are looked
// up with the class's own.
class Text
{
    Q_DECLARE_TR_FUNCTIONS(TPollService)
};

// Trims blanks and control characters at both ends, as the list grammar wants.
QString trimControls(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin).unicode() <= 0x20)
        ++begin;
    while (end > begin && text.at(end - 1).unicode() <= 0x20)
        --end;
    return text.mid(begin, end - begin);
}

int toIntOr(const QString& text, int fallback)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : fallback;
}

QByteArray flag(bool on)
{
    return on ? QByteArrayLiteral("Y") : QByteArrayLiteral("N");
}

// Reply text with the list framing turned into one record per line: every "^OK" removed, then
// every "^" made a line break, then every quote-comma-quote made a bare comma. Two linear passes
// with the same left-to-right matching as doing the three replacements one after another.
QString listBody(const QString& reply)
{
    const QChar* in = reply.constData();
    const qsizetype n = reply.size();
    QString framed(2 * n, Qt::Uninitialized); // a caret grows into two characters at most
    QChar* w = framed.data();
    for (qsizetype i = 0; i < n; ++i) {
        if (in[i] == u'^') {
            // "^OK" goes wherever it stands, not just at the end. A bare "OK" has no caret and
            // stays, which is how the list parsers recognise an empty list.
            if (i + 2 < n && in[i + 1] == u'O' && in[i + 2] == u'K') {
                i += 2;
                continue;
            }
            *w++ = u'\r';
            *w++ = u'\n';
            continue;
        }
        *w++ = in[i];
    }
    framed.truncate(w - framed.constData());
    // The second pass reads the framed text, so it also finds a quote-comma-quote that closed up
    // when "^OK" was removed. The reply "1","A"^"2","B"^OK ends as the lines "1,A" and "2,B": the
    // outer quotes of each line stay for the callers to strip.
    QString body(framed.size(), Qt::Uninitialized);
    QChar* out = body.data();
    const QChar* f = framed.constData();
    const qsizetype m = framed.size();
    for (qsizetype i = 0; i < m; ++i) {
        if (f[i] == u'"' && i + 2 < m && f[i + 1] == u',' && f[i + 2] == u'"') {
            *out++ = u',';
            // Jumps past the closing quote too, so no quote serves two separators: "a","","b"
            // becomes "a,,b", with the empty value kept.
            i += 2;
            continue;
        }
        *out++ = f[i];
    }
    body.truncate(out - body.constData());
    return body;
}

// Calls sink(line) for each line, split as SplitLines does, without copying.
template <typename Sink>
bool forEachLine(QStringView text, Sink&& sink)
{
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            if (!sink(text.sliced(start, i - start)))
                return false;
            if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
                ++i;
            start = i + 1;
        }
    }
    // Text after the last break is a line too, but a final break adds no empty one, and empty text
    // gives true without a call to the sink.
    return start >= n || sink(text.sliced(start));
}

// The first `count` comma-separated fields of a line, as SplitFields would give them; returns
// how many fields the line has, up to `count`.
qsizetype firstFields(QStringView line, QStringView* fields, qsizetype count)
{
    // The views point into the caller's text, which must outlive them. Splitting stops at count,
    // so further fields are ignored.
    qsizetype found = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i < line.size() && found < count; ++i) {
        if (line[i] == u',') {
            fields[found++] = line.sliced(start, i - start);
            start = i + 1;
        }
    }
    // A trailing comma opens no empty field: "a,b," has two.
    if (found < count && start < line.size())
        fields[found++] = line.sliced(start);
    return found;
}

QString withoutQuotes(QStringView value)
{
    QString out = value.toString();
    out.remove(u'"');
    return out;
}

QChar firstUnsendable(const QString& text)
{
    for (QChar c : text) {
        if (!Windows1252::canEncode(QStringView(&c, 1)))
            return c;
    }
    return {};
}

QString unsendableMessage(const QString& field, const QString& text)
{
    const QChar c = firstUnsendable(text);
    return Text::tr("The %1 contains the character \"%2\", which cannot be sent to the server. "
                    "Use Western European characters only.")
        .arg(field, QString(c));
}

} // namespace

QString TPollService::CheckFieldText(const QString& field, const QString& text)
{
    return Windows1252::canEncode(text) ? QString() : unsendableMessage(field, text);
}

// The clock counts microseconds but moves in steps of 1000, one per millisecond, so two quick
// requests can read the same value; PostAction evens that out.
TPollService::TPollService(HttpClient& http, const TConnectionSettings& settings)
    : m_http(http)
    , m_settings(settings)
    , m_clock([] { return QDateTime::currentMSecsSinceEpoch() * 1000; })
{
}

QString TPollService::actionUrl() const
{
    return m_settings.webserver + u'/' + m_settings.actionsScript;
}

// The error state starts empty for each request, which lets callers tell a failure that is already
// explained from a reply that arrived but could not be used.
QString TPollService::PostAction(int action, const QList<TWireField>& fields, bool preliminaryGet)
{
    m_lastError.clear();
    m_lastCause = TFailureCause::None;
    m_http.setReadTimeoutMs(m_readTimeoutMs);

    QList<TWireField> all;
    all.reserve(fields.size() + 2);
    all.append({QByteArrayLiteral("action"), QByteArray::number(action)});
    all.append(fields);
    all.append({QByteArrayLiteral("end"), QByteArray()});

    const QByteArray boundary = MultipartBoundary(QDateTime::currentDateTime());
    // The same bytes are signed and posted, so nothing may alter the body from here on.
    const QByteArray body = BuildMultipartBody(all, boundary);

    // The database password is the signing key and must encode to Windows-1252; if it does not,
    // the call ends before any traffic.
    const auto key = Windows1252::encode(m_settings.dbpassword);
    if (!key)
        return fail(TFailureCause::Unsendable,
                    Text::tr("The database password contains characters that cannot be used. Change it in Settings."));
    if (m_settings.webserver.trimmed().isEmpty())
        return fail(TFailureCause::NoSiteUrl,
                    Text::tr("No Site URL is set. Enter the address of the web folder that holds "
                             "the poll scripts in Settings."));

    const QString url = actionUrl();
    // AddPoll and AddTheme ask for this plain GET first: if it fails, nothing is posted.
    if (preliminaryGet) {
        const HttpResult probe = m_http.get(url, m_limits);
        if (!probe.ok) {
            explainHttpFailure(probe);
            return kBad;
        }
    }

    // The server accepts each signature once: timestamps only ever grow, so equal bodies sign apart.
    m_lastSignedAt = std::max(m_clock(), m_lastSignedAt + 1);
    // If the last timestamp was 5000 and the clock reads 5000, or 4000 after being set back, the
    // value signed is 5001.
    const QByteArray auth = AuthHeaderValue(*key, AuthTimestamp(m_lastSignedAt), body);
    const HttpResult reply =
        m_http.post(url, body, "multipart/form-data; boundary=" + boundary, {"X-Quorvex-Auth: " + auth}, m_limits);
    if (!reply.ok) {
        explainHttpFailure(reply);
        return kBad;
    }
    // A reply without a permanent move clears an address remembered earlier; a failed request has
    // returned above and leaves it as it was.
    m_movedSiteUrl = reply.movedPermanently ? siteUrlOf(reply.location) : QString();
    // The caller gets the full bytes here, while the returned text covers just the head. The cut
    // may fall inside a character, so long replies must be parsed from the bytes.
    if (m_utf8Reply) {
        *m_utf8Reply = reply.body;
        const QString text = QString::fromUtf8(reply.body.left(kUtf8ReplyHead));
        explainReply(action, text, reply.serverDate, m_lastSignedAt);
        return text;
    }
    const QString text = Windows1252::decode(reply.body);
    explainReply(action, text, reply.serverDate, m_lastSignedAt);
    return text;
}

QString TPollService::PostActionUtf8(int action, const QList<TWireField>& fields, QByteArray& replyBytes)
{
    replyBytes.clear();
    // The pointer switches PostAction to UTF-8 for this one call. Without the reset, later
    // requests would be decoded as UTF-8 and written to a buffer that may be gone.
    m_utf8Reply = &replyBytes;
    const QString text = PostAction(action, fields, false);
    m_utf8Reply = nullptr;
    return text;
}

bool TPollService::ScriptsAnswerAt(const QString& siteUrl)
{
    // A probe, not a request of the user's: small and quick, and it keeps to the same site.
    const HttpLimits limits{64 * 1024, 8000, false, true};
    return m_http.get(siteUrl + u'/' + m_settings.actionsScript, limits).ok;
}

bool TPollService::TestConnection()
{
    const QString reply = PostAction(1, {}, false);
    if (reply == kOk)
        return true;
    // An error set by PostAction says more than the raw reply, so the reply is quoted, up to 200
    // characters, only when there is none.
    if (m_lastError.isEmpty())
        fail(TFailureCause::BadReply, Text::tr("The server answered: %1").arg(reply.left(200)));
    return false;
}

bool TPollService::ListPolls(QList<TPollRow>& rows)
{
    const QString reply = PostAction(5, {}, false);
    const bool ok = ParsePollList(reply, rows);
    if (!ok && m_lastError.isEmpty())
        fail(TFailureCause::BadReply, Text::tr("The server's poll list could not be read."));
    return ok;
}

bool TPollService::ParsePollList(const QString& reply, QList<TPollRow>& rows)
{
    if (!reply.contains(kOk))
        return false;
    // Cleared once the reply holds "OK", so other replies keep the old rows. A line with fewer
    // than four fields ends the parse with the rows before it already added.
    rows.clear();
    const QString body = listBody(reply);
    if (body == kOk)
        return true;
    return forEachLine(body, [&rows](QStringView line) {
        QStringView f[4];
        if (firstFields(line, f, 4) < 4)
            return false;
        TPollRow row;
        // Decoding follows the split, so a comma that an escape yields cannot be mistaken for a
        // separator.
        row.title = DecodeWireValue(f[1].toString());
        row.description = DecodeWireValue(f[2].toString());
        // Only "Y" means active; other text, empty included, shows as not active. This last field
        // still carries the line's closing quote, as the first does its opening one.
        row.statusText = trimControls(withoutQuotes(f[3])) == u"Y" ? Text::tr("Active") : Text::tr("No Active");
        row.pollId = DecodeWireValue(trimControls(withoutQuotes(f[0])));
        rows.append(std::move(row));
        return true;
    });
}

bool TPollService::GetPoll(const QString& pollId, TPollRecord& record)
{
    const auto id = Windows1252::encode(pollId);
    if (!id) {
        fail(TFailureCause::Unsendable, unsendableMessage(FieldLabel(QStringLiteral("poll_id")), pollId));
        return false;
    }
    const QString reply = PostAction(9, {{QByteArrayLiteral("poll_id"), *id}}, false);
    const bool ok = ParsePoll(reply, record);
    if (!ok && m_lastError.isEmpty())
        fail(TFailureCause::BadReply, Text::tr("The poll could not be read from the server."));
    return ok;
}

bool TPollService::ParsePoll(const QString& reply, TPollRecord& record)
{
    QString data = reply;
    data.remove(QStringLiteral("^OK"));
    // A bare "OK" is an answer without a poll, so it fails here, while for a list it means empty.
    if (data == kOk || !reply.contains(kOk))
        return false;
    data.replace(QStringLiteral("\",\""), QStringLiteral(","));
    const QStringList v = SplitFields(data, u',');
    // Positions 0 to 17 are read below without further checks.
    if (v.size() < 18)
        return false;

    TPollRecord r;
    r.poll_id = DecodeWireValue(withoutQuotes(v.at(0)));
    r.poll_title = DecodeWireValue(v.at(1));
    r.poll_width = toIntOr(v.at(2), 150);
    r.poll_unit = toIntOr(v.at(3), 0);
    r.poll_desc = DecodeWireValue(v.at(4));
    r.poll_status = v.at(5) == u"Y";
    r.poll_headertitle = DecodeWireValue(v.at(6));
    r.poll_headervisible = v.at(7) == u"Y";
    r.poll_headerurl = DecodeWireValue(v.at(8));
    r.poll_headerimg = DecodeWireValue(v.at(9));
    r.poll_footertitle = DecodeWireValue(v.at(10));
    r.poll_footervisible = v.at(11) == u"Y";
    r.poll_footerurl = DecodeWireValue(v.at(12));
    r.poll_footerimg = DecodeWireValue(v.at(13));
    r.poll_type = toIntOr(v.at(14), 0);
    r.poll_question = DecodeWireValue(v.at(15));
    r.theme_id = DecodeWireValue(v.at(16));
    // The answers travel as one field: decoded first, then split at the separator. Empty pieces,
    // as between two adjacent separators, are dropped.
    r.loadedAnswers = DecodeWireValue(withoutQuotes(v.at(17)));
    for (const QString& answer : SplitFields(r.loadedAnswers, kAnswerSeparator)) {
        if (!answer.isEmpty())
            r.pollanswers.append(answer);
    }
    // Assigned last, so a failed parse leaves the caller's record unchanged.
    record = std::move(r);
    return true;
}

// Returns the first problem found, or empty text: the encoding of the single fields comes first,
// then the answers, then the field limits.
QString TPollService::CheckPollText(const TPollRecord& record)
{
    const std::pair<const char*, const QString*> texts[] = {
        {"poll_title", &record.poll_title},
        {"poll_question", &record.poll_question},
        {"poll_desc", &record.poll_desc},
        {"poll_headertitle", &record.poll_headertitle},
        {"poll_headerurl", &record.poll_headerurl},
        {"poll_headerimg", &record.poll_headerimg},
        {"poll_footertitle", &record.poll_footertitle},
        {"poll_footerurl", &record.poll_footerurl},
        {"poll_footerimg", &record.poll_footerimg},
        {"theme_id", &record.theme_id},
        {"poll_id", &record.poll_id},
    };
    for (const auto& [key, text] : texts) {
        if (!Windows1252::canEncode(*text))
            return unsendableMessage(FieldLabel(QString::fromLatin1(key)), *text);
    }
    for (qsizetype i = 0; i < record.pollanswers.size(); ++i) {
        const QString& answer = record.pollanswers.at(i);
        const QString label = Text::tr("answer %1").arg(i + 1);
        // ParsePoll splits at this character, so an answer containing it would come back as two.
        if (answer.contains(kAnswerSeparator))
            return Text::tr("The %1 contains the character \"%2\", which separates answers on the way to the server. "
                            "Remove it from the answer.")
                .arg(label, QString(kAnswerSeparator));
        if (!Windows1252::canEncode(answer))
            return unsendableMessage(label, answer);
    }
    return FieldLimits::CheckPoll(record);
}

QList<TWireField> TPollService::PollFields(const TPollRecord& record, bool* ok)
{
    // The list is complete even if the check fails, with an empty value for each text that cannot
    // be encoded. Sending it then would lose those texts, so callers must look at ok first.
    if (ok)
        *ok = CheckPollText(record).isEmpty();
    const auto bytes = [](const QString& text) { return Windows1252::encode(text).value_or(QByteArray()); };
    // The description gets a closing CR LF before its breaks are encoded, in the field only, not
    // in the record.
    return {
        {"poll_id", bytes(record.poll_id)},
        {"poll_title", bytes(record.poll_title)},
        {"poll_width", QByteArray::number(record.poll_width)},
        {"poll_unit", QByteArray::number(record.poll_unit)},
        {"poll_question", bytes(record.poll_question)},
        {"poll_desc", bytes(EncodeLineBreaks(record.poll_desc + QStringLiteral("\r\n")))},
        {"poll_status", flag(record.poll_status)},
        {"poll_headertitle", bytes(record.poll_headertitle)},
        {"poll_headervisible", flag(record.poll_headervisible)},
        {"poll_headerurl", bytes(record.poll_headerurl)},
        {"poll_headerimg", bytes(record.poll_headerimg)},
        {"poll_footertitle", bytes(record.poll_footertitle)},
        {"poll_footervisible", flag(record.poll_footervisible)},
        {"poll_footerurl", bytes(record.poll_footerurl)},
        {"poll_footerimg", bytes(record.poll_footerimg)},
        {"poll_type", QByteArray::number(record.poll_type)},
        {"theme_id", bytes(record.theme_id)},
        {"pollanswers", bytes(EncodeAnswers(record.pollanswers))},
    };
}

// conflictReply depends on the action: adding collides with a record that exists, editing with one
// that does not. Replies must match in full; one that is neither "OK" nor the conflict is a
// failure.
TSaveResult TPollService::saveResult(const QString& reply, const char* conflictReply)
{
    if (reply == kOk)
        return srOk;
    if (reply == QLatin1String(conflictReply))
        return srRecordConflict;
    if (m_lastError.isEmpty())
        fail(TFailureCause::BadReply, Text::tr("The server answered: %1").arg(reply.left(200)));
    return srFailed;
}

TSaveResult TPollService::AddPoll(const TPollRecord& record)
{
    bool ok = false;
    const QList<TWireField> fields = PollFields(record, &ok);
    if (!ok) {
        // PollFields reports only that the check failed, so the check runs again for its message.
        fail(TFailureCause::Unsendable, CheckPollText(record));
        return srFailed;
    }
    return saveResult(PostAction(2, fields, true), "EXIST RECORD");
}

TSaveResult TPollService::EditPoll(const TPollRecord& record, bool answersChanged)
{
    bool ok = false;
    QList<TWireField> fields = PollFields(record, &ok);
    if (!ok) {
        fail(TFailureCause::Unsendable, CheckPollText(record));
        return srFailed;
    }
    fields.append({QByteArrayLiteral("changeanswer"), flag(answersChanged)});
    return saveResult(PostAction(3, fields, false), "DON'T EXIST RECORD");
}

bool TPollService::DeletePolls(const QString& deletionList)
{
    // The list travels as given, in one field; only its characters are checked here, not its form.
    const auto list = Windows1252::encode(deletionList);
    if (!list) {
        fail(TFailureCause::Unsendable, unsendableMessage(FieldLabel(QStringLiteral("poll_id")), deletionList));
        return false;
    }
    const QString reply = PostAction(4, {{QByteArrayLiteral("polldeleteids"), *list}}, false);
    if (reply == kOk)
        return true;
    if (m_lastError.isEmpty())
        fail(TFailureCause::BadReply, Text::tr("The server answered: %1").arg(reply.left(200)));
    return false;
}

bool TPollService::ListThemes(QStringList& themeLines)
{
    const bool ok = ParseThemeList(PostAction(11, {}, false), themeLines);
    if (!ok && m_lastError.isEmpty())
        fail(TFailureCause::BadReply, Text::tr("The server's theme list could not be read."));
    return ok;
}

bool TPollService::ServerStatus(TServerStatus& status)
{
    const QString reply = PostAction(20, {}, false);
    if (ParseServerStatus(reply, status))
        return true;
    if (m_lastError.isEmpty())
        fail(TFailureCause::BadReply,
             Text::tr("The server's answer to the connection test could not be read: %1").arg(reply.left(80)));
    return false;
}

bool TPollService::ParseServerStatus(const QString& reply, TServerStatus& status)
{
    // Stricter than the list parsers, which accept "OK" anywhere: here "^OK" must end the reply.
    if (!reply.endsWith(u"^OK"))
        return false;
    const QString body = listBody(reply);
    QStringView f[3];
    // A line break in the body means more than one record, which is refused. For "a","b","Y"^OK
    // the first field keeps its opening quote and the third its closing one, hence the quote
    // removal below.
    if (body.contains(u'\n') || firstFields(body, f, 3) < 3)
        return false;
    status.version = DecodeWireValue(withoutQuotes(f[0]));
    status.database = withoutQuotes(f[1]);
    status.tablesReady = withoutQuotes(f[2]) == u"Y";
    return true;
}

bool TPollService::ParseThemeList(const QString& reply, QStringList& themeLines)
{
    if (!reply.contains(kOk))
        return false;
    const QString body = listBody(reply);
    if (body == kOk)
        return true;
    QStringList lines;
    // Lines are kept escaped and with their outer quotes, the form ParseThemeLine expects. The
    // sink accepts each line, so the result needs no check.
    forEachLine(body, [&lines](QStringView line) {
        lines.append(line.toString());
        return true;
    });
    themeLines = std::move(lines);
    return true;
}

QString TPollService::CheckThemeText(const TThemeRecord& theme)
{
    for (std::size_t i = 0; i < theme.values.size(); ++i) {
        if (!Windows1252::canEncode(theme.values[i]))
            return unsendableMessage(FieldLabel(QString::fromLatin1(TThemeRecord::kFieldNames[i])), theme.values[i]);
    }
    return FieldLimits::CheckTheme(theme);
}

QList<TWireField> TPollService::encodeThemeFields(const TThemeRecord& theme)
{
    QList<TWireField> fields;
    fields.reserve(TThemeRecord::kFieldCount);
    // A value that cannot be encoded would go out empty, so EditTheme and AddTheme run
    // CheckThemeText first.
    for (std::size_t i = 0; i < theme.values.size(); ++i)
        fields.append(
            {QByteArray(TThemeRecord::kFieldNames[i]), Windows1252::encode(theme.values[i]).value_or(QByteArray())});
    return fields;
}

TSaveResult TPollService::EditTheme(const TThemeRecord& theme)
{
    if (const QString refusal = CheckThemeText(theme); !refusal.isEmpty()) {
        fail(TFailureCause::Unsendable, refusal);
        return srFailed;
    }
    return saveResult(PostAction(12, encodeThemeFields(theme), false), "DON'T EXIST RECORD");
}

TSaveResult TPollService::AddTheme(const TThemeRecord& theme)
{
    if (const QString refusal = CheckThemeText(theme); !refusal.isEmpty()) {
        fail(TFailureCause::Unsendable, refusal);
        return srFailed;
    }
    // As in AddPoll, a GET goes first, and the conflict is a record that exists already.
    return saveResult(PostAction(13, encodeThemeFields(theme), true), "EXIST RECORD");
}
