/*
 * Reads the scripts' answer to an import: either records, one for each WP-Polls poll, or a refusal
 * that carries a GRANT statement. Records are checked one by one and handed over only when all of
 * them are valid.
 */
#include "service/WpImport.h"

#include "service/PollInsight.h"
#include "service/WireCodec.h"

#include <QRegularExpression>

namespace {

bool toState(const QString& text, TWpImportRow::State& state)
{
    using S = TWpImportRow::State;
    if (text == u"new")
        state = S::New;
    else if (text == u"kept")
        state = S::Kept;
    else if (text == u"skipped")
        state = S::Skipped;
    else
        return false;
    return true;
}

// May leave row half filled when it returns false, so the caller has to drop it. The size is
// tested first because the later checks index up to the ninth value.
bool toRow(const QStringList& v, TWpImportRow& row)
{
    static const QRegularExpression id(QStringLiteral("^[0-9]{1,18}$"));
    // Values after the ninth come from newer scripts.
    if (v.size() < 9 || !id.match(v.at(0)).hasMatch() || !toState(v.at(1), row.state) ||
        !PollInsight::ParseCount(v.at(4), row.answers) || !PollInsight::ParseCount(v.at(5), row.votes) || !PollInsight::ParseCount(v.at(6), row.voters) ||
        !PollInsight::ParseCount(v.at(7), row.days))
        return false;
    // An empty poll id is allowed for new and skipped polls; any other text that is no id refuses
    // the record.
    const bool hasPoll = id.match(v.at(2)).hasMatch();
    if (!hasPoll && !v.at(2).isEmpty())
        return false;
    // A kept poll always names the poll it became.
    if (row.state == TWpImportRow::State::Kept && !hasPoll)
        return false;
    row.wpId = v.at(0);
    row.pollId = v.at(2);
    row.title = v.at(3);
    row.note = v.at(8);
    return true;
}

} // namespace

namespace WpImport {

bool IsPlainIdentifier(const QString& text)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_]{1,64}$"));
    return plain.match(text).hasMatch();
}

bool ParseWpImport(const QString& reply, QList<TWpImportRow>& rows)
{
    QList<QStringList> records;
    if (!PollInsight::ParseRecords(reply, records))
        return false;
    // Collected apart from rows, so that one bad record leaves the caller's list as it was.
    QList<TWpImportRow> parsed;
    parsed.reserve(records.size());
    for (const QStringList& values : records) {
        TWpImportRow row;
        if (!toRow(values, row))
            return false;
        parsed.append(row);
    }
    rows = parsed;
    return true;
}

QString GrantOf(const QString& reply)
{
    static const QLatin1String head("NO ACCESS \"");
    // The size check stops a reply that is the 11-character head alone, whose one quote would
    // count as both the opening and the closing one.
    if (!reply.startsWith(head) || !reply.endsWith(u'"') || reply.size() <= head.size())
        return {};
    return DecodeWireValue(reply.sliced(head.size(), reply.size() - head.size() - 1)).trimmed();
}

} // namespace WpImport
