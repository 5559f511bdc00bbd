/*
 * Reads the replies about suspicious votes, discards and the spread of ballots, and derives an
 * hourly series and network shares. Each reply parser lets ParseRecords split the text, checks the
 * first record by position, and, where more may follow, picks the later ones by the kind in their
 * first value. Results are built in a local object and handed over at the end, so a false return
 * leaves the caller's data as it was. The hours are sorted there because hourlySeries reads them
 * in ascending order.
 */
#include "service/PollIntegrity.h"

#include "service/PollInsight.h"

#include <QDateTime>
#include <QRegularExpression>

#include <algorithm>

namespace {

// The same layout as the hours in the reply, so that hourlySeries can compare generated and
// received hours as text.
const QString kHourFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// Takes "2024-05-01 14:00:00" but not "2024-05-01 14:30:00". The empty text that IsLocalTime
// allows is no hour.
bool isHour(const QString& text)
{
    return PollInsight::IsLocalTime(text) && !text.isEmpty() && text.endsWith(u":00:00");
}

// A label must be the keyed hash the scripts make: anything else could be an address.
bool isLabel(const QString& text)
{
    static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{8}$"));
    return hex.match(text).hasMatch();
}

// As long as a plain label, but "w" is no hex digit, so no text can pass as both kinds.
bool isWideLabel(const QString& text)
{
    static const QRegularExpression hex(QStringLiteral("^w[0-9a-f]{7}$"));
    return hex.match(text).hasMatch();
}

// Splitting an empty text would give one empty entry, which would look like a limit; an empty list
// means no limit.
QStringList listOf(const QString& value)
{
    return value.isEmpty() ? QStringList() : value.split(u',');
}

// The limits of a discard from newer scripts (values 5 to 10 of its record); older scripts send none.
bool parseDiscardLimits(const QStringList& v, TDiscard& d)
{
    // A shorter record is accepted with the defaults of TDiscard: no filters, and undoable.
    if (v.size() < 11)
        return true;
    // In the member order of TDiscardFilters: reasons, networks, answers, from, to. Only the
    // networks and the two times are checked.
    d.filters = {listOf(v.at(5)), listOf(v.at(6)), listOf(v.at(7)), v.at(8), v.at(9)};
    for (const QString& n : d.filters.networks)
        if (!PollInsight::IsNetworkLabel(n))
            return false;
    d.undoable = v.at(10) == u"Y";
    return PollInsight::IsLocalTime(d.filters.from) && PollInsight::IsLocalTime(d.filters.to);
}

bool parseHead(const QStringList& v, TPollIntegrity& r)
{
    qint64 retention = 0;
    // The size test must come first, since it guards every at() after it. The counts go straight
    // into r, so r may be half filled on failure and the caller must drop it. The upper bound on
    // retention lets it fit the int it is cast to below.
    if (v.size() < 11 || v.at(0) != u"integrity" || !kIntegrityModes.contains(v.at(2)) ||
        !PollInsight::ParseCount(v.at(3), r.ballots) || !PollInsight::ParseCount(v.at(4), r.suspicious) || !PollInsight::ParseCount(v.at(5), r.discarded) ||
        !PollInsight::ParseCount(v.at(6), r.refused) || !PollInsight::ParseCount(v.at(8), retention) || retention > 1000000 ||
        !PollInsight::IsLocalTime(v.at(9)))
        return false;
    r.pollId = v.at(1);
    r.mode = v.at(2);
    r.voterKey = v.at(7);
    r.retentionDays = static_cast<int>(retention);
    r.siteNow = v.at(9);
    r.timeZone = v.at(10);
    return true;
}

} // namespace

