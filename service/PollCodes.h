#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Voting codes of a closed poll: a poll that has codes takes a vote only with one of them, each once.
// The site keeps only keyed hashes of the codes, so the codes travel once, in the reply that made
// them; what the owner can ask later is how many there are, never which code voted or how.

struct TCodeCounts
{
    QString pollId;
    qint64 made = 0;
    qint64 used = 0;    // voted, revoked later or not
    qint64 revoked = 0; // used or not
    // Not how many can still vote: after a revoke that would tell whether the code revoked had voted.
};

namespace PollCodes {

// At most this many codes per request (the scripts refuse more).
inline constexpr int kMaxPerRequest = 10000;

// The reply of "make codes": the codes as the site shows them ("ABCD-EFGH-JKMN"); false (codes
// untouched) when it breaks the grammar or holds anything that is not a code.
[[nodiscard]] bool ParseMade(const QString& reply, QStringList& codes);
// The reply of "counts" and of "revoke".
[[nodiscard]] bool ParseCounts(const QString& reply, TCodeCounts& counts);
// A code as people type it (any case, with or without dashes and blanks, O/I/L for 0/1/1) in the
// site's form, "ABCD-EFGH-JKMN"; empty when it cannot be a code.
[[nodiscard]] QString Normal(const QString& typed);
// The personal link of a code: the poll's page on the site, with the code filled in.
[[nodiscard]] QString PersonalLink(const QString& siteUrl, const QString& pollId, const QString& code);
// Code and personal link per line, as CSV for spreadsheet programs (see ResultsCsv).
[[nodiscard]] QByteArray Csv(const QString& siteUrl, const QString& pollId, const QStringList& codes);

} // namespace PollCodes
