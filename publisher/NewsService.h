#pragma once

#include "publisher/NewsChannel.h"
#include "publisher/NewsReplies.h"
#include "service/HttpClient.h"

#include <QString>
#include <QStringList>

#include <functional>

// Client of the publisher's news scripts. Every failure becomes an empty reply; nothing raises.
// The list and details fetches report their errors through the warning sink (the UI shows
// them in a message box); the latest-news fetch reports nothing.
class TNewsService
{
public:
    // News replies are a few kilobytes; a channel that sends more or takes longer is broken.
    static constexpr qint64 kMaxReplyBytes = qint64(4) << 20;
    static constexpr int kDeadlineMs = 30000;

    // The client must outlive the service. Its read time-out is left as it is.
    explicit TNewsService(HttpClient& http);

    // Seam for tests: the cap and deadline of every news request.
    void setRequestLimits(const HttpLimits& limits) { m_limits = limits; }

    void setWarningSink(std::function<void(const QString&)> sink) { m_warn = std::move(sink); }

    // Appends the records to newsItems (which it does not clear); true for a reply with "OK".
    [[nodiscard]] bool FetchNewsList(const TNewsChannel& channel, QStringList& newsItems);
    // latestId and latestText stay empty when the service has no news.
    [[nodiscard]] bool FetchLatestNews(const TNewsChannel& channel, QString& latestId, QString& latestText);
    // text is the item's HTML with its escapes decoded.
    [[nodiscard]] bool FetchNewsDetails(const TNewsChannel& channel, const QString& newsId, QString& text);

    // The trimmed reply text of one request; empty for any failure.
    [[nodiscard]] QString Request(const TNewsChannel& channel, TNewsRequest request, const QString& newsId = {});

private:
    void warnFor(const QString& trimmedReply, TNewsRequest request);

    HttpClient& m_http;
    std::function<void(const QString&)> m_warn;
    QString m_transportError; // why the last request failed on its way, if it did
    HttpLimits m_limits{kMaxReplyBytes, kDeadlineMs, false, false};
};