QList<TIntegrityHour> TPollIntegrity::hourlySeries() const
{
    // Wall-clock hours of the site, stepped as UTC so that this computer's zone never adds or drops one.
    const auto at = [](const QString& hour) {
        return QDateTime(QDate::fromString(hour.left(10), QStringLiteral("yyyy-MM-dd")),
                         QTime::fromString(hour.mid(11), QStringLiteral("HH:mm:ss")), Qt::UTC);
    };
    if (hours.isEmpty())
        return {};
    const QDateTime last = at(hours.last().hour);
    QDateTime first = at(hours.first().hour);
    constexpr qint64 kMaxHours = 93 * 24;
    // Both ends are included, so stepping back 2231 hours leaves 93 * 24 = 2232 entries, ending at
    // the last hour with a record.
    if (first.secsTo(last) / 3600 >= kMaxHours)
        first = last.addSecs(-3600 * (kMaxHours - 1));
    QList<TIntegrityHour> series;
    series.reserve(first.secsTo(last) / 3600 + 1);
    auto next = hours.cbegin();
    for (QDateTime h = first; h <= last; h = h.addSecs(3600)) {
        const QString text = h.toString(kHourFormat);
        // Text order equals time order here, because the fields have fixed widths and run from
        // year to second. This loop passes hours before the cap, the entry matched in the previous
        // step, and any repeat of it, so each hour appears once in the series.
        while (next != hours.cend() && next->hour < text)
            ++next;
        if (next != hours.cend() && next->hour == text)
            series.append(*next);
        else
            series.append({text});
    }
    return series;
}

double TPollIntegrity::networkShare(int i) const
{
    if (ballots <= 0 || i < 0 || i >= networks.size())
        return 0.0;
    // 50 of 200 ballots give 25. The cap holds the result at 100 if a network's count exceeds the
    // poll's.
    return std::min(100.0, 100.0 * static_cast<double>(networks.at(i).ballots) / static_cast<double>(ballots));
}

