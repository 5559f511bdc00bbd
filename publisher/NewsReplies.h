#pragma once

#include "publisher/NewsChannel.h"
#include "service/WireCodec.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The three requests of the publisher's news service.
enum class TNewsRequest {
    List,
    Latest,
    Details,
};

// Record separator of news replies: byte 0xAF, which is U+00AF in Windows-1252.
inline constexpr QChar kNewsRecordSeparator = QChar(0x00AF);

// One record of the news list: ID ^ title ^ publication text. Missing fields are empty.
struct TNewsRecord
{
    QString id;
    QString title;
    QString published;
};

[[nodiscard]] QString NewsScriptName(TNewsRequest request);

// Form fields in wire order, or nothing when a value cannot be written in Windows-1252.
[[nodiscard]] std::optional<QList<TWireField>> NewsRequestFields(const TNewsChannel& channel, TNewsRequest request,
                                                                 const QString& newsId = {});

// Blanks and control characters (up to U+0020) removed at both ends.
[[nodiscard]] QString TrimNewsReply(const QString& reply);
// A reply succeeds when it holds "OK" anywhere.
[[nodiscard]] bool IsNewsSuccess(const QString& trimmedReply);

// Appends each record of a successful list reply; "OK" and empty pieces are dropped.
void ParseNewsList(const QString& trimmedReply, QStringList& newsItems);
// ID and announcing text of a successful latest-news reply; both empty when there is no news.
[[nodiscard]] TNewsRecord ParseLatestNews(const QString& trimmedReply);
// The item's HTML of a successful details reply, escapes decoded.
[[nodiscard]] QString ParseNewsDetails(const QString& trimmedReply);

[[nodiscard]] TNewsRecord SplitNewsRecord(const QString& record);

// The user's message for a failed reply, or empty when that reply has none.
[[nodiscard]] QString NewsErrorMessage(const QString& trimmedReply, TNewsRequest request);
