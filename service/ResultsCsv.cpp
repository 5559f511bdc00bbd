/*
 * Turns poll results into CSV files as UTF-8 bytes. Results, Daily and AllResults each build a
 * header and rows of plain text, then hand them to Document, which passes each value through Field
 * and joins the lines. Builders therefore must not quote values themselves, or the quotes would be
 * doubled. No state is kept between calls.
 */
#include "service/ResultsCsv.h"

namespace {

// One decimal with a point whatever the user's locale, so 33.333 gives "33.3" and no decimal comma
// splits the field.
QString percent(double share)
{
    return QString::number(share, 'f', 1);
}

} // namespace

namespace ResultsCsv {

QString Field(const QString& value)
{
    const bool quote = value.contains(u',') || value.contains(u'"') || value.contains(u'\r') || value.contains(u'\n');
    if (!quote)
        return value;
    QString escaped = value;
    // Inner quotes are doubled before the outer ones are added: say "hi" becomes "say ""hi""".
    escaped.replace(u'"', QStringLiteral("\"\""));
    return u'"' + escaped + u'"';
}

QByteArray Document(const QList<QStringList>& rows)
{
    QString text;
    for (const QStringList& row : rows) {
        QStringList fields;
        fields.reserve(row.size());
        for (const QString& v : row)
            fields.append(Field(v));
        text += fields.join(u',') + QStringLiteral("\r\n");
    }
    // The three leading bytes are the UTF-8 byte order mark, by which spreadsheet programs
    // recognise the encoding.
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}

QByteArray Results(const TPollResults& r)
{
    QList<QStringList> rows{{QStringLiteral("Poll"), QStringLiteral("Question"), QStringLiteral("Answer"),
                             QStringLiteral("Votes"), QStringLiteral("Share (%)")}};
    for (int i = 0; i < r.answers.size(); ++i)
        rows.append({r.title, r.question, r.answers.at(i).text, QString::number(r.answers.at(i).votes),
                     percent(r.sharePercent(i))});
    // The two closing rows use the answer column as their label and leave the share empty, so all
    // rows keep five columns.
    rows.append({r.title, r.question, QStringLiteral("Total votes"), QString::number(r.totalVotes()), QString()});
    rows.append({r.title, r.question, QStringLiteral("Voters"), QString::number(r.voters), QString()});
    return Document(rows);
}

QByteArray Daily(const TPollResults& r)
{
    QList<QStringList> rows{{QStringLiteral("Day"), QStringLiteral("Votes")}};
    for (const TDayCount& d : r.dailySeries())
        rows.append({d.day.toString(Qt::ISODate), QString::number(d.ballots)});
    return Document(rows);
}

QByteArray AllResults(const QList<TResultRow>& rows)
{
    QList<QStringList> out{{QStringLiteral("Poll ID"), QStringLiteral("Poll"), QStringLiteral("Question"),
                            QStringLiteral("Answer"), QStringLiteral("Votes"), QStringLiteral("Share (%)"),
                            QStringLiteral("Voters")}};
    // Shares need the poll's total first: rows of one poll come together.
    for (qsizetype i = 0; i < rows.size();) {
        // end runs to the first row of another poll while the votes are added up; the inner loop
        // then moves i there, which is why the outer loop has no step.
        qsizetype end = i;
        qint64 total = 0;
        while (end < rows.size() && rows.at(end).pollId == rows.at(i).pollId) {
            total += rows.at(end).votes.toLongLong();
            ++end;
        }
        const TResultRow& head = rows.at(i);
        // For pollType 2 shares are of voters, otherwise of votes. With 10 voters and answers of 6
        // and 7 votes, that is 60.0 and 70.0 against 46.2 and 53.8.
        const qint64 base = head.pollType == 2 ? head.voters : total;
        for (; i < end; ++i) {
            const TResultRow& r = rows.at(i);
            // An empty vote field keeps an empty share, while a base of zero gives "0.0" instead
            // of a division by zero.
            const QString share =
                r.votes.isEmpty() ? QString() : percent(base > 0 ? 100.0 * r.votes.toDouble() / base : 0.0);
            out.append({r.pollId, r.title, r.question, r.answer, r.votes, share, QString::number(r.voters)});
        }
    }
    return Document(out);
}

} // namespace ResultsCsv
