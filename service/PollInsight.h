#pragma once

#include "service/SiteFeatures.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// What the newer actions (21 and up) tell about polls beyond their records: counts, votes per
// day, schedules and who may see results. Times are the site's local time as text
// ("YYYY-MM-DD HH:MM:SS"), in the time zone the server names: the program does no time-zone
// arithmetic of its own.

// Who sees a poll's results on the site: after voting, always, or never (the owner only).
inline const QStringList kResultsModes = {QStringLiteral("after"), QStringLiteral("always"), QStringLiteral("never")};

struct TPollSchedule
{
    QString opens;  // empty: no opening time
    QString closes; // empty: no closing time
    QString results = QStringLiteral("after");
    QString timeZone; // as the server names it; read only
    QString siteNow;  // the site's clock when it answered; read only

    [[nodiscard]] bool sameSettings(const TPollSchedule& o) const
    {
        return opens == o.opens && closes == o.closes && results == o.results;
    }
};

struct TAnswerCount
{
    QString text;
    qint64 votes = 0;
};

struct TDayCount
{
    QDate day;
    qint64 ballots = 0;

    bool operator==(const TDayCount&) const = default;
};

struct TPollResults
{
    QString pollId;
    QString title;
    QString question;
    int pollType = 0;
    qint64 voters = 0;
    bool active = false;
    QString phase; // "open", "scheduled" or "closed"
    TPollSchedule schedule;
    QList<TAnswerCount> answers;
    QList<TDayCount> days; // days with ballots, ascending

    [[nodiscard]] qint64 totalVotes() const;
    // What shares are of: the voters of a check-box poll (answers add up to more), else all votes.
    [[nodiscard]] qint64 shareBase() const;
    // Share of answer i in percent, 0 when nobody voted.
    [[nodiscard]] double sharePercent(int i) const;
    // Every day from the first ballot (or the opening, if earlier) to the site's today (or the
    // closing, if earlier), days without ballots as 0.
    [[nodiscard]] QList<TDayCount> dailySeries() const;
};

// One row of "Export all results": a poll and one of its answers (answer empty for a poll
// without answers).
struct TResultRow
{
    QString pollId;
    QString title;
    QString question;
    int pollType = 0;
    qint64 voters = 0;
    QString position;
    QString answer;
    QString votes;
};

namespace PollInsight {

// Reply grammars: records of double-quoted values, each followed by "^", then "OK"; values
// escaped as in every list reply. A false result means the reply did not follow the grammar.
[[nodiscard]] bool ParseRecords(const QString& reply, QList<QStringList>& records);
[[nodiscard]] bool ParseResults(const QString& reply, TPollResults& results);
[[nodiscard]] bool ParseSchedule(const QString& reply, TPollSchedule& schedule);
[[nodiscard]] bool ParsePhases(const QString& reply, QList<QPair<QString, QString>>& phases);
[[nodiscard]] bool ParseAllResults(const QString& reply, QList<TResultRow>& rows);
// "YYYY-MM-DD HH:MM:SS" or empty.
[[nodiscard]] bool IsLocalTime(const QString& text);
// A count as the newer replies write it: 1 to 18 digits, nothing else.
[[nodiscard]] bool ParseCount(const QString& text, qint64& value);

} // namespace PollInsight
