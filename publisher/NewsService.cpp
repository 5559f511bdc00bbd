/*
 * Sends a news request as a multipart form post and turns the answer into trimmed text, which the
 * three fetches test for success and hand to the parsers. The list and details fetches pass a
 * failed reply to warnFor, while the latest-news fetch only returns false.
 */
#include "publisher/NewsService.h"

#include "service/HttpClient.h"
#include "util/Windows1252.h"

#include <QDateTime>

TNewsService::TNewsService(HttpClient& http)
    : m_http(http)
{
}

QString TNewsService::Request(const TNewsChannel& channel, TNewsRequest request, const QString& newsId)
{
    const auto fields = NewsRequestFields(channel, request, newsId);
    if (!fields)
        return {};
    const QByteArray boundary = MultipartBoundary(QDateTime::currentDateTime());
    const QByteArray body = BuildMultipartBody(*fields, boundary);
    // The header must name the boundary that separates the fields in the body, or the receiver
    // cannot split them.
    const HttpResult reply = m_http.post(channel.scriptUrl(NewsScriptName(request)), body,
                                         "multipart/form-data; boundary=" + boundary, {}, m_limits);
    // The reason is kept aside because the caller sees only an empty reply; warnFor adds it to the
    // message.
    m_transportError = reply.ok ? QString() : reply.error;
    if (!reply.ok)
        return {};
    // Trimming matters for errors too: NewsErrorMessage compares codes exactly, so a trailing line
    // break would hide one.
    return TrimNewsReply(Windows1252::decode(reply.body));
}

void TNewsService::warnFor(const QString& trimmedReply, TNewsRequest request)
{
    QString message = NewsErrorMessage(trimmedReply, request);
    // The fixed sentence, then why the site could not be reached, when that is known.
    if (!message.isEmpty() && trimmedReply.isEmpty() && !m_transportError.isEmpty())
        message += QStringLiteral("\n\n") + m_transportError;
    // Without a sink the failure shows only in the fetch's return value.
    if (!message.isEmpty() && m_warn)
        m_warn(message);
}

bool TNewsService::FetchNewsList(const TNewsChannel& channel, QStringList& newsItems)
{
    const QString reply = Request(channel, TNewsRequest::List);
    if (!IsNewsSuccess(reply)) {
        warnFor(reply, TNewsRequest::List);
        return false;
    }
    ParseNewsList(reply, newsItems);
    return true;
}

bool TNewsService::FetchLatestNews(const TNewsChannel& channel, QString& latestId, QString& latestText)
{
    latestId.clear();
    const QString reply = Request(channel, TNewsRequest::Latest);
    if (!IsNewsSuccess(reply))
        return false;
    const TNewsRecord latest = ParseLatestNews(reply);
    latestId = latest.id;
    latestText = latest.title;
    return true;
}

bool TNewsService::FetchNewsDetails(const TNewsChannel& channel, const QString& newsId, QString& text)
{
    text.clear();
    const QString reply = Request(channel, TNewsRequest::Details, newsId);
    if (!IsNewsSuccess(reply)) {
        warnFor(reply, TNewsRequest::Details);
        return false;
    }
    text = ParseNewsDetails(reply);
    return true;
}
