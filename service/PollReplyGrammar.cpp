// The reply grammars of the poll list, one poll, the theme list and the status action.
#include "service/PollService.h"
#include "service/SiteStatusClient.h"

#include "util/TextFields.h"

#include <QCoreApplication>

namespace {

// As a whole body this marks an empty list: listBody removes "^OK" but leaves a bare "OK"
// standing.
const QString kOk = QStringLiteral("OK");

class Text
{
    Q_DECLARE_TR_FUNCTIONS(TPollService)
};

// Trims blanks and control characters at both ends, as the list grammar wants.
QString trimControls(const QString& text)
{
    // Cuts only at U+0020 and below; a no-break space, for one, stays.
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin).unicode() <= 0x20)
        ++begin;
    while (end > begin && text.at(end - 1).unicode() <= 0x20)
        --end;
    return text.mid(begin, end - begin);
}

// Empty, non-numeric or overflowing text gives the fallback, so one bad number does not fail a
// poll.
int toIntOr(const QString& text, int fallback)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : fallback;
}

// Reply text with the list framing turned into one record per line: every "^OK" removed, then
// every "^" made a line break, then every quote-comma-quote made a bare comma. Two linear passes
// with the same left-to-right matching as doing the three replacements one after another.
QString listBody(const QString& reply)
{
    // For example, "1","Tea"^"2","Cake"^OK becomes the two lines "1,Tea" and "2,Cake". Only the
    // outer quotes of each line survive, so callers strip them from the first and last fields.
    const QChar* in = reply.constData();
    const qsizetype n = reply.size();
    QString framed(2 * n, Qt::Uninitialized); // a caret grows into two characters at most
    QChar* w = framed.data();
    for (qsizetype i = 0; i < n; ++i) {
        if (in[i] == u'^') {
            if (i + 2 < n && in[i + 1] == u'O' && in[i + 2] == u'K') {
                // Together with the loop's own step this passes all three characters.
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
    QString body(framed.size(), Qt::Uninitialized);
    QChar* out = body.data();
    const QChar* f = framed.constData();
    const qsizetype m = framed.size();
    // This needs a pass of its own: removing "^OK" can bring a quote, a comma and a quote together
    // that were apart in the reply.
    for (qsizetype i = 0; i < m; ++i) {
        if (f[i] == u'"' && i + 2 < m && f[i + 1] == u',' && f[i + 2] == u'"') {
            *out++ = u',';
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
    // Stops and returns false as soon as sink does. CR LF, a lone CR and a lone LF each count as
    // one break. An empty line in the middle reaches sink, but a break at the very end adds no
    // extra line. The views point into text and last only as long as it does.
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
    return start >= n || sink(text.sliced(start));
}

// The first `count` comma-separated fields of a line, as SplitFields would give them; returns
// how many fields the line has, up to `count`.
qsizetype firstFields(QStringView line, QStringView* fields, qsizetype count)
{
    // The caller's array must hold count views. "a,b,c" with count 2 gives a and b and leaves the
    // rest unread; "a," gives one field, because an empty end is not counted.
    qsizetype found = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i < line.size() && found < count; ++i) {
        if (line[i] == u',') {
            fields[found++] = line.sliced(start, i - start);
            start = i + 1;
        }
    }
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

} // namespace

bool TPollService::ParsePollList(const QString& reply, QList<TPollRow>& rows)
{
    if (!reply.contains(kOk))
        return false;
    rows.clear();
    const QString body = listBody(reply);
    // Success with no polls; rows was emptied above.
    if (body == kOk)
        return true;
    return forEachLine(body, [&rows](QStringView line) {
        QStringView f[4];
        // A line with too few fields ends the parse with false, while rows keeps the polls read
        // before it.
        if (firstFields(line, f, 4) < 4)
            return false;
        TPollRow row;
        row.title = DecodeWireValue(f[1].toString());
        row.description = DecodeWireValue(f[2].toString());
        // Only the first and fourth fields carry the outer quotes. They are cleaned before any
        // decoding, so characters that come out of an escape are kept.
        row.active = trimControls(withoutQuotes(f[3])) == u"Y";
        row.pollId = DecodeWireValue(trimControls(withoutQuotes(f[0])));
        rows.append(std::move(row));
        return true;
    });
}

bool TPollService::ParsePoll(const QString& reply, TPollRecord& record)
{
    QString data = reply;
    data.remove(QStringLiteral("^OK"));
    // A bare "OK" is an answer without a poll, which is a failure here, unlike in the list
    // parsers.
    if (data == kOk || !reply.contains(kOk))
        return false;
    data.replace(QStringLiteral("\",\""), QStringLiteral(","));
    // Split while the values are still escaped; decoding first could add commas and shift every
    // later position.
    const QStringList v = SplitFields(data, u',');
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
    // The last value holds all answers. It is decoded as a whole first, then split at the
    // separator; empty answers are dropped from pollanswers, while loadedAnswers keeps them.
    r.loadedAnswers = DecodeWireValue(withoutQuotes(v.at(17)));
    for (const QString& answer : SplitFields(r.loadedAnswers, kAnswerSeparator)) {
        if (!answer.isEmpty())
            r.pollanswers.append(answer);
    }
    record = std::move(r);
    return true;
}

bool TSiteStatusClient::ParseServerStatus(const QString& reply, TServerStatus& status)
{
    if (!reply.endsWith(u"^OK"))
        return false;
    const QString body = listBody(reply);
    QStringView f[6];
    // The status is a single record, so a body with a line break counts as having no fields and is
    // refused.
    const qsizetype found = body.contains(u'\n') ? 0 : firstFields(body, f, 6);
    if (found < 3)
        return false;
    status.version = DecodeWireValue(withoutQuotes(f[0]));
    status.database = withoutQuotes(f[1]);
    status.tablesReady = withoutQuotes(f[2]) == u"Y";
    // The first three fields are required and the rest optional: a reply with just three gives
    // takesUtf8 false and an empty voterKey and frontEnd. The views point into body, which must
    // outlive them.
    status.takesUtf8 = found > 3 && withoutQuotes(f[3]) == u"utf-8";
    status.voterKey = found > 4 ? withoutQuotes(f[4]) : QString();
    status.frontEnd = found > 5 ? DecodeWireValue(withoutQuotes(f[5])) : QString();
    return true;
}

bool TPollService::ParseThemeList(const QString& reply, QStringList& themeLines)
{
    if (!reply.contains(kOk))
        return false;
    const QString body = listBody(reply);
    // Returns true with themeLines as the caller passed it, whereas ParsePollList empties its
    // rows.
    if (body == kOk)
        return true;
    QStringList lines;
    // The sink never refuses a line, so the result needs no check. Each line is copied, because
    // the views end with body, and keeps its outer quotes and escapes for ParseThemeLine to undo.
    forEachLine(body, [&lines](QStringView line) {
        lines.append(line.toString());
        return true;
    });
    themeLines = std::move(lines);
    return true;
}
