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

// Kept votes: the four suspicious reasons, and "surge" (ballots of a poll-wide surge, not suspicious on their own).
inline const QStringList kSuspiciousReasons = {QStringLiteral("noform"), QStringLiteral("forged"),
                                               QStringLiteral("fast"), QStringLiteral("burst")};
inline const QStringList kKeptReasons = kSuspiciousReasons + QStringList{QStringLiteral("surge")};

// What a discard takes: empty lists and hours mean not limited (reasons: the four suspicious ones).
struct TDiscardFilters
{
    QStringList reasons{};
    QStringList networks{}; // block labels (8 hex digits) and wider block labels ("w" and 7 hex digits)
    QStringList answers{};  // answer ids: ballots that chose any of them
    QString from{};         // "YYYY-MM-DD HH:00:00", the site's clock, included
    QString to{};           // the same, its whole hour included

    bool operator==(const TDiscardFilters&) const = default;
};

struct TDiscard
{
    QString id;
    QString made;
    qint64 votes = 0;
    bool active = false;
    TDiscardFilters filters{};
    bool undoable = true; // false once its votes were erased (older scripts do not say: true)
};

struct TCountOf
{
    QString key;
    qint64 votes = 0;
};

struct TPreviewBlock
{
    QString label;
    QString wide; // its wider block's label; empty when not known
    qint64 votes = 0;
};

struct TPreviewAnswer
{
    QString id;
    QString text;
    qint64 votes = 0;
};

// What a discard with given filters would take out (action 41).
struct TDiscardPreview
{
    qint64 votes = 0;
    QString firstHour; // empty without votes
    QString lastHour;
    qint64 blockCount = 0;
    qint64 wideCount = 0;
    QString lastId;                // the newest kept vote it counted: a discard takes none newer
    QList<TCountOf> reasons;       // each reason asked for
    QList<TPreviewBlock> blocks;   // the networks that lose most, first
    QList<TCountOf> wide;          // the wider blocks that lose most, first
    QList<TPreviewAnswer> answers; // every answer of the poll, in order
};

struct TWideBlock
{
    QString label; // "w" and seven lower-case hex digits
    qint64 ballots = 0;
    qint64 suspicious = 0;
    qint64 refused = 0;
};

struct TAnswerHour
{
    QString hour;
    QString answerId;
    qint64 votes = 0;
    qint64 surge = 0; // of them, ballots of a surge still counted
};

// How a poll's ballots spread (action 43): over the wider blocks, and per hour per answer.
struct TPollSpread
{
    qint64 blockCount = 0;
    qint64 wideCount = 0;
    qint64 surge = 0;
    QList<TWideBlock> wide;                 // busiest first
    QList<QPair<QString, QString>> answers; // id, text, in order
    QList<TAnswerHour> hours;               // ascending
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
[[nodiscard]] bool ParseDiscardPreview(const QString& reply, TDiscardPreview& preview);
[[nodiscard]] bool ParseSpread(const QString& reply, TPollSpread& spread);
// A network label the scripts make: 8 lower-case hex digits, or "w" and 7 for a wider block. Anything else
// could be an address and is refused.
[[nodiscard]] bool IsNetworkLabel(const QString& text);
// The reply of a discard: its id (empty when there was nothing to discard) and the votes it took out.
[[nodiscard]] bool ParseDiscard(const QString& reply, QString& discardId, qint64& votes);

} // namespace PollInsight
