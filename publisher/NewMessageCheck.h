#pragma once

#include <QString>

#include <optional>

class TNewsService;
struct TEditionConfig;

// A news ID as a signed 32-bit number: optional sign and decimal digits, nothing else; any
// other text (empty, a word, out of range) counts as 0.
[[nodiscard]] qint32 NewsNumber(const QString& newsId);

// The hint text when the latest item is newer than the last one read, else nothing. Compared
// as numbers: 9 is not newer than 10, and equal is not newer.
[[nodiscard]] std::optional<QString> NewMessageHint(const QString& latestId, const QString& latestText,
                                                    const QString& lastSeenId);

// The start-up check: asks the edition's news service for its latest item and compares it with
// the LastNewsId of the edition file in programFolder. Silent: any failure gives nothing.
[[nodiscard]] std::optional<QString> CheckForNewMessage(TNewsService& news, const TEditionConfig& edition,
                                                        const QString& programFolder);