namespace PollInsight {

bool ParseIntegrity(const QString& reply, TPollIntegrity& integrity)
{
    QList<QStringList> records;
    if (!ParseRecords(reply, records) || records.isEmpty())
        return false;
    TPollIntegrity r;
    if (!parseHead(records.first(), r))
        return false;
    for (qsizetype i = 1; i < records.size(); ++i) {
        const QStringList& v = records.at(i);
        const QString kind = v.value(0);
        if (kind == u"hour") {
            // value() gives an empty text for a missing position, so the entry can be built before
            // the size is tested; at() is used only after that test. The other kinds follow the
            // same pattern.
            TIntegrityHour h{v.value(1)};
            if (v.size() < 5 || !isHour(h.hour) || !PollInsight::ParseCount(v.at(2), h.ballots) || !PollInsight::ParseCount(v.at(3), h.suspicious) ||
                !PollInsight::ParseCount(v.at(4), h.refused))
                return false;
            r.hours.append(h);
        } else if (kind == u"network") {
            TIntegrityNetwork n{v.value(1)};
            if (v.size() < 4 || !isLabel(n.label) || !PollInsight::ParseCount(v.at(2), n.ballots) || !PollInsight::ParseCount(v.at(3), n.suspicious))
                return false;
            r.networks.append(n);
        } else if (kind == u"discard") {
            TDiscard d{v.value(1), v.value(2)};
            const QString state = v.value(4);
            // One malformed record of a known kind refuses the whole reply, so a state other than
            // the two known words is an error, not a skipped entry.
            if (v.size() < 5 || d.id.isEmpty() || !IsLocalTime(d.made) || !PollInsight::ParseCount(v.at(3), d.votes) ||
                (state != u"active" && state != u"undone"))
                return false;
            d.active = state == u"active";
            if (!parseDiscardLimits(v, d))
                return false;
            r.discards.append(d);
        } else if (kind == u"keyless") {
            // The front end must be named, while its last-seen time is taken as it comes.
            if (v.size() < 3 || v.at(1).isEmpty())
                return false;
            r.keyless.append({v.at(1), v.at(2)});
        }
        // Records of other kinds come from newer scripts: skipped.
    }
    // The hours are drawn as a series: in order, whatever order they came in.
    std::stable_sort(r.hours.begin(), r.hours.end(),
                     [](const TIntegrityHour& a, const TIntegrityHour& b) { return a.hour < b.hour; });
    integrity = r;
    return true;
}

bool IsNetworkLabel(const QString& text)
{
    return isLabel(text) || isWideLabel(text);
}

bool ParseDiscardPreview(const QString& reply, TDiscardPreview& preview)
{
    QList<QStringList> records;
    if (!ParseRecords(reply, records) || records.isEmpty())
        return false;
    const QStringList& h = records.first();
    TDiscardPreview p;
    // The hours may be empty, as they are for a preview without votes.
    if (h.size() < 7 || h.at(0) != u"preview" || !ParseCount(h.at(2), p.votes) || !ParseCount(h.at(5), p.blockCount) ||
        !ParseCount(h.at(6), p.wideCount) || !IsLocalTime(h.at(3)) || !IsLocalTime(h.at(4)))
        return false;
    p.firstHour = h.at(3);
    p.lastHour = h.at(4);
    // The eighth value is optional; without it lastId is empty, which the pattern below allows.
    // The id stays text because 19 digits can exceed qint64: 9999999999999999999 would not fit.
    p.lastId = h.value(7);
    static const QRegularExpression id(QStringLiteral("^[0-9]{0,19}$"));
    if (!id.match(p.lastId).hasMatch())
        return false;
    for (qsizetype i = 1; i < records.size(); ++i) {
        const QStringList& v = records.at(i);
        const QString kind = v.value(0);
        if (kind == u"reason") {
            TCountOf c{v.value(1)};
            if (v.size() < 3 || !kKeptReasons.contains(c.key) || !ParseCount(v.at(2), c.votes))
                return false;
            p.reasons.append(c);
        } else if (kind == u"block") {
            TPreviewBlock b{v.value(1), v.value(2)};
            // A block may lack its wider label, but one that is given must have the right form.
            if (v.size() < 4 || !isLabel(b.label) || (!b.wide.isEmpty() && !isWideLabel(b.wide)) ||
                !ParseCount(v.at(3), b.votes))
                return false;
            p.blocks.append(b);
        } else if (kind == u"wide") {
            TCountOf c{v.value(1)};
            if (v.size() < 3 || !isWideLabel(c.key) || !ParseCount(v.at(2), c.votes))
                return false;
            p.wide.append(c);
        } else if (kind == u"answer") {
            TPreviewAnswer a{v.value(1), v.value(2)};
            if (v.size() < 4 || a.id.isEmpty() || !ParseCount(v.at(3), a.votes))
                return false;
            p.answers.append(a);
        }
    }
    preview = p;
    return true;
}

bool ParseSpread(const QString& reply, TPollSpread& spread)
{
    QList<QStringList> records;
    if (!ParseRecords(reply, records) || records.isEmpty())
        return false;
    const QStringList& h = records.first();
    TPollSpread s;
    if (h.size() < 5 || h.at(0) != u"spread" || !ParseCount(h.at(2), s.blockCount) ||
        !ParseCount(h.at(3), s.wideCount) || !ParseCount(h.at(4), s.surge))
        return false;
    for (qsizetype i = 1; i < records.size(); ++i) {
        const QStringList& v = records.at(i);
        const QString kind = v.value(0);
        if (kind == u"wide") {
            TWideBlock w{v.value(1)};
            if (v.size() < 5 || !isWideLabel(w.label) || !ParseCount(v.at(2), w.ballots) ||
                !ParseCount(v.at(3), w.suspicious) || !ParseCount(v.at(4), w.refused))
                return false;
            s.wide.append(w);
        } else if (kind == u"answer") {
            if (v.size() < 3 || v.at(1).isEmpty())
                return false;
            s.answers.append({v.at(1), v.at(2)});
        } else if (kind == u"hour") {
            TAnswerHour a{v.value(1), v.value(2)};
            // There is one record per hour and answer, so the same hour may occur many times.
            if (v.size() < 5 || !isHour(a.hour) || a.answerId.isEmpty() || !ParseCount(v.at(3), a.votes) ||
                !ParseCount(v.at(4), a.surge))
                return false;
            s.hours.append(a);
        }
    }
    // Stable, so that the answers within one hour keep the order of the reply.
    std::stable_sort(s.hours.begin(), s.hours.end(),
                     [](const TAnswerHour& a, const TAnswerHour& b) { return a.hour < b.hour; });
    spread = s;
    return true;
}

bool ParseDiscard(const QString& reply, QString& discardId, qint64& votes)
{
    QList<QStringList> records;
    if (!ParseRecords(reply, records) || records.size() != 1 || records.first().size() < 2)
        return false;
    const QStringList& v = records.first();
    qint64 n = 0;
    // An empty id is valid only when nothing was taken out: an empty id with 0 votes passes, an
    // empty id with 5 votes fails.
    if (!PollInsight::ParseCount(v.at(1), n) || (v.at(0).isEmpty() && n != 0))
        return false;
    discardId = v.at(0);
    votes = n;
    return true;
}

} // namespace PollInsight
