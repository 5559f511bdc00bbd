/*
 * Turns whole text replies into typed values, and works out shares and a gap-free day series from
 * them. A reply first goes through ParseRecords, which checks the framing, splits the records and
 * decodes the values; the other reply parsers then read those values by position. ParseResults
 * sorts the days, and dailySeries relies on that order. Output is meant for use only after a true
 * return, since some parsers fill it as they go.
 */
#include "service/PollInsight.h"

#include "service/WireCodec.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// Writes value even when it returns false: text that is no number or overflows 64 bits leaves 0,
// and "-3" leaves -3.
bool toCount(const QString& text, qint64& value)
{
    bool ok = false;
    value = text.toLongLong(&ok);
    return ok && value >= 0;
}

QDate dateOf(const QString& localTime)
{
    return QDate::fromString(localTime.left(10), QStringLiteral("yyyy-MM-dd"));
}

} // namespace

qint64 TPollResults::totalVotes() const
{
    qint64 total = 0;
    for (const TAnswerCount& a : answers)
        total += a.votes;
    return total;
}

// With 3 voters and answers of 3 and 2 votes, a type 2 poll has base 3 (100 % and 66.7 %); any
// other type has base 5 (60 % and 40 %).
qint64 TPollResults::shareBase() const
{
    return pollType == 2 ? voters : totalVotes();
}

// Capped because votes and voters are separate numbers in the reply: 5 votes against 4 voters
// would give 125.
double TPollResults::sharePercent(int i) const
{
    const qint64 base = shareBase();
    if (base <= 0 || i < 0 || i >= answers.size())
        return 0.0;
    return std::min(100.0, 100.0 * static_cast<double>(answers.at(i).votes) / static_cast<double>(base));
}

QList<TDayCount> TPollResults::dailySeries() const
{
    QDate first = days.isEmpty() ? QDate() : days.first().day;
    const QDate opens = dateOf(schedule.opens);
    if (opens.isValid() && (!first.isValid() || opens < first))
        first = opens;
    QDate last = dateOf(schedule.siteNow);
    const QDate closes = dateOf(schedule.closes);
    if (closes.isValid() && (!last.isValid() || closes < last))
        last = closes;
    // Ballots past the closing or the site's clock still belong in the series: closing on the 5th
    // with a last ballot on the 6th ends it on the 6th.
    if (!days.isEmpty() && (!last.isValid() || days.last().day > last))
        last = days.last().day;
    // Reached without ballots when no range is known or the opening lies ahead; the result is then
    // empty.
    if (!first.isValid() || !last.isValid() || last < first)
        return days;
    // A poll that runs for decades still draws: a day series this long is no longer readable anyway.
    if (first.daysTo(last) > 36600)
        first = last.addDays(-36600);
    QList<TDayCount> series;
    series.reserve(first.daysTo(last) + 1);
    // The cursor moves along with the calendar, so days must be ascending without repeats.
    // Skipping is needed only when the length cap moved first past some ballot days.
    auto next = days.cbegin();
    while (next != days.cend() && next->day < first)
        ++next;
    for (QDate d = first; d <= last; d = d.addDays(1)) {
        qint64 n = 0;
        if (next != days.cend() && next->day == d) {
            n = next->ballots;
            ++next;
        }
        series.append({d, n});
    }
    return series;
}

