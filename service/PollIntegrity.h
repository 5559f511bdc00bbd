#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What the scripts tell about the honesty of a poll's votes: how it guards against stuffing, the
// votes per hour, the busiest networks (as keyed hashes, never addresses), and the discards of
// suspicious votes that the owner made. Times are the site's local time as text, as in PollInsight.

// How hard a poll makes voters work: never, only networks that vote fast, or every voter.
inline const QStringList kIntegrityModes = {QStringLiteral("off"), QStringLiteral("adaptive"),
                                            QStringLiteral("always")};

struct TIntegrityHour
{
    QString hour; // "YYYY-MM-DD HH:00:00"
    qint64 ballots = 0;
    qint64 suspicious = 0;
    qint64 refused = 0;
};

struct TIntegrityNetwork
{
    QString label; // eight lower-case hex digits
    qint64 ballots = 0;
    qint64 suspicious = 0;
};

struct TDiscard
{
    QString id;
    QString made;
    qint64 votes = 0;
    bool active = false;
};

// A front end that lacked the site's voter key lately: its visitors could not vote.
struct TKeylessFrontEnd
{
    QString frontEnd; // "host:/folder"
    QString lastSeen; // the site's local time
};

struct TPollIntegrity
{
    QString pollId;
    QString mode = QStringLiteral("adaptive");
    qint64 ballots = 0;
    qint64 suspicious = 0; // counted, not discarded
    qint64 discarded = 0;  // out of the counts now
    qint64 refused = 0;
    QString voterKey; // "file" or "database"
    int retentionDays = 0;
    QString siteNow;
    QString timeZone;
    QList<TIntegrityHour> hours;       // ascending
    QList<TIntegrityNetwork> networks; // most ballots first
    QList<TDiscard> discards;          // oldest first
    QList<TKeylessFrontEnd> keyless;   // front ends without the site's voter key in the last days

    // Every hour from the first to the last with votes, hours without as 0; at most the last 93 days.
    [[nodiscard]] QList<TIntegrityHour> hourlySeries() const;
    // Share of the poll's ballots cast from network i, in percent; 0 without ballots.
    [[nodiscard]] double networkShare(int i) const;
};

namespace PollInsight {

// The reply of the integrity action; false (integrity untouched) when it breaks the grammar.
[[nodiscard]] bool ParseIntegrity(const QString& reply, TPollIntegrity& integrity);
// The reply of a discard: its id (empty when there was nothing to discard) and the votes it took out.
[[nodiscard]] bool ParseDiscard(const QString& reply, QString& discardId, qint64& votes);

} // namespace PollInsight
