#pragma once

#include "service/PollInsight.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// Results as CSV for spreadsheet programs: UTF-8 with a byte order mark (so accents read right),
// fields quoted as RFC 4180 wants (a field with a comma, a quote or a line break in quotes, its
// quotes doubled), lines ended by CR LF.
namespace ResultsCsv {

[[nodiscard]] QString Field(const QString& value);
[[nodiscard]] QByteArray Document(const QList<QStringList>& rows);

// Question, answers with votes and shares, then the totals.
[[nodiscard]] QByteArray Results(const TPollResults& results);
// Every day of the poll's life with its ballots.
[[nodiscard]] QByteArray Daily(const TPollResults& results);
// One row per poll and answer.
[[nodiscard]] QByteArray AllResults(const QList<TResultRow>& rows);

} // namespace ResultsCsv