namespace PollInsight {

// "OK" alone is a valid reply with no records. Text after the last caret fails, as each record
// must end with one.
bool ParseRecords(const QString& reply, QList<QStringList>& records)
{
    records.clear();
    if (!reply.endsWith(u"OK"))
        return false;
    const QStringView body = QStringView(reply).chopped(2);
    qsizetype start = 0;
    while (start < body.size()) {
        const qsizetype end = body.indexOf(u'^', start);
        if (end < 0)
            return false;
        const QStringView record = body.sliced(start, end - start);
        // The size test stops a lone quote, which both starts and ends with one, from giving a
        // negative length below.
        if (record.size() < 2 || !record.startsWith(u'"') || !record.endsWith(u'"'))
            return false;
        QStringList values;
        // Split before decoding, so that a quote or comma inside a decoded value is not taken for
        // framing.
        for (const QStringView v : record.sliced(1, record.size() - 2).split(u"\",\""))
            values.append(DecodeWireValue(v.toString()));
        records.append(values);
        start = end + 1;
    }
    return true;
}

bool IsLocalTime(const QString& text)
{
    if (text.isEmpty())
        return true;
    // The pattern fixes the shape only; the date and time checks refuse values such as "2024-02-30
    // 10:00:00".
    static const QRegularExpression pattern(QStringLiteral("^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}$"));
    return pattern.match(text).hasMatch() && QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd")).isValid() &&
           QTime::fromString(text.mid(11), QStringLiteral("HH:mm:ss")).isValid();
}

bool ParseResults(const QString& reply, TPollResults& results)
{
    QList<QStringList> records;
    if (!ParseRecords(reply, records) || records.isEmpty())
        return false;
    const QStringList& p = records.first();
    if (p.size() < 13 || p.at(0) != u"poll")
        return false;
    TPollResults r;
    r.pollId = p.at(1);
    r.title = p.at(2);
    r.question = p.at(3);
    r.pollType = p.at(4).toInt();
    if (!toCount(p.at(5), r.voters))
        return false;
    r.active = p.at(6) == u"Y";
    r.schedule.opens = p.at(7);
    r.schedule.closes = p.at(8);
    r.schedule.results = p.at(9);
    r.phase = p.at(10);
    r.schedule.siteNow = p.at(11);
    r.schedule.timeZone = p.at(12);
    for (qsizetype i = 1; i < records.size(); ++i) {
        const QStringList& rec = records.at(i);
        if (rec.size() >= 4 && rec.at(0) == u"answer") {
            TAnswerCount a{rec.at(2), 0};
            if (!toCount(rec.at(3), a.votes))
                return false;
            r.answers.append(a);
        } else if (rec.size() >= 3 && rec.at(0) == u"day") {
            TDayCount d{QDate::fromString(rec.at(1), QStringLiteral("yyyy-MM-dd")), 0};
            if (!d.day.isValid() || !toCount(rec.at(2), d.ballots))
                return false;
            r.days.append(d);
        }
        // Records of other kinds come from newer scripts: skipped.
    }
    // dailySeries takes the first and last entries as the range and walks the list once, so the
    // order matters.
    std::sort(r.days.begin(), r.days.end(), [](const TDayCount& a, const TDayCount& b) { return a.day < b.day; });
    results = r;
    return true;
}

bool ParseSchedule(const QString& reply, TPollSchedule& schedule)
{
    QList<QStringList> records;
    if (!ParseRecords(reply, records) || records.size() != 1 || records.first().size() < 6)
        return false;
    const QStringList& s = records.first();
    if (!IsLocalTime(s.at(1)) || !IsLocalTime(s.at(2)))
        return false;
    // Filled in member order: here the time zone comes before the site's clock, the reverse of the
    // poll record in ParseResults.
    schedule = {s.at(1), s.at(2), s.at(3), s.at(4), s.at(5)};
    return true;
}

bool ParsePhases(const QString& reply, QList<QPair<QString, QString>>& phases)
{
    QList<QStringList> records;
    if (!ParseRecords(reply, records))
        return false;
    phases.clear();
    for (const QStringList& r : records) {
        if (r.size() < 2)
            return false;
        phases.append({r.at(0), r.at(1)});
    }
    return true;
}

bool ParseAllResults(const QString& reply, QList<TResultRow>& rows)
{
    QList<QStringList> records;
    if (!ParseRecords(reply, records))
        return false;
    rows.clear();
    rows.reserve(records.size());
    for (const QStringList& r : records) {
        if (r.size() < 8)
            return false;
        // Type and voters become 0 when unreadable, without failing the reply; position and votes
        // stay text.
        TResultRow row{r.at(0), r.at(1), r.at(2), r.at(3).toInt(), r.at(4).toLongLong(), r.at(5), r.at(6), r.at(7)};
        rows.append(row);
    }
    return true;
}

} // namespace PollInsight

bool PollInsight::ParseCount(const QString& text, qint64& value)
{
    // Eighteen digits always fit into qint64, so the conversion cannot overflow. Unlike toCount, a
    // failure leaves value alone.
    static const QRegularExpression digits(QStringLiteral("^\\d{1,18}$"));
    if (!digits.match(text).hasMatch())
        return false;
    value = text.toLongLong();
    return true;
}
